// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/document/designdocument.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <utility>

#include "app/desktop/desktop.h"
#include "app/desktop/errorbox.h"
#include "app/document/fieldparams.h"
#include "app/widgets/widgettext.h"
#include "chart/chart.h"
#include "designfile/designfile.h"
#include "output/chartexport.h"

namespace korvane {

namespace {

const char* const kCaption = "Korvane";
const char* const kNewChartName = "Korvane.png";

QString DesignFilter() {
  return DesignDocument::tr("Korvane 設計 (*.kvd)");
}

QString ImageFilters() {
  return DesignDocument::tr("PNG 画像 (*.png);;SVG 画像 (*.svg)");
}

// Suggested for a design that has no file name of its own yet.
QString NewDesignName() {
  return DesignDocument::tr("設計.kvd");
}

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// A file name as a menu shows it: a '&' would otherwise mark an access key.
QString MenuText(const QString& text) {
  QString escaped = text;
  return escaped.replace(u'&', QStringLiteral("&&"));
}

bool SameTexts(const AnalysisTexts& a, const AnalysisTexts& b) {
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    if (a.Text(info.input) != b.Text(info.input)) return false;
  }
  return true;
}

// A design's analysis texts; an input missing from its file (one written before that input
// existed) takes its default, as on the command line, so a design reads the same whatever the
// window held before.
AnalysisTexts AnalysisOf(const Design& design) {
  AnalysisTexts texts;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    if (const std::optional<QString> text = design.Analysis(info.input)) {
      texts.Set(info.input, *text);
    }
  }
  return texts;
}

// A design's load curves; none in a design written before there were any.
LoadCurveSources CurvesOf(const Design& design) {
  LoadCurveSources curves;
  for (std::size_t k = 0; k < kLoadCount; ++k) curves[k] = design.LoadCurve(k);
  return curves;
}

}  // namespace

DesignDocument::DesignDocument(QMainWindow& window, const FileMenu& menu, const FieldParams& fields,
                               const Chart& chart, std::function<void()> curveDraw)
    : QObject(&window),
      window_(window),
      fields_(fields),
      chart_(chart),
      curveDraw_(std::move(curveDraw)),
      fileMenu_(menu.menu) {
  Q_ASSERT(menu.menu && menu.open && menu.save && menu.saveAs && menu.saveImage);
  const auto onItem = [this](QAction* item, std::function<void()> handler) {
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { Guarded(handler); });
  };
  onItem(menu.open, [this] { OpenChosen(); });
  onItem(menu.save, [this] { Save(); });
  onItem(menu.saveAs, [this] { SaveAs(); });
  onItem(menu.saveImage, [this] { ExportChart(); });

  // The recent designs go between 名前を付けて保存 and the export, behind a separator of their own;
  // they are read afresh each time the menu opens, so another Korvane's files show too.
  QAction* before = menu.saveImage;
  recentStart_ = new QAction(fileMenu_);
  recentStart_->setSeparator(true);
  recentStart_->setVisible(false);
  fileMenu_->insertAction(before, recentStart_);
  for (std::size_t k = 0; k < recent_.size(); ++k) {
    auto* item = new QAction(fileMenu_);
    item->setObjectName(QStringLiteral("Recent%1").arg(k + 1));
    item->setVisible(false);
    connect(item, &QAction::triggered, this,
            [this, item] { Guarded([this, item] { Open(item->data().toString()); }); });
    fileMenu_->insertAction(before, item);
    recent_[k] = item;
  }
  auto* recentEnd = new QAction(fileMenu_);
  recentEnd->setSeparator(true);
  fileMenu_->insertAction(before, recentEnd);
  connect(fileMenu_, &QMenu::aboutToShow, this, [this] { Guarded([this] { FillRecentMenu(); }); });

  for (const DesignInputInfo& info : kDesignInputs) {
    connect(fields_.Field(info.input), &QLineEdit::textChanged, this,
            &DesignDocument::RefreshModified);
  }
  // A design file dropped anywhere on the window opens, on the edit boxes too, which would
  // otherwise take its name as text.
  window_.setAcceptDrops(true);
  window_.installEventFilter(this);
  for (QLineEdit* box : window_.findChildren<QLineEdit*>()) box->installEventFilter(this);

  TakeAsSaved();
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::OpenChosen() {
  if (!MayLoseChanges()) return;
  const QString path =
      Desktop::Instance().chooseOpenPath(tr("開く"), StartFolder(), DesignFilter());
  if (!path.isEmpty()) Load(path, true);
}

bool DesignDocument::OpenAtStart(const QString& path) {
  return Load(path, false);
}

bool DesignDocument::Open(const QString& path) {
  return MayLoseChanges() && Load(path, true);
}

bool DesignDocument::Load(const QString& path, bool redraw) {
  const std::optional<Design> design = Read(path);
  if (!design) return false;
  Fill(*design);
  AfterOpening(path, *design);
  if (redraw) curveDraw_();
  return true;
}

