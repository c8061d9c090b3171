// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/curvetext.h"

#include <QCoreApplication>

#include "core/numbertext.h"
#include "output/jsonwriting.h"

namespace korvane {

namespace {

// Turns a load's impedance-curve figures into a JSON object or indented lines of text. Both forms
// take the extremes and their frequencies from CurveFigures, and add the peak junction temperature
// only when both it and its frequency are there. The JSON alone goes on to list every point. Both
// results are meant to be appended to a larger output, the text with its line ends included.
QByteArray Member(const char* key, double value) {
  return JsonString(QString::fromLatin1(key)) + ": " + JsonNumber(value);
}

QString Hz(double hz) {
  return FormatNumber(hz) + QStringLiteral("Hz");
}

}  // namespace

QByteArray CurveJson(const CurveFigures& curve) {
  QByteArray json =
      '{' + Member("min_epdr", curve.MinEpdr()) + ", " + Member("min_epdr_hz", curve.MinEpdrHz()) +
      ", " + Member("max_ppk", curve.MaxPpk()) + ", " + Member("max_ppk_hz", curve.MaxPpkHz()) +
      ", " + Member("pmean_max_hz", curve.WorstMeanHz()) + ", " +
      Member("worst_hz", curve.WorstHz());
  if (curve.tjPeakMax && curve.tjPeakMaxHz) {
    json += ", " + Member("tj_peak_max", *curve.tjPeakMax) + ", " +
            Member("tj_peak_max_hz", *curve.tjPeakMaxHz);
  }
  json += R"(, "points": [)";
  for (std::size_t k = 0; k < curve.points.size(); ++k) {
    const CurveFigurePoint& p = curve.points[k];
    if (k > 0) json += ", ";
    json += '{' + Member("hz", p.hz) + ", " + Member("z", p.ohms) + ", " +
            Member("phase_deg", p.phaseDeg) + ", " + Member("epdr", p.epdr) + ", " +
            Member("ppk", p.ppk);
    // tjPeak runs parallel to points but may be shorter or empty. The bound check leaves the key
    // off the points it does not reach: with three points and an empty tjPeak, no point has one.
    if (k < curve.tjPeak.size()) json += ", " + Member("tj_peak", curve.tjPeak[k]);
    json += '}';
  }
  json += "]}";
  return json;
}

QString CurveText(const CurveFigures& curve) {
  // Lines of the load's figures, under its own.
  const auto line = [](const char* text) {
    // Translation happens on the bare template, before any number is filled in, so the %1 marks
    // must survive in the translated text. The context has to match the one in the
    // QT_TRANSLATE_NOOP marks, or the lookup finds nothing.
    return QStringLiteral("  ") + QCoreApplication::translate("AnalysisText", text) + u'\n';
  };
  QString text =
      line(QT_TRANSLATE_NOOP("AnalysisText", "インピーダンス曲線: %1 点, 判定の周波数 %2"))
          .arg(QString::number(curve.points.size()), Hz(curve.WorstHz()));
  text += line(QT_TRANSLATE_NOOP("AnalysisText", "EPDR の最小 = %1Ω (%2)"))
              .arg(FormatNumber(curve.MinEpdr()), Hz(curve.MinEpdrHz()));
  text += line(QT_TRANSLATE_NOOP("AnalysisText", "Ppk の最大 = %1W (1個あたり, %2)"))
              .arg(FormatNumber(curve.MaxPpk()), Hz(curve.MaxPpkHz()));
  text += line(QT_TRANSLATE_NOOP("AnalysisText", "Pmean,max の周波数 = %1"))
              .arg(Hz(curve.WorstMeanHz()));
  if (curve.tjPeakMax && curve.tjPeakMaxHz) {
    text += line(QT_TRANSLATE_NOOP("AnalysisText", "Tj,pk の最大 = %1℃ (%2)"))
                .arg(FormatNumber(*curve.tjPeakMax), Hz(*curve.tjPeakMaxHz));
  }
  return text;
}

}  // namespace korvane
