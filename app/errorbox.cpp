// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "calcerror.h"

namespace korvane {

namespace {

std::function<void(const QString&)>& Handler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() <= QChar(u'.')) return message;
  return message + u'.';
}

void ShowErrorBox(const QString& message) {
  const QString text = ErrorBoxText(message);
  if (Handler()) {
    Handler()(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Korvane"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // The message quotes what the user typed, which may look like markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void SetErrorBoxHandler(std::function<void(const QString&)> handler) {
  Handler() = std::move(handler);
}

void Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const CalcError& error) {
    ShowErrorBox(error.Message());
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace korvane