std::optional<Design> DesignDocument::Read(const QString& path) {
  DesignOrError read = OpenDesignFile(path);
  if (const auto* error = std::get_if<DesignFileError>(&read)) {
    // A recent design that has gone leaves the list; one that is only unreadable stays.
    if (!QFileInfo::exists(path)) Forget(path);
    Desktop::Instance().showMessage(error->Message());
    return std::nullopt;
  }
  Design design = std::get<Design>(std::move(read));
  // A field holds at most so many characters: a longer text would be cut short without a word,
  // and saved again so.
  for (const DesignInputInfo& info : kDesignInputs) {
    const int room = fields_.Field(info.input)->maxLength();
    if (design.FieldOrDefault(info.input).size() > room) {
      Desktop::Instance().showMessage(
          tr("'%1' の fields.%2 は長すぎます (欄に入るのは %3 文字まで)")
              .arg(Shown(path), QLatin1String(info.name), QString::number(room)));
      return std::nullopt;
    }
  }
  return design;
}

void DesignDocument::Fill(const Design& design) {
  for (const DesignInputInfo& info : kDesignInputs) {
    WriteField(*fields_.Field(info.input), design.FieldOrDefault(info.input));
  }
  if (analysis_ && design.HasAnalysis()) {
    analysis_->setTexts(AnalysisOf(design));
    analysis_->setCurves(CurvesOf(design));
  }
}

void DesignDocument::AfterOpening(const QString& path, const Design& design) {
  path_ = QFileInfo(path).absoluteFilePath();
  base_ = design;
  TakeAsSaved();
  Remember(path_);

  // Texts that do not read as numbers here, most likely written where the other decimal
  // separator is used: said once, and left exactly as they are.
  const UnparsedTexts unparsed = TextsThatDoNotParse(design);
  if (unparsed.IsEmpty()) return;
  QStringList names;
  for (DesignInput input : unparsed.fields) names << FieldName(input);
  for (AnalysisInput input : unparsed.analysis) names << QLatin1String(InfoOf(input).name);
  Desktop::Instance().showMessage(
      tr("'%1' の次の欄は数値として読めません (この環境の小数点の記号は '%2' です): %3")
          .arg(Shown(path_), QLocale().decimalPoint(), names.join(QStringLiteral(", "))));
}

bool DesignDocument::Save() {
  if (path_.isEmpty()) return SaveAs();
  return SaveTo(path_);
}

