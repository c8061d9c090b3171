// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPushButton>
#include <QTimer>

#include "tests/app/windowsfixture.h"

namespace korvane {
namespace {

// Everything a window shows or says of its controls, with where each control is: the texts a
// language switch may change, and the places it must not.
QStringList Shown(QWidget& window) {
  // The names are looked up at run time, so one list serves widgets, menus and actions alike,
  // though few of them have every property.
  static const char* const kProperties[] = {
      "windowTitle",           "title",           "text",     "toolTip", "accessibleName",
      "accessibleDescription", "placeholderText", "geometry", "visible"};
  QStringList shown;
  auto add = [&shown](const QObject& object) {
    const QMetaObject& meta = *object.metaObject();
    for (const char* name : kProperties) {
      const int index = meta.indexOfProperty(name);
      if (index < 0) continue;
      // An entry reads like "Edit3.toolTip=..." so that a mismatch in ExpectSameShown names the
      // control and the property by itself.
      shown << object.objectName() + u'.' + QString::fromLatin1(name) + u'=' +
                   meta.property(index).read(&object).toString();
    }
  };
  // Its own controls and menus only, not those of the windows it owns.
  auto own = [&window](const QObject* object) {
    // The nearest window above the object decides. A QMenu counts as a window too, so the walk
    // passes through it to the window it hangs from; the analysis window is found beneath the main
    // one, but its controls stop at it and are left out.
    for (auto* widget = qobject_cast<const QWidget*>(object); widget;
         widget = widget->parentWidget()) {
      if (widget->isWindow() && !qobject_cast<const QMenu*>(widget)) return widget == &window;
    }
    // Also reached at once when an action's parent is null or not a widget, since the cast then
    // gives null.
    return false;
  };
  // findChildren returns descendants only, so the window's own title has to be added here.
  add(window);
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (own(widget)) add(*widget);
  }
  // Actions are not widgets, so the search above misses them; they are judged by the widget they
  // belong to.
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (own(action->parent())) add(*action);
  }
  return shown;
}

// Names each entry that differs, rather than printing both lists whole.
void ExpectSameShown(const QStringList& shown, const QStringList& expected) {
  EXPECT_EQ(shown.size(), expected.size());
  // A difference in size has already been reported without stopping the test, so the shorter list
  // sets the bound and no index runs past its end.
  for (qsizetype k = 0; k < std::min(shown.size(), expected.size()); ++k) {
    EXPECT_EQ(shown[k].toStdString(), expected[k].toStdString());
  }
}

// Snapshots are compared entry by entry, so ShownEverywhere takes the windows in a fixed order.
// Two of them match only if the analysis window was present in both or in neither.
class Languages : public WindowsTest {
 protected:
  void Choose(const char* item) { Find<QAction>(main(), item)->trigger(); }

  // Every window: the main one, the version and information windows, and the analysis window
  // when it has been opened.
  QStringList ShownEverywhere() {
    QStringList shown = Shown(main()) + Shown(windows->form2);
    if (auto* analysis = main().findChild<QWidget*>(QStringLiteral("AnalysisWindow"))) {
      shown += Shown(*analysis);
    }
    // This window is read while its menu action holds it open. The callback adds to shown by
    // reference, so the entries are there once the modal call returns.
    WhileModal(
        windows->form3, [this] { Find<QAction>(main(), "N2")->trigger(); },
        [this, &shown] { shown += Shown(windows->form3); });
    return shown;
  }
};

