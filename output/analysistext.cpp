// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/analysistext.h"

#include "analysis/analysisfigures.h"
#include "core/numbertext.h"
#include "output/jsonwriting.h"

namespace korvane {

namespace {

QString LoadName(std::size_t k) {
  return QStringLiteral("Rl-%1").arg(k + 1);
}

// A number with its unit, as in "40.2621546354689V".
QString NumberText(const AnalysisFigureInfo& info, const LoadFigures& load) {
  return FormatNumber(info.number(load)) + QString::fromUtf8(info.unit);
}

// "Ppk = 185.677092919572W"; a flag's caption holds the number it judges: "Vceo (オフ側 88V):
// 足ります".
QString TextLine(const AnalysisFigureInfo& info, const LoadFigures& load) {
  const QString caption = QString::fromUtf8(info.textCaption);
  if (info.format == FigureFormat::Flag) {
    const QString answer = QString::fromUtf8(info.flag(load) ? info.yes : info.no);
    return (info.number ? caption.arg(NumberText(info, load)) : caption) + QStringLiteral(": ") +
           answer;
  }
  return caption + QStringLiteral(" = ") + NumberText(info, load);
}

QByteArray JsonValue(const AnalysisFigureInfo& info, const LoadFigures& load) {
  if (info.format == FigureFormat::Flag) return JsonBool(info.flag(load));
  return JsonNumber(info.number(load));
}

}  // namespace

QString AnalysisText(const AnalysisResult& result) {
  QString text =
      QStringLiteral("|φ| = %1°, N = %2\n")
          .arg(FormatNumber(result.inputs.phaseDeg), FormatNumber(result.inputs.devices));
  for (std::size_t k = 0; k < result.loads.size(); ++k) {
    const std::optional<LoadFigures>& load = result.loads[k];
    if (!load) {
      text += LoadName(k) + QStringLiteral(": --\n");
      continue;
    }
    // The load heads its figures.
    text += LoadName(k) + QStringLiteral(" = ") +
            NumberText(InfoOf(AnalysisFigure::LoadOhms), *load) + u'\n';
    for (const AnalysisFigureInfo& info : kAnalysisFigures) {
      if (info.textCaption) text += QStringLiteral("  ") + TextLine(info, *load) + u'\n';
    }
  }
  return text;
}

QByteArray AnalysisJson(const AnalysisResult& result) {
  QByteArray json = R"({"phase_deg": )" + JsonNumber(result.inputs.phaseDeg) + R"(, "n": )" +
                    JsonNumber(result.inputs.devices) + R"(, "loads": [)";
  for (std::size_t k = 0; k < result.loads.size(); ++k) {
    if (k > 0) json += ", ";
    const std::optional<LoadFigures>& load = result.loads[k];
    if (!load) {
      json += "null";
      continue;
    }
    QByteArray fields;
    for (const AnalysisFigureInfo& info : kAnalysisFigures) {
      if (!info.jsonKey) continue;
      if (!fields.isEmpty()) fields += ", ";
      fields += JsonString(QString::fromUtf8(info.jsonKey)) + ": " + JsonValue(info, *load);
    }
    json += '{' + fields + '}';
  }
  json += "]}";
  return json;
}

}  // namespace korvane
