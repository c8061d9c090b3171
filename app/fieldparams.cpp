#include "fieldparams.h"

#include <QLabel>
#include <QLineEdit>

namespace korvane {

FieldParams::FieldParams(QWidget* window, QLabel* deratedPcLabel) : deratedPc_(deratedPcLabel) {
  for (const DesignInputInfo& info : kDesignInputs) {
    QLineEdit* field = window->findChild<QLineEdit*>(QString::fromLatin1(info.field));
    Q_ASSERT(field);
    fields_[static_cast<std::size_t>(info.input)] = field;
  }
}

QString FieldParams::Text(DesignInput input) const {
  return Field(input)->text();
}

QString FieldParams::DeratedPcText() const {
  return deratedPc_->text();
}

void FieldParams::SetDeratedPcText(const QString& text) {
  // The label is narrow and cuts the figure; its tooltip shows all fifteen digits.
  deratedPc_->setText(text);
  deratedPc_->setToolTip(text);
}

}  // namespace korvane
