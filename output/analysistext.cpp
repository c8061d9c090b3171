// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/analysistext.h"

#include <QCoreApplication>
#include <QStringList>

#include "analysis/analysisfigures.h"
#include "core/numbertext.h"
#include "output/curvetext.h"
#include "output/jsonwriting.h"

namespace korvane {

namespace {

// Writes a finished analysis in two forms, lines of text for reading and JSON for programs,
// without working out any figure itself. Both writers walk the loads in order and, for each load,
// the kAnalysisFigures table, whose optional fields decide which figures appear and how. The small
// helpers turn one table entry and one load into a line or a value. Curves are matched to loads by
// index, while the thermal network and the short circuit belong to the whole result and follow the
// last load.
QString LoadName(std::size_t k) {
  return QStringLiteral("Rl-%1").arg(k + 1);
}

// A number with its unit, as in "40.2621546354689V"; "--" for a figure not worked out.
QString NumberText(const AnalysisFigureInfo& info, const LoadFigures& load) {
  // An entry without a computed test counts as worked out. Returning here keeps info.number from
  // being asked for a figure that was not, and leaves the unit off the "--".
  if (info.computed && !info.computed(load)) return QStringLiteral("--");
  return FormatNumber(info.number(load)) + QString::fromUtf8(info.unit);
}

// "Ppk = 185.677092919572W (1個あたり)"; a flag's caption holds the number it judges: "Vceo (オフ側
// 88V): 足ります".
QString TextLine(const AnalysisFigureInfo& info, const LoadFigures& load) {
  const QString caption = TextCaption(info, load);
  if (info.format == FigureFormat::Flag) {
    const QString answer = TableWords(info.flag(load) ? info.yes : info.no);
    // Only an entry with a number has its caption filled in; a flag without one shows the caption
    // as it stands. The number can come out as "--" here and the answer still follows it.
    return (info.number ? caption.arg(NumberText(info, load)) : caption) + QStringLiteral(": ") +
           answer;
  }
  QString line = caption + QStringLiteral(" = ") + NumberText(info, load);
  if (info.perDevice) line += QStringLiteral(" (%1)").arg(TableWords(kPerDeviceWords));
  return line;
}

// A figure not worked out is null, as a load of 0 is: every load's object has the same keys.
QByteArray JsonValue(const AnalysisFigureInfo& info, const LoadFigures& load) {
  // Flags are settled before the computed test, so a flag is true or false and never null.
  if (info.format == FigureFormat::Flag) return JsonBool(info.flag(load));
  if (info.computed && !info.computed(load)) return "null";
  // JsonNumber turns an infinity or NaN into null as well, so a reader cannot tell that from a
  // figure not worked out.
  return JsonNumber(info.number(load));
}

// Whether a figure belongs to this load's analysis (the transient thermal figures only with a
// transient thermal impedance).
bool Present(const AnalysisFigureInfo& info, const LoadFigures& load) {
  // No test means the figure belongs to every load. A figure that fails the test leaves no line
  // and no key at all, unlike a number not worked out, which keeps its place as "--" or null.
  return !info.present || info.present(load);
}

// "5Hz 119.697167℃, 10Hz ..."
QString SweepText(const std::vector<FrequencyTemperature>& sweep) {
  QStringList parts;
  for (const FrequencyTemperature& p : sweep) {
    parts += FormatNumber(p.hz) + QStringLiteral("Hz ") + FormatNumber(p.tj) + QStringLiteral("℃");
  }
  return parts.join(QStringLiteral(", "));
}

// Pairs of frequency and temperature: 5 Hz at 119.5℃ alone gives [[5, 119.5]]. An empty sweep
// would give [], but AnalysisJson leaves the key out in that case.
QByteArray SweepJson(const std::vector<FrequencyTemperature>& sweep) {
  QByteArray json = "[";
  for (std::size_t k = 0; k < sweep.size(); ++k) {
    if (k > 0) json += ", ";
    json += '[' + JsonNumber(sweep[k].hz) + ", " + JsonNumber(sweep[k].tj) + ']';
  }
  return json + ']';
}

QByteArray ZthJson(const ThermalNetworkFigures& zth) {
  QByteArray foster = "[";
  const std::vector<FosterElement>& elements = zth.network.Elements();
  for (std::size_t k = 0; k < elements.size(); ++k) {
    if (k > 0) foster += ", ";
    foster += '[' + JsonNumber(elements[k].r) + ", " + JsonNumber(elements[k].tau) + ']';
  }
  // The array opened in foster is closed by the bracket that starts the next literal. One element
  // with r 0.5 and tau 0.01 gives {"foster": [[0.5, 0.01]], "max_fit_error": ...}.
  return R"({"foster": )" + foster + R"(], "max_fit_error": )" + JsonNumber(zth.maxFitError) + '}';
}

QByteArray ShortCircuitJson(const std::optional<ShortCircuitFigures>& sc) {
  // The caller writes the key whenever there is a thermal network, so an absent short circuit
  // needs a value here.
  if (!sc) return "null";
  return R"({"tj": )" + JsonNumber(sc->tj) + R"(, "safe": )" + JsonBool(sc->safe) + R"(, "tc": )" +
         JsonNumber(sc->tc) + R"(, "vce": )" + JsonNumber(sc->vce) + R"(, "ic": )" +
         JsonNumber(sc->ic) + '}';
}

}  // namespace

QString AnalysisText(const AnalysisResult& result) {
  const AnalysisInputs& in = result.inputs;
  QString text =
      QStringLiteral("φ = %1°, N = %2\n").arg(FormatNumber(in.phaseDeg), FormatNumber(in.devices));
  text += QCoreApplication::translate("AnalysisText",
                                      "V_H = %1V, Tj,max = %2℃, 設計 Tj = %3℃, k = %4%/℃")
              .arg(FormatNumber(in.HighRail()), FormatNumber(in.tjMax), FormatNumber(in.tjDesign),
                   FormatNumber(in.sbDerating)) +
          u'\n';
  for (std::size_t k = 0; k < result.loads.size(); ++k) {
    const std::optional<LoadFigures>& load = result.loads[k];
    // The rest of the loop dereferences load, so an absent one has to end its turn here; a curve
    // at the same index is then not printed either.
    if (!load) {
      text += LoadName(k) + QStringLiteral(": --\n");
      continue;
    }
    // The load heads its figures.
    text += LoadName(k) + QStringLiteral(" = ") +
            NumberText(InfoOf(AnalysisFigure::LoadOhms), *load) + u'\n';
    for (const AnalysisFigureInfo& info : kAnalysisFigures) {
      // Entries without a text caption appear in the JSON alone, provided they have a key there.
      if (info.textCaption && Present(info, *load)) {
        text += QStringLiteral("  ") + TextLine(info, *load) + u'\n';
      }
    }
    // A curve load's Tj,pk at each frequency is its curve's, at the curve's points.
    if (load->thermal && !load->thermal->reported.empty()) {
      text += QStringLiteral("  ") +
              QCoreApplication::translate("AnalysisText", "Tj,pk (周波数ごと): %1")
                  .arg(SweepText(load->thermal->reported)) +
              u'\n';
    }
    // CurveText ends each of its lines itself, so nothing is added after it.
    if (result.curves[k]) text += CurveText(*result.curves[k]);
  }
  if (result.zth) {
    QStringList elements;
    for (const FosterElement& e : result.zth->network.Elements()) {
      // Resistance before time constant, as the caption says: 0.5 and 0.01 read "0.5:0.01".
      elements += FormatNumber(e.r) + u':' + FormatNumber(e.tau);
    }
    text +=
        QCoreApplication::translate("AnalysisText", "Zth (Foster R℃/W:τs) = %1, あてはめ誤差 = %2")
            .arg(elements.join(QStringLiteral(", ")), FormatNumber(result.zth->maxFitError)) +
        u'\n';
    // Nested under the thermal network, so a short circuit without one is not reported. When it is
    // absent the text drops the line, where the JSON writes null.
    if (result.shortCircuit) {
      const ShortCircuitFigures& sc = *result.shortCircuit;
      text += QCoreApplication::translate("AnalysisText",
                                          "短絡: Tc = %1℃, Vce = %2V, Ic = %3A, Tj = %4℃: %5")
                  .arg(FormatNumber(sc.tc), FormatNumber(sc.vce), FormatNumber(sc.ic),
                       FormatNumber(sc.tj), ShortCircuitText(sc, in)) +
              u'\n';
    }
  }
  return text;
}

QByteArray AnalysisJson(const AnalysisResult& result) {
  const AnalysisInputs& in = result.inputs;
  QByteArray json = R"({"phase_deg": )" + JsonNumber(in.phaseDeg) + R"(, "n": )" +
                    JsonNumber(in.devices) + R"(, "conditions": {"v_high": )" +
                    JsonNumber(in.HighRail()) + R"(, "tj_max": )" + JsonNumber(in.tjMax) +
                    R"(, "tj_design": )" + JsonNumber(in.tjDesign) + R"(, "k_pct_per_degc": )" +
                    JsonNumber(in.sbDerating) + R"(}, "loads": [)";
  for (std::size_t k = 0; k < result.loads.size(); ++k) {
    if (k > 0) json += ", ";
    const std::optional<LoadFigures>& load = result.loads[k];
    if (!load) {
      // The null holds the load's place, so an array index still names the load: with the second
      // of three missing, the array reads [{...}, null, {...}].
      json += "null";
      continue;
    }
    QByteArray fields;
    for (const AnalysisFigureInfo& info : kAnalysisFigures) {
      if (!info.jsonKey || !Present(info, *load)) continue;
      // Skipped entries make the table position useless for placing commas. Testing what is
      // already written keeps the first member free of a leading comma, whichever entry it comes
      // from.
      if (!fields.isEmpty()) fields += ", ";
      fields += JsonString(QString::fromUtf8(info.jsonKey)) + ": " + JsonValue(info, *load);
    }
    // This member and the curve after it bring their own leading comma, so they rely on the table
    // having put at least one field before them.
    if (load->thermal && !load->thermal->reported.empty())
      fields += R"(, "tj_peak_vs_hz": )" + SweepJson(load->thermal->reported);
    // A load with a curve: its figures above are each one's worst over the curve.
    if (result.curves[k]) fields += R"(, "curve": )" + CurveJson(*result.curves[k]);
    json += '{' + fields + '}';
  }
  json += ']';
  // Only with a transient thermal impedance, so that without one the output reads as before.
  if (result.zth) {
    // Both keys come together: with a network, "short_circuit" is present even when its value is
    // null.
    json += R"(, "zth": )" + ZthJson(*result.zth) + R"(, "short_circuit": )" +
            ShortCircuitJson(result.shortCircuit);
  }
  json += '}';
  return json;
}

}  // namespace korvane
