// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/analysiswindow/analysiswindow.h"
#include "app/analysiswindow/plotview.h"
#include "tests/app/analysiswindow/tableshown.h"
#include "tests/app/windowsfixture.h"
#include "translations/language.h"

namespace korvane {
namespace {

using Texts = std::vector<std::string>;  // readable where a test fails

// Every text the window's widgets show or give screen readers, each after its widget's name and
// what it is, in the order of the widget tree: two windows in the same state give the same list.
Texts AllWindowTexts(QWidget& window) {
  Texts texts;
  const auto add = [&texts](const QObject& owner, const char* what, const QString& text) {
    if (text.isEmpty()) return;
    texts.push_back(
        (owner.objectName() + u'.' + QString::fromLatin1(what) + u'=' + text).toStdString());
  };
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    add(*widget, "title", widget->isWindow() ? widget->windowTitle() : QString());
    add(*widget, "tip", widget->toolTip());
    add(*widget, "name", widget->accessibleName());
    add(*widget, "heard", widget->accessibleDescription());
    for (const QAction* action : widget->actions()) add(*action, "action", action->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(*widget, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(*widget, "text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) add(*widget, "group", box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      add(*widget, "text", edit->text());
      add(*widget, "placeholder", edit->placeholderText());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int k = 0; k < combo->count(); ++k) add(*widget, "item", combo->itemText(k));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int k = 0; k < tabs->count(); ++k) add(*widget, "tab", tabs->tabText(k));
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int row = 0; row < table->rowCount(); ++row) {
        add(*widget, "row", table->verticalHeaderItem(row)->text());
        add(*widget, "rowtip", table->verticalHeaderItem(row)->toolTip());
        for (int column = 0; column < table->columnCount(); ++column) {
          add(*widget, "cell", table->item(row, column)->text());
          add(*widget, "celltip", table->item(row, column)->toolTip());
        }
      }
    }
    if (auto* chart = qobject_cast<PlotView*>(widget)) {
      for (const PlotLabel& label : chart->Scene().labels) add(*widget, "label", label.text);
    }
  }
  return texts;
}

// The window's own inputs as typed, input by input.
Texts TypedTexts(const AnalysisWindow& window) {
  const AnalysisTexts texts = window.Texts();
  Texts typed;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    typed.push_back(texts.Text(info.input).toStdString());
  }
  return typed;
}

// What each text is called, without the text: the same for a window in either language.
Texts TextKinds(const Texts& texts) {
  Texts kinds;
  for (const std::string& text : texts) kinds.push_back(text.substr(0, text.find('=')));
  return kinds;
}

class AnalysisLanguageTest : public WindowsTest {
 protected:
  ~AnalysisLanguageTest() override { UseLanguage(Language::Japanese); }

  // Starts the program and opens the window from its menu.
  void Open() {
    Start();
    window = OpenAnalysisWindow<AnalysisWindow>();
    ASSERT_NE(window, nullptr);
  }

  // Switches as the language menu does; every widget hears of it through its event loop.
  static void Switch(Language language) {
    UseLanguage(language);
    QApplication::processEvents();
  }

  template <typename T = QWidget>
  T* Own(const char* name) {
    return Find<T>(*window, name);
  }