TEST_F(Languages, EnglishAndBackThroughTheMenu) {
  Start();
  QWidget* analysis = OpenAnalysisWindow();
  ASSERT_NE(analysis, nullptr);
  // Taken in the starting language before anything is typed; the end of the test compares against
  // it.
  const QStringList fresh = ShownEverywhere();
  Type("Edit4", QStringLiteral("4.7"));
  EXPECT_TRUE(Find<QAction>(main(), "Japanese1")->isChecked());

  Choose("English1");
  EXPECT_EQ(LanguageInUse(), Language::English);
  EXPECT_EQ(keptLanguages, std::vector<Language>{Language::English});
  EXPECT_TRUE(Find<QAction>(main(), "English1")->isChecked());
  EXPECT_FALSE(Find<QAction>(main(), "Japanese1")->isChecked());
  struct Case {
    QWidget* window;
    const char* control;
    const char* property;
    const char* english;
  };
  // Samples of the places a text can sit: menu titles, action and button texts, tool tips, labels,
  // window titles and accessible descriptions.
  const Case cases[] = {
      {&main(), "File1", "title", "&File"},
      {&main(), "Tool1", "title", "&Tools"},
      {&main(), "Help1", "title", "&Help"},
      {&main(), "N2", "text", "&Figures for the Current Settings"},
      {&main(), "N3", "text", "&SOA Analysis..."},
      {&main(), "Language1", "title", "&Language / 言語"},
      {&main(), "Edit3", "toolTip", "Allowable dissipation of the device"},
      {&main(), "Edit14", "toolTip", "Output impedance of the supply"},
      {&main(), "Button2", "toolTip", "Copies the chart to the clipboard."},
      {&main(), "Button1", "text", "Curve-Draw"},
      {&windows->form2, "Form2", "windowTitle", "Version"},
      {&windows->form3, "Form3", "windowTitle", "Information"},
      {&windows->form3, "Label20", "text", "1. Largest instantaneous collector dissipation."},
      {&windows->form3, "Label15", "text", "Vout ="},
      {&windows->form3, "Label8", "accessibleDescription", "2. Largest mean dissipation, Rl-1 (W)"},
      {analysis, "AnalysisWindow", "windowTitle", "SOA Analysis"},
  };
  for (const Case& c : cases) {
    // A row may name the window itself, which findChild would not return. Searching for plain
    // QObject finds menus, actions and widgets alike.
    QObject* object = c.window->objectName() == QLatin1String(c.control)
                          ? c.window
                          : c.window->findChild<QObject*>(QString::fromLatin1(c.control));
    ASSERT_NE(object, nullptr) << c.control;
    EXPECT_EQ(object->property(c.property).toString(), QString::fromUtf8(c.english))
        << c.control << "." << c.property;
  }
  // What the user typed and the chart's figures are not language.
  EXPECT_EQ(Text("Edit4"), QStringLiteral("4.7"));
  EXPECT_EQ(Text("Edit3"), QStringLiteral("150"));

  Choose("Japanese1");
  // The record adds up over the test: each choice from the menu adds one entry, in order.
  EXPECT_EQ(keptLanguages, (std::vector<Language>{Language::English, Language::Japanese}));
  // The snapshot holds field texts too, so Edit4 must be back at its starting figure or its entry
  // would differ.
  Type("Edit4", QStringLiteral("8"));
  ExpectSameShown(ShownEverywhere(), fresh);
  EXPECT_TRUE(errors.empty());
}

// The windows are built in the language in use, as at a start with English kept.
TEST_F(Languages, WindowsBuiltInEnglishMatchOnesSwitchedToIt) {
  Start();
  Choose("English1");
  // The analysis window is not opened in this test, so both lists lack its entries.
  const QStringList switched = ShownEverywhere();
  // The language in use outlives the windows, so the next Start builds them in English with no
  // menu choice made.
  windows.reset();
  Start();
  EXPECT_TRUE(Find<QAction>(main(), "English1")->isChecked());
  ExpectSameShown(ShownEverywhere(), switched);
}

// The unsaved-changes question names its buttons itself, in the language in use.
TEST_F(Languages, TheQuestionBeforeLosingChangesSpeaksTheLanguage) {
  struct Case {
    Language language;
    const char* text;
    const char* save;
    const char* discard;
    const char* cancel;
  };
  const Case cases[] = {
      {Language::Japanese, "'a.kvd' の変更を保存しますか?", "保存(&S)", "破棄(&D)", "キャンセル"},
      {Language::English, "Save the changes to 'a.kvd'?", "&Save", "&Discard", "Cancel"},
  };
  // The test needs a real QMessageBox to look at, so askSaveChanges must be the desktop's own and
  // not a recorded answer.
  Desktop::Restore();
  for (const Case& c : cases) {
    UseLanguage(c.language);
    // Queued before the question is asked, because askSaveChanges blocks until it is answered; the
    // timer fires inside the box's own event loop. Each pass ends only after that, so c is still
    // valid.
    QTimer::singleShot(0, [&c] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
      EXPECT_EQ(box->button(QMessageBox::Save)->text(), QString::fromUtf8(c.save));
      EXPECT_EQ(box->button(QMessageBox::Discard)->text(), QString::fromUtf8(c.discard));
      EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
      // This click closes the box and lets askSaveChanges return, with Cancel as the answer
      // expected below.
      box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(Desktop::Instance().askSaveChanges(QStringLiteral("a.kvd")), SaveChanges::Cancel);
  }
}

}  // namespace
}  // namespace korvane
