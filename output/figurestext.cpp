// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/figurestext.h"

#include <QCoreApplication>

#include "output/jsonwriting.h"

namespace korvane {

// Words the information figures as the three captioned sections of the window, or as one JSON
// object. The values arrive as finished texts in InfoFigureTexts, so nothing is calculated or
// rounded here, and both forms visit the loads in array order.
QString FiguresText(const InfoFigureTexts& figures) {
  // The information window's captions (Form3), in its order.
  const auto line = [](const char* text) {
    return QCoreApplication::translate("FiguresText", text) + u'\n';
  };
  const QString indent = QStringLiteral("  ");
  // One template serves sections 1 and 2, since arg returns a filled copy and leaves row
  // unchanged. A load of "8" with "12.5" gives "8Ω時 -> 12.5W"; a missing figure gives "--W".
  const QString row = indent + line(QT_TRANSLATE_NOOP("FiguresText", "%1Ω時 -> %2W"));
  QString text = line(QT_TRANSLATE_NOOP("FiguresText", "１．コレクタ損失の最大瞬時値。"));
  for (const auto& load : figures.loads) text += row.arg(load.load, load.peak);
  text += line(QT_TRANSLATE_NOOP("FiguresText",
                                 "２．正弦波を想定した場合に平均発熱量が最大になる出力と損失。"));
  // One voltage for the whole section, as it is worked out for the first load alone.
  text +=
      indent + line(QT_TRANSLATE_NOOP("FiguresText", "出力電圧＝%1Vrms")).arg(figures.meanMaxVrms);
  for (const auto& load : figures.loads) text += row.arg(load.load, load.meanMax);
  text += line(QT_TRANSLATE_NOOP("FiguresText", "３．正弦波をNon-Clipで出しうる最大出力。"));
  const QString clipRow = indent + line(QT_TRANSLATE_NOOP("FiguresText", "%1Ω時 -> %2W(%3Vrms)"));
  for (const auto& load : figures.loads) {
    text += clipRow.arg(load.load, load.nonClipPower, load.nonClipVrms);
  }
  return text;
}

QByteArray FiguresJson(const InfoFigureTexts& figures) {
  QByteArray json = R"({"loads": [)";
  for (std::size_t k = 0; k < figures.loads.size(); ++k) {
    const auto& load = figures.loads[k];
    if (k > 0) json += ", ";
    // Values are written as JSON strings, not numbers, because any of the figures may be "--".
    json += R"({"load": )" + JsonString(load.load) + R"(, "peak": )" + JsonString(load.peak) +
            R"(, "mean_max": )" + JsonString(load.meanMax) + R"(, "nonclip_power": )" +
            JsonString(load.nonClipPower) + R"(, "nonclip_vrms": )" + JsonString(load.nonClipVrms) +
            "}";
  }
  json += R"(], "mean_max_vrms": )" + JsonString(figures.meanMaxVrms) + "}";
  return json;
}

}  // namespace korvane
