// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysis/analysisfigures.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include "core/numbertext.h"

namespace korvane {

namespace {

// The verdict is read, not computed with: its numbers as the window's figures show them.
QString Rounded(double value) {
  return FormatNumber(RoundSignificant(value, kWindowDigits));
}

// The conducting device's side of the verdict.
QString ConductingVerdict(const SoaVerdict& v) {
  if (v.safe) {
    // The margin is allowed over actual current at the tightest point; as a percentage, how much
    // more current the design would still take there.
    if (!std::isfinite(v.margin)) {
      return QCoreApplication::translate("AnalysisFigures", "安全", "verdict");
    }
    return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "安全 (余裕 %1 %)"))
        .arg(Rounded((v.margin - 1) * 100));
  }
  const QString limit = LimitName(v.firstLimit);
  if (!std::isfinite(v.excessPercent)) {
    return TableWords(
               QT_TRANSLATE_NOOP("AnalysisFigures", "SOA外 (%1): 許容される電流がありません"))
        .arg(limit);
  }
  return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures",
                                      "SOA外 (%1): Vce = %2 V, Ic = %3 A で外れ、最大 %4 % 超過"))
      .arg(limit, Rounded(v.leavePoint.vce), Rounded(v.leavePoint.ic), Rounded(v.excessPercent));
}

}  // namespace

QString TableWords(const char* words) {
  return QCoreApplication::translate("AnalysisFigures", words);
}

QString FigureExplanation(const AnalysisFigureInfo& info) {
  return info.explanation ? TableWords(info.explanation) : QString();
}

double RoundSignificant(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) return value;
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1 - digits;
  // Whole powers of ten: dividing by one rounds once, to the double nearest the decimal.
  if (exponent >= 0) return std::round(value / std::pow(10.0, exponent)) * std::pow(10.0, exponent);
  const double scale = std::pow(10.0, -exponent);
  return std::round(value * scale) / scale;
}

QString LimitName(SoaLimit limit) {
  switch (limit) {
    case SoaLimit::IcMax:
      return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "最大 Ic"));
    case SoaLimit::Dissipation:
      return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "許容損失"));
    case SoaLimit::SecondBreakdown:
      return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "二次降伏"));
    case SoaLimit::Vceo:
      return QStringLiteral("Vceo");
    case SoaLimit::None:
      break;
  }
  return QString();
}

QString VerdictText(const LoadFigures& load) {
  QString text = ConductingVerdict(load.verdict);
  if (load.thermal && !load.thermal->safe) {
    // The dissipation is judged by the junction's temperature instead of the steady-state Pc.
    text += TableWords(QT_TRANSLATE_NOOP("AnalysisFigures",
                                         "／Tj,pk = %1 ℃ が Tj,max = %2 ℃ を超えます (f = %3 Hz)"))
                .arg(Rounded(load.thermal->tjPeak), Rounded(load.thermal->tjMax),
                     Rounded(load.thermal->freqHz));
  }
  if (!load.vceoCoversOffDevice) {
    // The off device sees nearly twice the supply; the conducting side's verdict does not show it.
    text +=
        TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "／オフ側 Vce = %1 V が Vceo を超えます"))
            .arg(Rounded(load.offDeviceVceMax));
  }
  return text;
}

QString ShortCircuitText(const ShortCircuitFigures& sc, const AnalysisInputs& in) {
  QStringList over;
  if (sc.tj > in.tjMax) {
    over +=
        TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "Tj = %1 ℃ が Tj,max = %2 ℃ を超えます"))
            .arg(Rounded(sc.tj), Rounded(in.tjMax));
  }
  if (sc.ic > in.icMax) {
    over += TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "Ic = %1 A が最大 Ic を超えます"))
                .arg(Rounded(sc.ic));
  }
  if (sc.ic > sc.sbIc) {
    over += TableWords(QT_TRANSLATE_NOOP("AnalysisFigures",
                                         "Ic = %1 A が二次降伏の %2 A (DC, Tc で軽減) を超えます"))
                .arg(Rounded(sc.ic), Rounded(sc.sbIc));
  }
  if (sc.vce > in.vceo) {
    over += TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "Vce = %1 V が Vceo を超えます"))
                .arg(Rounded(sc.vce));
  }
  if (over.isEmpty()) {
    return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "安全 (Tj = %1 ℃)")).arg(Rounded(sc.tj));
  }
  return TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "短絡で SOA外: %1"))
      .arg(over.join(TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "／"))));
}

QString WindowCaption(const AnalysisFigureInfo& info, const LoadFigures* load) {
  QString caption = TableWords(info.windowCaption);
  if (load && info.qualifier) {
    caption = TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "%1・%2"))
                  .arg(caption, TableWords(info.qualifier(*load)));
  }
  QString unit = QString::fromUtf8(info.unit);
  if (info.perDevice) {
    unit += (unit.isEmpty() ? QString() : QStringLiteral(", ")) + TableWords(kPerDeviceWords);
  }
  if (unit.isEmpty()) return caption;
  return QStringLiteral("%1 (%2)").arg(caption, unit);
}

QString TextCaption(const AnalysisFigureInfo& info, const LoadFigures& load) {
  QString caption = TableWords(info.textCaption);
  if (!info.qualifier) return caption;
  return QStringLiteral("%1 (%2)").arg(caption, TableWords(info.qualifier(load)));
}

FigureValue FigureOf(const LoadFigures& f, AnalysisFigure figure) {
  const AnalysisFigureInfo& info = InfoOf(figure);
  const bool warning = info.warns && info.warns(f);
  switch (info.format) {
    case FigureFormat::Verdict: {
      const QString verdict = VerdictText(f);
      return {std::nullopt, verdict, verdict, warning};
    }
    case FigureFormat::Flag: {
      const QString answer = TableWords(info.flag(f) ? info.yes : info.no);
      return {std::nullopt, answer, answer, warning};
    }
    case FigureFormat::HeatSink:
    case FigureFormat::Number:
      break;
  }
  if (info.computed && !info.computed(f)) return {std::nullopt, QStringLiteral("--"), {}, false};
  const double value = info.number(f);
  QString shown = FormatNumber(RoundSignificant(value, kWindowDigits));
  QString full = FormatNumber(value);
  if (info.format == FigureFormat::HeatSink && !info.flag(f)) {
    // A negative thermal resistance is no heat sink at all: the junction passes its limit even
    // with the case, or the shared sink, held at ambient.
    const QString words =
        TableWords(QT_TRANSLATE_NOOP("AnalysisFigures", "放熱器では冷却しきれません (%1)"));
    shown = words.arg(shown);
    full = words.arg(full);
  }
  return {value, shown, full, warning};
}

}  // namespace korvane