  void TypeHere(const char* name, const QString& text) {
    auto* field = Own<QLineEdit>(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  AnalysisWindow* window = nullptr;
};

// An input's caption beside its field.
QString FieldCaption(QWidget& field) {
  auto* form = static_cast<QFormLayout*>(field.parentWidget()->layout());
  auto* label = qobject_cast<QLabel*>(form->labelForField(&field));
  return label ? label->text() : QString();
}

// What a window's own texts read in English, control by control.
struct EnglishOfControl {
  const char* control;
  std::function<QString(AnalysisWindow&)> read;
  const char* english;
};

template <typename T>
T* NamedIn(AnalysisWindow& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

const EnglishOfControl kEnglishTexts[] = {
    {"caption", [](AnalysisWindow& w) { return w.windowTitle(); }, "SOA Analysis"},
    {"group",
     [](AnalysisWindow& w) {
       return static_cast<QGroupBox*>(NamedIn<QWidget>(w, "PhaseEdit")->parentWidget())->title();
     },
     "Load and drive"},
    {"label", [](AnalysisWindow& w) { return FieldCaption(*NamedIn<QWidget>(w, "PhaseEdit")); },
     "Phase angle φ (°)"},
    {"check box", [](AnalysisWindow& w) { return NamedIn<QCheckBox>(w, "RegulatedCheck")->text(); },
     "Regulated supply"},
    {"tooltip", [](AnalysisWindow& w) { return NamedIn<QWidget>(w, "IqEdit")->toolTip(); },
     "Quiescent current per device (the collector current with no signal)"},
    {"axes", [](AnalysisWindow& w) { return NamedIn<QRadioButton>(w, "LogAxes")->text(); },
     "Log-log (as the datasheet's SOA)"},
    {"tabs",
     [](AnalysisWindow& w) {
       auto* tabs = NamedIn<QTabWidget>(w, "ChartTabs");
       QStringList titles;
       for (int k = 0; k < tabs->count(); ++k) titles << tabs->tabText(k);
       return titles.join(u'|');
     },
     "SOA|Junction temperature|Transient thermal impedance|Loads vs. frequency"},
    {"load sources",
     [](AnalysisWindow& w) { return NamedIn<QGroupBox>(w, "LoadSources")->title(); },
     "Loads vs. frequency"},
    {"load kinds",
     [](AnalysisWindow& w) {
       auto* kind = NamedIn<QComboBox>(w, "LoadKind1");
       QStringList items;
       for (int k = 0; k < kind->count(); ++k) items << kind->itemText(k);
       return items.join(u'|');
     },
     "Main window's Rl and phase φ|Impedance curve (file)|Thiele-Small model"},
    {"model's tooltip",
     [](AnalysisWindow& w) { return NamedIn<QLineEdit>(w, "LoadCurve2")->toolTip(); },
     "Example: Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, Vb=30 (Le in mH, Vas "
     "and Vb in L; box is free, closed or vented, and vented needs fb)"},
    {"open button", [](AnalysisWindow& w) { return NamedIn<QToolButton>(w, "LoadOpen1")->text(); },
     "Open…"},
    {"table's menu", [](AnalysisWindow& w) { return NamedIn<QAction>(w, "CopyWhole")->text(); },
     "Copy the &whole table"},
    {"table's name",
     [](AnalysisWindow& w) { return NamedIn<QWidget>(w, "FiguresTable")->accessibleName(); },
     "Figures per load"},
    {"read-out", [](AnalysisWindow& w) { return NamedIn<QLabel>(w, "ReadAllowed")->toolTip(); },
     "The current the red (derated) boundary allows at that Vce"},
    {"status line's field",
     [](AnalysisWindow& w) { return NamedIn<QLabel>(w, "StatusField")->text(); },
     "Field: Phase angle φ (°)"},
};

// Switched to English with its inputs typed, a load from a model, a text that does not read and
// the pointer over the chart, the window words all its own texts in English and shows the same
// things, its inputs as typed; back in Japanese, every text is as the window built it.
TEST_F(AnalysisLanguageTest, SwitchingWordsEveryTextAgainAndKeepsTheInputs) {
  Open();
  window->resize(1000, 760);
  QApplication::processEvents();
  // A model typed for load 2 and a phase that does not read: the last good figures stay.
  TypeHere("PhaseEdit", QStringLiteral("95"));
  auto* kind = Own<QComboBox>("LoadKind2");
  kind->setFocus();
  QTest::keyClick(kind, Qt::Key_Down);
  QTest::keyClick(kind, Qt::Key_Down);
  TypeHere("LoadCurve2", QStringLiteral("Re=6, fs=40, Qms=3"));
  // The pointer over the chart: the margin is read out.
  window->move(main().frameGeometry().topRight() + QPoint(20, 0));
  const QRectF plot = Own<PlotView>("SoaChart")->Scene().plot;
  const QPoint inside(int(plot.left() + 0.3 * plot.width()),
                      int(plot.bottom() - 0.15 * plot.height()));
  QTest::mouseMove(Own("SoaChart"), inside + QPoint(1, 1));
  QTest::mouseMove(Own("SoaChart"), inside);
  const QString margin = Own<QLabel>("ReadMargin")->text();
  ASSERT_TRUE(margin.startsWith(QStringLiteral("余裕 "))) << margin.toStdString();
  const Texts typed = TypedTexts(*window);
  const LoadCurveSources sources = window->Curves();
  const Texts japanese = AllWindowTexts(*window);
  ASSERT_FALSE(Own<QLabel>("StatusLine")->text().isEmpty());

  Switch(Language::English);
  for (const EnglishOfControl& text : kEnglishTexts) {
    EXPECT_EQ(text.read(*window).toStdString(), text.english) << text.control;
  }
  // Read out again in English; the figure itself may move with the chart's English captions,
  // which take other widths and so move the plot under the resting pointer.
  const QString englishMargin = Own<QLabel>("ReadMargin")->text();
  EXPECT_TRUE(englishMargin.startsWith(QStringLiteral("Margin ")) &&
              englishMargin.endsWith(QStringLiteral(" %")))
      << englishMargin.toStdString();
  // The same controls, texts, figures and problem, and nothing typed or chosen touched.
  EXPECT_EQ(TextKinds(AllWindowTexts(*window)), TextKinds(japanese));
  EXPECT_EQ(TypedTexts(*window), typed);
  EXPECT_EQ(window->Curves(), sources);
  EXPECT_EQ(Own<QLineEdit>("LoadCurve2")->text().toStdString(), "Re=6, fs=40, Qms=3");
  EXPECT_TRUE(Own("PhaseEdit")->property("invalid").toBool());
  QApplication::processEvents();
  ExpectTableShowsEveryText(*Own<QTableWidget>("FiguresTable"), "English");
  // Every caption whole beside its field, the longer English ones too.
  for (QLabel* label : Own("InputsArea")->findChildren<QLabel*>()) {
    if (label->isVisible() && label->buddy()) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
  }

  Switch(Language::Japanese);
  EXPECT_EQ(AllWindowTexts(*window), japanese);
  EXPECT_EQ(TypedTexts(*window), typed);
  EXPECT_TRUE(errors.empty());
}

// Whether a text has kana or kanji in it.
bool ReadsJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return (c >= QChar(0x3040) && c <= QChar(0x30ff)) || (c >= QChar(0x4e00) && c <= QChar(0x9fff));
  });
}

