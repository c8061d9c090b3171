// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/analysiswindow/analysiswindow.h"
#include "app/desktop/desktop.h"
#include "app/desktop/errorbox.h"
#include "app/forms/chartimage.h"
#include "app/windowset.h"

namespace korvane {

// The program's windows with the modal services replaced: error boxes, messages, clipboard copies
// and opened documents are recorded instead of shown.
class WindowsTest : public ::testing::Test {
 protected:
  WindowsTest() {
    Desktop::Instance().showError = [this](const QString& text) { errors.push_back(text); };
    Desktop::Instance().copyImage = [this](const QImage& image) { copies.push_back(image); };
    Desktop::Instance().openDocument = [this](const QString& path) {
      opened.push_back(path);
      return desktopOpens;
    };
    Desktop::Instance().showMessage = [this](const QString& text) { messages.push_back(text); };
    // The file dialogs answer what the test set; the question is recorded and answered as set.
    Desktop::Instance().chooseOpenPath = [this](const QString&, const QString& folder,
                                                const QString& filters) {
      openFolders.push_back(folder);
      openFilters.push_back(filters);
      return openPath;
    };
    Desktop::Instance().chooseSavePath = [this](const QString&, const QString& suggested,
                                                const QString& filters) {
      savesSuggested.push_back(suggested);
      saveFilters.push_back(filters);
      return savePath;
    };
    Desktop::Instance().askSaveChanges = [this](const QString& file) {
      asked.push_back(file);
      return answer;
    };
    // The recent designs stay in the test, never in the user's settings.
    Desktop::Instance().recentDesigns = [this] { return recent; };
    Desktop::Instance().setRecentDesigns = [this](const QStringList& paths) { recent = paths; };
    Desktop::Instance().keepLanguage = [this](Language language) {
      keptLanguages.push_back(language);
    };
  }
  ~WindowsTest() override {
    Desktop::Restore();
    if (LanguageInUse() != Language::Japanese) UseLanguage(Language::Japanese);
  }

  // Creates the windows and shows the main one, as start-up does.
  void Start(const std::function<void(TForm1&)>& beforeShow = {}) {
    windows = std::make_unique<WindowSet>();
    if (beforeShow) beforeShow(main());
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
  }

  TForm1& main() { return windows->form1; }

  // Opens the analysis window from its menu, as the user does, once it is on the screen.
  template <typename Window = QWidget>
  Window* OpenAnalysisWindow() {
    main().findChild<QAction*>(QStringLiteral("N3"))->trigger();
    auto* window = main().findChild<Window*>(QStringLiteral("AnalysisWindow"));
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    Settle();
    return window;
  }

  // Waits for what the analysis window works out in the background, where it is open, and for the
  // window to be laid out for it: what it shows is then the inputs' own.
  void Settle() {
    auto* window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
    if (!window || !window->Calculating()) return;
    QTRY_VERIFY_WITH_TIMEOUT(!window->Calculating(), 30000);
    for (int pass = 0; pass < 2; ++pass) QApplication::processEvents();
  }

  template <typename T = QWidget>
  T* Find(QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* Field(const char* name) { return Find<QLineEdit>(main(), name); }
  QString Text(const char* name) { return Field(name)->text(); }

  // Replaces a field's text by typing, as the user would.
  void Type(const char* name, const QString& text) {
    QLineEdit* field = Field(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    Settle();
  }

  // What a screen reader is given for the widget: its accessible name or description.
  static QString Heard(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr);
    return accessible ? accessible->text(what) : QString();
  }

  void Click(const char* name) {
    QTest::mouseClick(Find(main(), name), Qt::LeftButton);
    Settle();
  }

  QImage ChartOnScreen() { return Find<ChartImage>(main(), "Image1")->Image(); }

  // Checks the real message box that the next step brings up (the desktop's services put back
  // first), then dismisses it with OK. Returns whether a box came up.
  void CheckRealBox(const std::function<void(QMessageBox& box)>& check) {
    QTimer::singleShot(0, &main(), [this, check] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      boxShown = true;
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Korvane"));
      EXPECT_EQ(box->textFormat(), Qt::PlainText);  // it may quote anything typed
      check(*box);
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
  }

  // Runs `whileOpen` once the modal window is up, then closes it; returns after the modal call.
  void WhileModal(QWidget& dialog, const std::function<void()>& open,
                  const std::function<void()>& whileOpen) {
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
      ran = true;
      whileOpen();
      dialog.close();
    });
    open();
    EXPECT_TRUE(ran);
  }

  std::unique_ptr<WindowSet> windows;
  bool boxShown = false;
  std::vector<QString> errors;
  std::vector<QImage> copies;
  std::vector<QString> opened;
  bool desktopOpens = true;  // what the recorded document opening answers
  std::vector<QString> messages;
  QString openPath;  // what the open dialog answers; empty: cancelled
  std::vector<QString> openFolders;
  std::vector<QString> openFilters;
  QString savePath;  // what the save dialog answers; empty: cancelled
  std::vector<QString> savesSuggested;
  std::vector<QString> saveFilters;
  SaveChanges answer = SaveChanges::Cancel;  // what the unsaved-changes question answers
  std::vector<QString> asked;
  QStringList recent;
  std::vector<Language> keptLanguages;
};

// The windows on a screen twice as dense. ctest runs these with QT_SCALE_FACTOR=2, each in a
// process of its own; at another density they have nothing to check.
class DenseScreenTest : public WindowsTest {
 protected:
  void SetUp() override {
    if (qApp->devicePixelRatio() != 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
  }
};

}  // namespace korvane
