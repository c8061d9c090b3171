// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/document/fieldparams.h"

#include <QLabel>
#include <QLineEdit>

#include "app/widgets/widgettext.h"

#include <iterator>

namespace korvane {

namespace {

// The main window's edit field of each design input, by object name.
struct FieldName {
  DesignInput input;
  const char* objectName;
};

constexpr FieldName kFieldNames[] = {
    {DesignInput::Pc25, "Edit3"},         {DesignInput::RthJC, "Edit9"},
    {DesignInput::IcMax, "Edit5"},        {DesignInput::Vceo, "Edit6"},
    {DesignInput::Vsat, "Edit15"},        {DesignInput::RthCA, "Edit17"},
    {DesignInput::TempLimit, "Edit10"},   {DesignInput::Rl1, "Edit4"},
    {DesignInput::Rl2, "Edit11"},         {DesignInput::Rl3, "Edit12"},
    {DesignInput::Vcc, "Edit13"},         {DesignInput::SupplyRo, "Edit14"},
    {DesignInput::VceFullScale, "Edit2"}, {DesignInput::IcFullScale, "Edit1"},
};
static_assert(std::size(kFieldNames) == kDesignInputCount, "one field per design input");

}  // namespace

FieldParams::FieldParams(QWidget* window, QLabel* deratedPcLabel) : deratedPc_(deratedPcLabel) {
  for (const FieldName& name : kFieldNames) {
    QLineEdit* field = window->findChild<QLineEdit*>(QString::fromLatin1(name.objectName));
    Q_ASSERT(field);
    fields_[static_cast<std::size_t>(name.input)] = field;
  }
}

QString FieldParams::Text(DesignInput input) const {
  return Field(input)->text();
}

QString FieldParams::DeratedPcText() const {
  return deratedPc_->text();
}

void FieldParams::SetDeratedPcText(const QString& text) {
  WriteLabel(*deratedPc_, text);
}

}  // namespace korvane