// A change worked out in the background in one language and shown after a switch to another is
// shown in the new words: the table's cells and the charts' labels worded with it in the old ones
// are worded again.
TEST_F(AnalysisLanguageTest, AChangeWorkedOutBeforeASwitchShowsTheNewWords) {
  Open();
  window->resize(1000, 760);
  QApplication::processEvents();
  Own<QLineEdit>("PhaseEdit")->setText(QStringLiteral("46"));
  ASSERT_TRUE(window->Calculating());
  // Long enough for the change to be worked out, in Japanese; what came of it waits to be taken
  // in until after the window has heard of the switch.
  QThread::msleep(300);
  UseLanguage(Language::English);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  Settle();
  auto* table = Own<QTableWidget>("FiguresTable");
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      const QString text = table->item(row, column)->text();
      EXPECT_FALSE(ReadsJapanese(text)) << text.toStdString();
    }
  }
  for (const char* chart : {"SoaChart", "PhaseChart"}) {
    for (const PlotLabel& label : Own<PlotView>(chart)->Scene().labels) {
      EXPECT_FALSE(ReadsJapanese(label.text)) << chart << ": " << label.text.toStdString();
    }
  }
}

// The page shown stays shown, and the column of inputs where it was scrolled to.
TEST_F(AnalysisLanguageTest, SwitchingKeepsThePageAndTheScroll) {
  Open();
  auto* tabs = Own<QTabWidget>("ChartTabs");
  tabs->setCurrentIndex(3);
  auto* scroll = Own<QScrollArea>("InputsArea")->verticalScrollBar();
  scroll->setValue(scroll->maximum() / 2);
  const int scrolled = scroll->value();
  ASSERT_GT(scrolled, 0);
  for (const Language language : {Language::English, Language::Japanese}) {
    Switch(language);
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_EQ(scroll->value(), scrolled);
  }
}

}  // namespace
}  // namespace korvane
