#include "form3.h"

#include <QLabel>

#include "infofigures.h"
#include "ui_form3.h"
#include "widgettext.h"

namespace korvane {

TForm3::TForm3(const TDesignParams& params, QWidget* parent)
    : QDialog(parent), ui_(new Ui::Form3), params_(params) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::close);
}

TForm3::~TForm3() = default;

void TForm3::FormShow() {
  ComputeInfoFigures(params_, [this](const char* name, const QString& text) {
    QLabel* label = findChild<QLabel*>(QString::fromLatin1(name));
    Q_ASSERT(label);
    WriteLabel(*label, text);
  });
}

}  // namespace korvane