bool DesignDocument::SaveAs() {
  const QString suggested = path_.isEmpty() ? QDir(StartFolder()).filePath(NewDesignName()) : path_;
  const QString path =
      Desktop::Instance().chooseSavePath(tr("名前を付けて保存"), suggested, DesignFilter());
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool DesignDocument::SaveTo(const QString& path) {
  const Design design = CurrentDesign();
  if (const std::optional<DesignFileError> error = SaveDesignFile(path, design)) {
    Desktop::Instance().showMessage(error->Message());
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  base_ = design;
  TakeAsSaved();
  Remember(path_);
  return true;
}

void DesignDocument::ExportChart() {
  if (!chart_.HasImage()) {
    Desktop::Instance().showMessage(tr("保存するグラフがまだ描かれていません"));
    return;
  }
  const QString name = path_.isEmpty()
                           ? QString::fromUtf8(kNewChartName)
                           : QFileInfo(path_).completeBaseName() + QStringLiteral(".png");
  const QString path = Desktop::Instance().chooseSavePath(
      tr("画像として保存"), QDir(StartFolder()).filePath(name), ImageFilters());
  if (path.isEmpty()) return;
  if (const std::optional<QString> error = SaveChart(path, chart_.Image(), chart_.Operations())) {
    Desktop::Instance().showMessage(*error);
  }
}

bool DesignDocument::MayClose() {
  // With no design file in use the window closes as it always has.
  if (path_.isEmpty() || !modified_) return true;
  return MayLoseChanges();
}

bool DesignDocument::MayLoseChanges() {
  if (!modified_) return true;
  const QString name = path_.isEmpty() ? NewDesignName() : QFileInfo(path_).fileName();
  switch (Desktop::Instance().askSaveChanges(name)) {
    case SaveChanges::Save:
      return Save();
    case SaveChanges::Discard:
      return true;
    case SaveChanges::Cancel:
      return false;
  }
  return false;
}

void DesignDocument::LinkAnalysis(AnalysisLink link) {
  analysis_ = std::move(link);
  if (base_.HasAnalysis()) {
    analysis_->setTexts(AnalysisOf(base_));
    analysis_->setCurves(CurvesOf(base_));
  }
  savedAnalysis_ = analysis_->texts();
  savedCurves_ = analysis_->curves();
  RefreshModified();
}

void DesignDocument::AnalysisTextsChanged() {
  RefreshModified();
}

Design DesignDocument::CurrentDesign() const {
  Design design = base_;
  for (const DesignInputInfo& info : kDesignInputs) {
    design.SetField(info.input, fields_.Text(info.input));
  }
  if (analysis_) {
    const AnalysisTexts texts = analysis_->texts();
    for (const AnalysisInputInfo& info : kAnalysisInputs) {
      design.SetAnalysis(info.input, texts.Text(info.input));
    }
    const LoadCurveSources curves = analysis_->curves();
    for (std::size_t k = 0; k < kLoadCount; ++k) design.SetLoadCurve(k, curves[k]);
  }
  return design;
}

void DesignDocument::TakeAsSaved() {
  for (const DesignInputInfo& info : kDesignInputs) {
    savedFields_[static_cast<std::size_t>(info.input)] = fields_.Text(info.input);
  }
  if (analysis_) {
    savedAnalysis_ = analysis_->texts();
    savedCurves_ = analysis_->curves();
  }
  modified_ = false;
  UpdateCaption();
}

void DesignDocument::RefreshModified() {
  bool modified = false;
  for (const DesignInputInfo& info : kDesignInputs) {
    if (fields_.Text(info.input) != savedFields_[static_cast<std::size_t>(info.input)]) {
      modified = true;
    }
  }
  if (analysis_ && savedAnalysis_ && !SameTexts(analysis_->texts(), *savedAnalysis_)) {
    modified = true;
  }
  if (analysis_ && savedCurves_ && analysis_->curves() != *savedCurves_) modified = true;
  if (modified == modified_) return;
  modified_ = modified;
  UpdateCaption();
}

void DesignDocument::UpdateCaption() {
  const QString caption = QString::fromLatin1(kCaption);
  if (path_.isEmpty()) {
    window_.setWindowTitle(caption);
    window_.setWindowModified(false);
    return;
  }
  // Qt marks unsaved changes where "[*]" stands; one in the file's own name is doubled to show.
  QString name = QFileInfo(path_).fileName();
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  window_.setWindowTitle(name + QStringLiteral("[*] - ") + caption);
  window_.setWindowModified(modified_);
}

void DesignDocument::Remember(const QString& path) {
  QStringList paths = Desktop::Instance().recentDesigns();
  paths.removeAll(path);
  paths.prepend(path);
  while (paths.size() > qsizetype(recent_.size())) paths.removeLast();
  Desktop::Instance().setRecentDesigns(paths);
}

void DesignDocument::Forget(const QString& path) {
  QStringList paths = Desktop::Instance().recentDesigns();
  if (paths.removeAll(QFileInfo(path).absoluteFilePath()) > 0) {
    Desktop::Instance().setRecentDesigns(paths);
  }
}

void DesignDocument::FillRecentMenu() {
  const QStringList paths = Desktop::Instance().recentDesigns();
  recentStart_->setVisible(!paths.isEmpty());
  for (std::size_t k = 0; k < recent_.size(); ++k) {
    QAction* item = recent_[k];
    const bool shown = qsizetype(k) < paths.size();
    item->setVisible(shown);
    if (!shown) continue;
    const QString& path = paths[qsizetype(k)];
    item->setData(path);
    item->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(MenuText(Shown(path))));
  }
}

QString DesignDocument::StartFolder() const {
  if (!path_.isEmpty()) return QFileInfo(path_).absolutePath();
  const QStringList paths = Desktop::Instance().recentDesigns();
  if (!paths.isEmpty()) return QFileInfo(paths.first()).absolutePath();
  return QString();
}

QString DesignDocument::FieldName(DesignInput input) const {
  // The field's caption as a screen reader gives it.
  const QString name = fields_.Field(input)->accessibleName();
  return name.isEmpty() ? QLatin1String(InfoOf(input).name) : name;
}

QString DesignDocument::DesignFileIn(const QMimeData* data) {
  if (!data || !data->hasUrls()) return QString();
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls[0].isLocalFile()) return QString();
  QString path = urls[0].toLocalFile();
  if (QFileInfo(path).suffix().compare(QLatin1String(kDesignFileSuffix), Qt::CaseInsensitive)) {
    return QString();
  }
  return path;
}

bool DesignDocument::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      if (watched != &window_) break;
      // The question may run the save dialog; the window stays open on キャンセル or a failed save.
      {
        bool mayClose = false;
        Guarded([&] { mayClose = MayClose(); });
        if (!mayClose) {
          event->ignore();
          return true;
        }
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DesignFileIn(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DesignFileIn(drop->mimeData());
      if (path.isEmpty()) break;
      drop->acceptProposedAction();
      // Opened once the drop is over: the drag's source waits for it to end, and opening may ask.
      QTimer::singleShot(0, this, [this, path] { Guarded([this, path] { Open(path); }); });
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korvane

// The meta-object code, compiled here rather than in a file of its own that parses Qt again.
#include "moc_designdocument.cpp"  // NOLINT(bugprone-suspicious-include)
