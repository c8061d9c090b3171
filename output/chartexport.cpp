// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/chartexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QLineF>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include "canvas/chartcanvas.h"
#include "canvas/colors.h"
#include "chart/chart.h"
#include "chart/chartstate.h"
#include "core/designparams.h"
#include "plot/clip.h"

namespace korvane {

namespace {

// The bitmap's resolution: the chart's 8-point labels are as many pixels high in the vector form.
constexpr int kDotsPerInch = 96;
// How far past the image a clipped line still runs, so that its end is cut by the image's edge
// and not drawn short of it.
constexpr double kClipMargin = 2;

void Replay(QPainter& painter, QSize size, const CanvasLog& operations) {
  const QRect image(QPoint(0, 0), size);
  const QRectF reach = QRectF(image).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
  const QFont font = ChartFont();
  const int ascent = QFontMetrics(font).ascent();
  painter.setClipRect(image);
  painter.setFont(font);
  painter.fillRect(image, colors::kWhite);  // a new canvas is white
  for (const CanvasOperation& op : operations) {
    switch (op.kind) {
      case CanvasOperation::Kind::Fill:
        painter.fillRect(op.box, op.color);
        break;
      case CanvasOperation::Kind::Line: {
        // Through the pixels' centres, from the first pixel up to the left-out end one.
        const QPointF centre(0.5, 0.5);
        // A line from the pixel mapping may run from near one end of the int range to the
        // other; only its visible part goes into the file.
        const auto line =
            ClipSegment(QLineF(QPointF(op.from) + centre, QPointF(op.to) + centre), reach);
        if (!line) break;
        QPen pen(op.color, 1);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(*line);
        break;
      }
      case CanvasOperation::Kind::Text:
        painter.fillRect(op.box, op.color);
        painter.setPen(op.textColor);
        painter.setClipRect(op.box & image);
        painter.drawText(op.box.left(), op.box.top() + ascent, op.text);
        painter.setClipRect(image);
        break;
    }
  }
}

QString CannotSave(const QString& path, const QString& reason) {
  return QCoreApplication::translate("ChartExport", "'%1' を保存できません: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

// Writes the bytes in place of the file only once all of them are written, so a failure leaves
// any old file as it was. Unbuffered, so that a full disk fails the write itself rather than the
// closing flush, which QSaveFile would not notice before replacing the old file.
std::optional<QString> SaveBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return CannotSave(path, file.errorString());
  }
  qsizetype written = 0;
  while (written < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) {
      const QString reason = file.errorString();  // before cancelling puts in its own words
      file.cancelWriting();
      file.commit();  // discards the temporary file
      return CannotSave(path, reason);
    }
    written += n;
  }
  if (!file.commit()) return CannotSave(path, file.errorString());
  return std::nullopt;
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return ChartFormat::Png;
  if (suffix == QLatin1String("svg")) return ChartFormat::Svg;
  return std::nullopt;
}

DrawnChart DrawStartChart(TDesignParams& params) {
  Chart chart(params, kChartImageSize);
  chart.SetRecording(true);
  chart.SetMargins(kChartMargin, kChartMargin);
  chart.UpdateDeratedPc();
  chart.DrawChart();
  return {chart.Image(), chart.Operations()};
}

QByteArray ChartPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(image);
  return bytes;
}

QByteArray ChartSvg(QSize size, const CanvasLog& operations) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kDotsPerInch);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QStringLiteral("Korvane Vce-Ic"));
  {
    QPainter painter(&svg);
    Replay(painter, size, operations);
  }
  // Qt opens a group for each change of the painter's state, also where no shape follows; the
  // first holds the application's font, which differs with and without windows. Empty groups
  // draw nothing: without them the file depends on the drawing alone.
  static const QRegularExpression emptyGroup(QStringLiteral("<g [^>]*>\\s*</g>\\s*"));
  return QString::fromUtf8(bytes).remove(emptyGroup).toUtf8();
}

std::optional<QString> SaveChart(const QString& path, const QImage& image,
                                 const CanvasLog& operations) {
  const std::optional<ChartFormat> format = ChartFormatOf(path);
  if (!format) {
    return CannotSave(path, QCoreApplication::translate(
                                "ChartExport", "名前が .png でも .svg でも終わっていません"));
  }
  const QByteArray bytes =
      *format == ChartFormat::Png ? ChartPng(image) : ChartSvg(image.size(), operations);
  if (bytes.isEmpty()) {
    return CannotSave(path, QCoreApplication::translate("ChartExport", "画像を作れません"));
  }
  return SaveBytes(path, bytes);
}

}  // namespace korvane
