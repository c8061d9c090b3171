// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QToolButton;

namespace korvane {

// A pair of up and down arrows holding its own integer position, not bound to any field.
// Each step moves the position by the increment, stopping at the minimum or the maximum.
class SpinButton final : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum);
  void SetIncrement(int increment);
  void SetPosition(int position);
  int Position() const { return position_; }

  void StepUp() { Step(increment_); }
  void StepDown() { Step(-increment_); }

 signals:
  // After a step that moved the position; carries the new position.
  void Stepped(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);

  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 100;
  int increment_ = 1;
  int position_ = 0;
};

}  // namespace korvane
