// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop/programicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <optional>
#include <utility>

namespace korvane {

namespace {

// Reading the 256-pixel image is a noticeable part of the start, and the window system may ask
// for the small size only, or for none at all. So the icon is read on the first request and
// every request handed on to it, in the terms QIcon would use with its own engine.
class DeferredIconEngine final : public QIconEngine {
 public:
  explicit DeferredIconEngine(QStringList files) : files_(std::move(files)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rectangle is already aligned to the icon's actual size; aligning again keeps it.
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // QIcon::actualSize would scale for the screen's density a second time: the size of the
    // pixmap given for that size is the engine's own answer.
    return pixmap(size, mode, state).size();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    if (!(scale > 1.0)) return pixmap(size, mode, state);
    // QIcon asks for its logical size times the scale, rounded; that size divided and rounded
    // back is the logical size again, and QIcon asks the icon's engine for this very pixmap.
    return Icon().pixmap(size / scale, scale, mode, state);
  }

  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    Icon().addPixmap(pixmap, mode, state);
  }

  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
               QIcon::State state) override {
    Icon().addFile(fileName, size, mode, state);
  }

  QString key() const override { return QStringLiteral("korvane_deferred"); }

  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }

  QString iconName() override { return Icon().name(); }

  // The files are built into the program: the icon is never empty, and asking must not read it.
  bool isNull() override { return false; }

 private:
  DeferredIconEngine(const DeferredIconEngine& other) = default;

  QIcon& Icon() {
    if (!icon_) {
      icon_.emplace();
      for (const QString& file : files_) icon_->addFile(file);
    }
    return *icon_;
  }

  QStringList files_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon ProgramIcon() {
  return QIcon(new DeferredIconEngine({QStringLiteral(":/korvane/icons/korvane-32.png"),
                                       QStringLiteral(":/korvane/icons/korvane-256.png")}));
}

}  // namespace korvane
