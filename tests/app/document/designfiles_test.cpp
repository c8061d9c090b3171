// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include "app/analysiswindow/analysiswindow.h"
#include "app/document/designdocument.h"
#include "app/widgets/spinbutton.h"
#include "canvas/colors.h"
#include "tests/app/windowsfixture.h"
#include "tests/support/knownerrors.h"
#include "tests/support/scopedlocale.h"

namespace korvane {
namespace {

// The design inputs' keys in a design file and the fields that hold them, in the file's order.
struct FieldKey {
  const char* field;
  const char* key;
};
constexpr FieldKey kFieldKeys[] = {
    {"Edit3", "Pc25"},         {"Edit9", "RthJC"},       {"Edit5", "IcMax"},
    {"Edit6", "Vceo"},         {"Edit15", "Vsat"},       {"Edit17", "RthCA"},
    {"Edit10", "TempLimit"},   {"Edit4", "Rl1"},         {"Edit11", "Rl2"},
    {"Edit12", "Rl3"},         {"Edit13", "Vcc"},        {"Edit14", "SupplyRo"},
    {"Edit2", "VceFullScale"}, {"Edit1", "IcFullScale"},
};

// The built-in defaults, written out from the window's layout.
const QStringList kDefaults = {"150", "1", "40", "100", "2", "0.3", "90",
                               "8",   "6", "0",  "30",  "1", "50",  "50"};

QByteArray DesignJson(const QString& fields, const QString& rest = QString()) {
  return (QStringLiteral(R"({"format": "korvane-design", "version": 1, "fields": {)") + fields +
          u'}' + rest + u'}')
      .toUtf8();
}

class DesignFiles : public WindowsTest {
 protected:
  QString PathOf(const QString& name) const { return dir.filePath(name); }
  static QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The fields of a design file as they were written, by key.
  static QJsonObject FieldsIn(const QString& path) {
    return QJsonDocument::fromJson(Read(path)).object().value(QStringLiteral("fields")).toObject();
  }

  QStringList FieldTexts() {
    QStringList texts;
    for (const FieldKey& f : kFieldKeys) texts << Text(f.field);
    return texts;
  }
  // Types the text into the field as the user would: characters beyond ASCII as an input method
  // commits them (QTest types ASCII only).
  void TypeAny(const char* name, const QString& text) {
    Type(name, QString());
    QLineEdit* field = Field(name);
    for (QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(field, QString(c));
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(field, &commit);
      }
    }
  }
  void TypeAll(const QStringList& texts) {
    for (std::size_t k = 0; k < std::size(kFieldKeys); ++k) {
      TypeAny(kFieldKeys[k].field, texts[qsizetype(k)]);
    }
  }

  void Trigger(const char* item) { Find<QAction>(main(), item)->trigger(); }
  // 名前を付けて保存, the dialog answering the path.
  void SaveAs(const QString& path) {
    savePath = path;
    Trigger("SaveAs1");
  }
  // 開く, the dialog answering the path.
  void OpenByMenu(const QString& path) {
    openPath = path;
    Trigger("Open1");
  }
  // The caption as the window system shows it, the unsaved-changes mark in place.
  QString Caption() { return main().windowHandle()->title(); }

  // The File menu's items as it shows them when opened.
  QStringList FileMenu() {
    auto* menu = Find<QMenu>(main(), "File1");
    menu->popup(main().geometry().topLeft());
    QStringList items;
    for (QAction* item : menu->actions()) {
      if (item->isVisible()) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    menu->hide();
    return items;
  }

  void Drop(QWidget* target, const QString& path, bool* entered = nullptr) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);  // as file managers offer it too, which an edit box would take
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (entered) *entered = enter.isAccepted();
    if (!enter.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QTest::qWait(0);  // the design opens once the drop is over
  }

  QTemporaryDir dir;
};

TEST_F(DesignFiles, FileMenuHasTheNewItemsBeforeExit) {
  Start();
  EXPECT_EQ(FileMenu(), QStringList({"開く(&O)...", "上書き保存(&S)", "名前を付けて保存(&A)...",
                                     "-", "画像として保存(&I)...", "-", "終了(&X)"}));
  EXPECT_EQ(Find<QAction>(main(), "Open1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(Find<QAction>(main(), "Save1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(Caption(), QStringLiteral("Korvane"));
}

// Texts as a user might leave them, typed into the real fields (the digits-only fields take
// digits only), saved, and opened again in a fresh window: every text back character for
// character, and the chart drawn again exactly as Curve-Draw drew it before saving.
TEST_F(DesignFiles, RoundTripThroughTheWindow) {
  const struct {
    const char* what;
    QStringList texts;
    std::vector<QString> errors;  // the error box of Curve-Draw, if any
  } designs[] = {
      {"odd but valid notation",
       {"0150", " 1.0 ", "040", "100", "2E0", "0.30", "85", "8.000", "+6", "0e5", "035", "1", "060",
        "45"},
       {}},
      {"invalid texts",
       {"150", "1", "40", "100", "2", "0.3", "90", "８", "\"6\" \\ <b>Ω</b>", "", "30", "1", "50",
        "50"},
       {test::InBox(test::NotANumber(QStringLiteral("８")))}},
  };
  for (const auto& design : designs) {
    SCOPED_TRACE(design.what);
    errors.clear();
    Start();
    TypeAll(design.texts);
    Click("Button1");
    const QImage chart = ChartOnScreen();
    EXPECT_EQ(FieldTexts(), design.texts);
    EXPECT_EQ(errors, design.errors);

    const QString path = PathOf(QStringLiteral("design.kvd"));
    SaveAs(path);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Caption(), QStringLiteral("design.kvd - Korvane"));
    const QJsonObject written = FieldsIn(path);
    for (std::size_t k = 0; k < std::size(kFieldKeys); ++k) {
      EXPECT_EQ(written.value(QLatin1String(kFieldKeys[k].key)).toString(),
                design.texts[qsizetype(k)])
          << kFieldKeys[k].key;
    }

    windows.reset();
    errors.clear();
    Start();
    EXPECT_EQ(FieldTexts(), kDefaults);
    OpenByMenu(path);
    EXPECT_EQ(FieldTexts(), design.texts);
    EXPECT_EQ(ChartOnScreen(), chart);
    EXPECT_EQ(errors, design.errors);
    EXPECT_EQ(Caption(), QStringLiteral("design.kvd - Korvane"));
    windows.reset();
  }
}

TEST_F(DesignFiles, MissingFieldsTakeTheirDefaultsInTheUsersNotation) {
  const QString path = PathOf(QStringLiteral("partial.kvd"));
  Write(path, DesignJson(QStringLiteral(R"("Vcc": "40", "Rl2": "4")")));
  ScopedLocale comma(ScopedLocale::Comma());
  Start();
  Type("Edit17", QStringLiteral("0,5"));
  answer = SaveChanges::Discard;  // what was typed goes
  OpenByMenu(path);
  EXPECT_EQ(asked.size(), 1u);
  QStringList expected = kDefaults;
  expected[5] = QStringLiteral("0,3");
  expected[8] = QStringLiteral("4");
  expected[10] = QStringLiteral("40");
  EXPECT_EQ(FieldTexts(), expected);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errors.empty());
  // Redrawn from the file: load 2 (4 Ω) now starts at Vcc = 40 V, right of column
  // 15 + 35 * 290 / 50 = 218, where the 30 V of the defaults leaves no line.
  int fuchsia = 0;
  const QImage chart = ChartOnScreen();
  for (int x = 218; x < chart.width(); ++x) {
    for (int y = 0; y < chart.height(); ++y) fuchsia += chart.pixelColor(x, y) == colors::kFuchsia;
  }
  EXPECT_GT(fuchsia, 5);
}

// A design written where the decimal separator is the point, opened where it is the comma: one
// message names the fields, which keep their texts; the redraw then stops at the first one, as
// Curve-Draw would.
TEST_F(DesignFiles, TextsThatNoLongerParseAreNamedAndKept) {
  const QString path = PathOf(QStringLiteral("point.kvd"));
  Write(path, DesignJson(QStringLiteral(R"("Vsat": "2.5", "RthCA": "0.3", "Rl1": "8")")));
  ScopedLocale comma(ScopedLocale::Comma());
  Start();
  OpenByMenu(path);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], QStringLiteral("'") + Shown(path) +
                             QStringLiteral("' の次の欄は数値として読めません (この環境の小数点の"
                                            "記号は ',' です): Vsat(V), Rth(c-a) (℃/W)"));
  EXPECT_EQ(Text("Edit15"), QStringLiteral("2.5"));
  EXPECT_EQ(Text("Edit17"), QStringLiteral("0.3"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], test::InBox(test::NotANumber(QStringLiteral("0.3"))));
  EXPECT_EQ(Caption(), QStringLiteral("point.kvd - Korvane"));
}

TEST_F(DesignFiles, BadFilesAreRefusedAndTheDesignStays) {
  const struct {
    const char* name;
    QByteArray bytes;
    const char* says;  // after the quoted file name
  } files[] = {
      {"not-json.kvd", "hello", " は JSON として読めません (1 バイト目付近)"},
      {"newer.kvd", R"({"format": "korvane-design", "version": 2})",
       " は新しい版 (version 2) の設計ファイルです。この Korvane が読めるのは version 1 までです"},
      {"wrong-type.kvd", DesignJson(QStringLiteral(R"("Pc25": 150)")),
       " の fields.Pc25 が文字列ではありません"},
      {"too-large.kvd", QByteArray((1 << 20) + 1, ' '),
       " は大きすぎます (設計ファイルは 1 MiB まで)"},
      {"latin1.kvd", DesignJson(QStringLiteral(R"("Rl1": "8")")).replace("8", "\xb5"),
       " は UTF-8 のテキストではありません"},
      {"cut.kvd", DesignJson(QStringLiteral(R"("Rl1": "8")")).chopped(3), " は途中で切れています"},
      {"folder.kvd", QByteArray(), " はファイルではありません"},
      // More than a field holds: it would be cut short without a word.
      {"long.kvd", DesignJson("\"Rl1\": \"" + QString(32768, u'8') + "\""),
       " の fields.Rl1 は長すぎます (欄に入るのは 32767 文字まで)"},
  };
  QDir(dir.path()).mkdir(QStringLiteral("folder.kvd"));
  Start();
  Type("Edit4", QStringLiteral("12"));
  Click("Button1");
  const QImage chart = ChartOnScreen();
  answer = SaveChanges::Discard;
  for (const auto& file : files) {
    const QString path = PathOf(QString::fromLatin1(file.name));
    if (!file.bytes.isNull()) Write(path, file.bytes);
    messages.clear();
    OpenByMenu(path);
    ASSERT_EQ(messages.size(), 1u) << file.name;
    EXPECT_EQ(messages[0], u'\'' + Shown(path) + u'\'' + QString::fromUtf8(file.says));
    QStringList expected = kDefaults;
    expected[7] = QStringLiteral("12");
    EXPECT_EQ(FieldTexts(), expected) << file.name;
    EXPECT_EQ(ChartOnScreen(), chart) << file.name;
    EXPECT_EQ(Caption(), QStringLiteral("Korvane")) << file.name;
  }
  EXPECT_TRUE(errors.empty());
  // Refused files are not remembered as recent designs.
  EXPECT_TRUE(recent.isEmpty());
}

// Failed saves say the system's reason and keep the fields, the file in use and its mark.
TEST_F(DesignFiles, FailedSavesShowTheReasonAndKeepTheFields) {
  Start();
  Type("Edit4", QStringLiteral("12"));
  const QString noFolder = PathOf(QStringLiteral("gone/design.kvd"));
  const QString folder = PathOf(QStringLiteral("folder.kvd"));
  QDir(dir.path()).mkdir(QStringLiteral("folder.kvd"));
  for (const QString& path : {noFolder, folder}) {
    messages.clear();
    SaveAs(path);
    ASSERT_EQ(messages.size(), 1u) << path.toStdString();
    const QString prefix = u'\'' + Shown(path) + QStringLiteral("' を保存できません: ");
    EXPECT_TRUE(messages[0].startsWith(prefix)) << messages[0].toStdString();
    EXPECT_GT(messages[0].size(), prefix.size()) << "the system's reason";
    EXPECT_EQ(Text("Edit4"), QStringLiteral("12"));
    EXPECT_EQ(Caption(), QStringLiteral("Korvane"));
  }
  EXPECT_FALSE(QFileInfo::exists(noFolder));
  EXPECT_TRUE(QFileInfo(folder).isDir());

  // A file in use that can no longer be written (it has become a folder): 上書き保存 fails the
  // same way, and the changes stay unsaved.
  const QString path = PathOf(QStringLiteral("amp.kvd"));
  SaveAs(path);
  Type("Edit4", QStringLiteral("16"));
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("amp.kvd")));
  messages.clear();
  Trigger("Save1");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(u'\'' + Shown(path) + QStringLiteral("' を保存できません: ")));
  EXPECT_EQ(Text("Edit4"), QStringLiteral("16"));
  EXPECT_EQ(Caption(), QStringLiteral("amp.kvd* - Korvane"));
}

TEST_F(DesignFiles, CaptionMarksUnsavedChanges) {
  Start();
  const QString path = PathOf(QStringLiteral("amp.kvd"));
  SaveAs(path);
  EXPECT_EQ(Caption(), QStringLiteral("amp.kvd - Korvane"));
  EXPECT_FALSE(main().isWindowModified());
  const struct {
    const char* what;
    std::function<void()> step;
    bool modified;
  } steps[] = {
      {"typing", [this] { Type("Edit13", QStringLiteral("35")); }, true},
      {"typing the saved text back", [this] { Type("Edit13", QStringLiteral("30")); }, false},
      {"a spinner step writes a full scale",
       [this] {
         QTest::mouseClick(Find<SpinButton>(main(), "UpDown2")->findChild<QToolButton*>("up"),
                           Qt::LeftButton);
       },
       true},
      {"上書き保存 by its shortcut",
       [this] {
         main().activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
         QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);
       },
       false},
      {"the read-out over the chart is not the design",
       [this] {
         QTest::mouseMove(Find(main(), "Image1"), QPoint(100, 100));
         QTest::mouseMove(Find(main(), "Image1"), QPoint(120, 110));
       },
       false},
      {"Curve-Draw writes only the derated label", [this] { Click("Button1"); }, false},
  };
  for (const auto& s : steps) {
    s.step();
    EXPECT_EQ(main().isWindowModified(), s.modified) << s.what;
    EXPECT_EQ(Caption(), s.modified ? QStringLiteral("amp.kvd* - Korvane")
                                    : QStringLiteral("amp.kvd - Korvane"))
        << s.what;
  }
  EXPECT_EQ(FieldsIn(path).value(QStringLiteral("VceFullScale")).toString(), QStringLiteral("55"));
  EXPECT_TRUE(asked.empty());
}

// Unsaved changes to a design file: 終了 or closing the window asks, and each answer does what it
// says.
TEST_F(DesignFiles, ExitAsksAboutUnsavedChanges) {
  const struct {
    const char* what;
    SaveChanges answer;
    bool byExit;  // 終了, or the window's close button
    bool closes;
    const char* vccInFile;
  } cases[] = {
      {"保存", SaveChanges::Save, true, true, "35"},
      {"破棄", SaveChanges::Discard, true, true, "30"},
      {"キャンセル", SaveChanges::Cancel, true, false, "30"},
      {"キャンセル on closing", SaveChanges::Cancel, false, false, "30"},
      {"保存 on closing", SaveChanges::Save, false, true, "35"},
  };
  const QString path = PathOf(QStringLiteral("amp.kvd"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(path, DesignJson(QStringLiteral(R"("Vcc": "30")")));
    asked.clear();
    Start();
    OpenByMenu(path);
    Type("Edit13", QStringLiteral("35"));
    answer = c.answer;
    if (c.byExit) {
      Trigger("Exit1");
    } else {
      main().close();
    }
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("amp.kvd")});
    EXPECT_EQ(main().isVisible(), !c.closes);
    EXPECT_EQ(Text("Edit13"), QStringLiteral("35"));
    EXPECT_EQ(FieldsIn(path).value(QStringLiteral("Vcc")).toString(),
              QString::fromLatin1(c.vccInFile));
    windows.reset();
  }
}

TEST_F(DesignFiles, NoQuestionWithoutADesignFile) {
  Start();
  Type("Edit13", QStringLiteral("35"));
  Trigger("Exit1");
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(asked.empty());
  windows.reset();

  // A file that cannot be opened does not put one in use.
  Start();
  const QString path = PathOf(QStringLiteral("bad.kvd"));
  Write(path, "not a design");
  OpenByMenu(path);
  EXPECT_EQ(messages.size(), 1u);
  Type("Edit13", QStringLiteral("35"));
  Trigger("Exit1");
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(asked.empty());
}

TEST_F(DesignFiles, OpeningAnotherAsksFirst) {
  const QString first = PathOf(QStringLiteral("first.kvd"));
  const QString second = PathOf(QStringLiteral("second.kvd"));
  Write(first, DesignJson(QStringLiteral(R"("Vcc": "30")")));
  Write(second, DesignJson(QStringLiteral(R"("Vcc": "40")")));
  Start();
  OpenByMenu(first);
  Type("Edit13", QStringLiteral("35"));

  answer = SaveChanges::Cancel;
  openFolders.clear();
  OpenByMenu(second);
  EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("first.kvd")});
  EXPECT_TRUE(openFolders.empty()) << "no file dialog after キャンセル";
  EXPECT_EQ(Text("Edit13"), QStringLiteral("35"));
  EXPECT_EQ(Caption(), QStringLiteral("first.kvd* - Korvane"));

  answer = SaveChanges::Discard;
  OpenByMenu(second);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(openFolders, std::vector<QString>{dir.path()});  // starts where the design is
  EXPECT_EQ(Text("Edit13"), QStringLiteral("40"));
  EXPECT_EQ(Caption(), QStringLiteral("second.kvd - Korvane"));
  EXPECT_EQ(FieldsIn(first).value(QStringLiteral("Vcc")).toString(), QStringLiteral("30"));

  // Without a file in use, a design typed in the window is not replaced without asking either.
  windows.reset();
  asked.clear();
  Start();
  OpenByMenu(first);
  EXPECT_TRUE(asked.empty()) << "nothing typed yet";
  windows.reset();
  Start();
  Type("Edit13", QStringLiteral("45"));
  answer = SaveChanges::Cancel;
  OpenByMenu(first);
  EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("設計.kvd")});
  EXPECT_EQ(Text("Edit13"), QStringLiteral("45"));
}

TEST_F(DesignFiles, DroppedDesignOpens) {
  const QString path = PathOf(QStringLiteral("dropped.kvd"));
  Write(path, DesignJson(QStringLiteral(R"("Rl1": "4")")));
  const QString other = PathOf(QStringLiteral("notes.txt"));
  Write(other, "8");
  Start();
  bool entered = true;
  Drop(&main(), other, &entered);
  EXPECT_FALSE(entered) << "only design files are taken";
  EXPECT_EQ(Text("Edit4"), QStringLiteral("8"));

  Drop(&main(), path, &entered);
  EXPECT_TRUE(entered);
  EXPECT_EQ(Text("Edit4"), QStringLiteral("4"));
  EXPECT_EQ(Caption(), QStringLiteral("dropped.kvd - Korvane"));

  // On an edit box the design opens too, rather than its name going in as text; with unsaved
  // changes, after the question.
  Type("Edit4", QStringLiteral("6"));
  answer = SaveChanges::Discard;
  Drop(Field("Edit11"), path, &entered);
  EXPECT_TRUE(entered);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(Text("Edit4"), QStringLiteral("4"));
  EXPECT_EQ(Text("Edit11"), QStringLiteral("6"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(DesignFiles, RecentDesignsInTheFileMenu) {
  Start();
  QStringList paths;
  for (const char* name : {"a.kvd", "b&c.kvd", "c.kvd", "d.kvd", "e.kvd", "f.kvd"}) {
    paths << PathOf(QString::fromLatin1(name));
    SaveAs(paths.back());
  }
  // Most recent first, five at most, each path shown whole ('&' kept, not an access key).
  const QStringList menu = FileMenu();
  const QStringList expected = {"&1 " + Shown(paths[5]), "&2 " + Shown(paths[4]),
                                "&3 " + Shown(paths[3]), "&4 " + Shown(paths[2]),
                                "&5 " + Shown(paths[1]).replace("&", "&&")};
  EXPECT_EQ(menu.mid(3, 7), QStringList({"-"}) + expected + QStringList({"-"}));
  EXPECT_EQ(recent, QStringList({paths[5], paths[4], paths[3], paths[2], paths[1]}));

  // Opening one moves it to the top.
  Type("Edit13", QStringLiteral("33"));
  Trigger("Save1");  // so that nothing is asked
  Find<QAction>(main(), "Recent4")->trigger();
  EXPECT_EQ(Caption(), QStringLiteral("c.kvd - Korvane"));
  EXPECT_EQ(Text("Edit13"), QStringLiteral("30"));
  EXPECT_EQ(recent.first(), paths[2]);

  // One that has gone is said, and leaves the list.
  ASSERT_TRUE(QFile::remove(paths[4]));
  FileMenu();
  Find<QAction>(main(), "Recent3")->trigger();  // e.kvd
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(u'\'' + Shown(paths[4]) + QStringLiteral("' を読めません: ")));
  EXPECT_FALSE(recent.contains(paths[4]));
  EXPECT_EQ(Caption(), QStringLiteral("c.kvd - Korvane"));
}

TEST_F(DesignFiles, RecentDesignsAreKeptInTheUsersSettings) {
  Desktop::Restore();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  Desktop::Instance().setRecentDesigns({QStringLiteral("/designs/a.kvd")});
  EXPECT_EQ(Desktop::Instance().recentDesigns(), QStringList({"/designs/a.kvd"}));
  // Paths only, in the settings file named in the help.
  QSettings settings(dir.filePath(QStringLiteral("Korvane/Korvane.conf")), QSettings::IniFormat);
  EXPECT_EQ(settings.allKeys(), QStringList({"RecentDesigns"}));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString());
}

TEST_F(DesignFiles, OpenedAtStartTheFirstChartIsTheFiles) {
  const QString path = PathOf(QStringLiteral("start.kvd"));
  Write(path, DesignJson(QStringLiteral(R"("Rl1": "4", "Vcc": "40")")));
  Start([&path](TForm1& form) { form.Document().OpenAtStart(path); });
  const QImage atStart = ChartOnScreen();
  EXPECT_EQ(Caption(), QStringLiteral("start.kvd - Korvane"));
  EXPECT_TRUE(errors.empty());
  windows.reset();
  Start();
  OpenByMenu(path);
  EXPECT_EQ(atStart, ChartOnScreen());
  windows.reset();

  // A file that cannot be opened is said, and the program starts from the defaults.
  const QString bad = PathOf(QStringLiteral("missing.kvd"));
  Start([&bad](TForm1& form) { EXPECT_FALSE(form.Document().OpenAtStart(bad)); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(u'\'' + Shown(bad) + QStringLiteral("' を読めません: ")));
  EXPECT_EQ(FieldTexts(), kDefaults);
  EXPECT_EQ(Caption(), QStringLiteral("Korvane"));
}

// The analysis window's texts go into the design through its link; without the window, those a
// file carries are kept for the next save, with keys a newer Korvane wrote.
TEST_F(DesignFiles, AnalysisTextsTravelWithTheDesign) {
  const QString path = PathOf(QStringLiteral("analysis.kvd"));
  Write(path, DesignJson(
                  QStringLiteral(R"("Vcc": "30", "Future": "kept")"),
                  QStringLiteral(R"(, "analysis": {"phase_deg": "60", "sb_k": "0.5"}, "x": [1])")));
  Start();
  OpenByMenu(path);
  Type("Edit13", QStringLiteral("35"));
  Trigger("Save1");
  const QJsonObject saved = QJsonDocument::fromJson(Read(path)).object();
  EXPECT_EQ(saved.value("analysis").toObject(),
            QJsonObject({{"phase_deg", "60"}, {"sb_k", "0.5"}}));
  EXPECT_EQ(saved.value("fields").toObject().value("Future"), QJsonValue("kept"));
  EXPECT_EQ(saved.value("fields").toObject().value("Vcc"), QJsonValue("35"));
  EXPECT_EQ(saved.value("x"), QJsonValue(QJsonArray{1}));

  // The window appears: it is given the file's texts, an input the file lacks its default rather
  // than what the window held, and it saves all of its texts.
  AnalysisTexts window;
  window.Set(AnalysisInput::Devices, QStringLiteral("2"));
  DesignDocument& document = main().Document();
  LoadCurveSources curves;
  document.LinkAnalysis(
      {[&window] { return window; }, [&window](const AnalysisTexts& texts) { window = texts; },
       [&curves] { return curves; }, [&curves](const LoadCurveSources& given) { curves = given; }});
  EXPECT_EQ(window.Text(AnalysisInput::PhaseDeg), QStringLiteral("60"));
  EXPECT_EQ(window.Text(AnalysisInput::Devices), QStringLiteral("1"));
  EXPECT_EQ(window.Text(AnalysisInput::SbK), QStringLiteral("0.5"));
  EXPECT_FALSE(main().isWindowModified());

  window.Set(AnalysisInput::SbV1, QStringLiteral("10"));
  document.AnalysisTextsChanged();
  EXPECT_TRUE(main().isWindowModified());
  Trigger("Save1");
  EXPECT_FALSE(main().isWindowModified());
  QJsonObject expected;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    expected.insert(QLatin1String(info.name), QLatin1String(info.defaultText));
  }
  expected.insert("phase_deg", "60");
  expected.insert("sb_v1", "10");
  expected.insert("sb_k", "0.5");
  EXPECT_EQ(QJsonDocument::fromJson(Read(path)).object().value("analysis").toObject(), expected);

  // Opening another design gives the window that design's texts, and the defaults of the rest.
  const QString other = PathOf(QStringLiteral("other.kvd"));
  Write(other, DesignJson(QString(), QStringLiteral(R"(, "analysis": {"n": "3"})")));
  OpenByMenu(other);
  EXPECT_EQ(window.Text(AnalysisInput::Devices), QStringLiteral("3"));
  EXPECT_EQ(window.Text(AnalysisInput::SbV1), QString());  // not in the file
  EXPECT_EQ(window.Text(AnalysisInput::PhaseDeg), QStringLiteral("45"));

  // A load's curve belongs to the design too: a change marks it, a save keeps it, and opening a
  // design without curves takes them away.
  const QString model = QStringLiteral("Re=6, fs=40, Qms=3, Qes=0.5");
  curves[1] = LoadCurveSource::FromModel(model);
  document.AnalysisTextsChanged();
  EXPECT_TRUE(main().isWindowModified());
  Trigger("Save1");
  EXPECT_FALSE(main().isWindowModified());
  const QJsonArray kept = QJsonDocument::fromJson(Read(other))
                              .object()
                              .value("analysis")
                              .toObject()
                              .value("load_curves")
                              .toArray();
  ASSERT_EQ(kept.size(), 3);
  EXPECT_EQ(kept[1].toObject().value("model"), QJsonValue(model));
  OpenByMenu(path);
  EXPECT_FALSE(curves[1]);
  OpenByMenu(other);
  ASSERT_TRUE(curves[1]);
  EXPECT_EQ(curves[1]->model, model);
}

// A design written before the worst-case inputs existed, with the derating k of 0 it then
// started from: the window shows the new inputs' defaults beside the file's own texts, reads them
// all, and counts nothing as changed. What is typed or ticked into the new inputs is saved under
// their keys and comes back.
TEST_F(DesignFiles, OlderAnalysisBlockAndTheNewInputsRoundTrip) {
  const QString path = PathOf(QStringLiteral("older.kvd"));
  Write(path, DesignJson(QString(), QStringLiteral(R"(, "analysis": {"phase_deg": "30", "n": "2",
      "sb_v1": "", "sb_i1": "", "sb_v2": "", "sb_i2": "", "sb_k": "0"})")));
  Start();
  OpenByMenu(path);
  Trigger("N3");
  auto* window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  const AnalysisTexts shown = window->Texts();
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    const char* expected = info.input == AnalysisInput::PhaseDeg  ? "30"
                           : info.input == AnalysisInput::Devices ? "2"
                           : info.input == AnalysisInput::SbK     ? "0"
                                                                  : info.defaultText;
    EXPECT_EQ(shown.Text(info.input), QLatin1String(expected)) << info.name;
  }
  EXPECT_EQ(Find<QLineEdit>(*window, "SbKEdit")->text(), QStringLiteral("0"));
  EXPECT_EQ(Find<QLineEdit>(*window, "EmitterReEdit")->text(), QStringLiteral("0.22"));
  EXPECT_FALSE(Find<QCheckBox>(*window, "RegulatedCheck")->isChecked());
  EXPECT_EQ(Find<QLabel>(*window, "StatusLine")->text(), QString());
  EXPECT_FALSE(main().isWindowModified());

  const struct {
    const char* field;
    const char* key;
    const char* text;
  } typed[] = {
      {"MainsTolEdit", "mains_tol_pct", "15"},
      {"EmitterReEdit", "re", "0.33"},
      {"IqEdit", "iq", "0.05"},
      {"DvbeEdit", "dvbe_mv", "12"},
      {"OverdriveEdit", "overdrive_db", "6"},
      {"RthCsEdit", "rth_cs", "0.4"},
      {"RthSaEdit", "rth_sa", "0.8"},
      {"ChannelsEdit", "channels", "2"},
      {"TjDesignEdit", "tj_design", "140"},
      {"SbKEdit", "sb_k", ""},
  };
  for (const auto& t : typed) {
    auto* edit = Find<QLineEdit>(*window, t.field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromLatin1(t.text));
  }
  auto* regulated = Find<QCheckBox>(*window, "RegulatedCheck");
  QTest::mouseClick(regulated, Qt::LeftButton, {}, QPoint(8, regulated->height() / 2));
  EXPECT_TRUE(regulated->isChecked());
  EXPECT_TRUE(main().isWindowModified());
  EXPECT_EQ(Find<QLabel>(*window, "StatusLine")->text(), QString());
  Trigger("Save1");
  EXPECT_FALSE(main().isWindowModified());

  const QJsonObject saved =
      QJsonDocument::fromJson(Read(path)).object().value("analysis").toObject();
  EXPECT_EQ(saved.size(), qsizetype(kAnalysisInputCount));
  for (const auto& t : typed) EXPECT_EQ(saved.value(t.key), QJsonValue(t.text)) << t.key;
  EXPECT_EQ(saved.value("regulated"), QJsonValue("1"));

  // Another design, then this one again: every text is back, the box ticked again.
  const QString other = PathOf(QStringLiteral("other.kvd"));
  Write(other, DesignJson(QString(), QStringLiteral(R"(, "analysis": {})")));
  OpenByMenu(other);
  EXPECT_FALSE(regulated->isChecked());
  EXPECT_EQ(Find<QLineEdit>(*window, "EmitterReEdit")->text(), QStringLiteral("0.22"));
  OpenByMenu(path);
  for (const auto& t : typed) {
    EXPECT_EQ(Find<QLineEdit>(*window, t.field)->text(), QString::fromLatin1(t.text)) << t.field;
  }
  EXPECT_TRUE(regulated->isChecked());
  EXPECT_FALSE(main().isWindowModified());
  EXPECT_TRUE(messages.empty());
}

// A regulated-supply flag a file holds in another form than 0 or 1 is refused as the command line
// refuses it, and kept, not lost, until the box is clicked.
TEST_F(DesignFiles, RegulatedFlagInAnotherFormIsRefusedAndKept) {
  const QString path = PathOf(QStringLiteral("flag.kvd"));
  Write(path, DesignJson(QString(), QStringLiteral(R"(, "analysis": {"regulated": "yes"})")));
  Start();
  OpenByMenu(path);
  EXPECT_TRUE(messages.empty());  // no decimal separator to blame
  Trigger("N3");
  auto* window = main().findChild<AnalysisWindow*>(QStringLiteral("AnalysisWindow"));
  ASSERT_NE(window, nullptr);
  auto* regulated = Find<QCheckBox>(*window, "RegulatedCheck");
  EXPECT_FALSE(regulated->isChecked());
  EXPECT_EQ(Find<QLabel>(*window, "StatusLine")->text(),
            QStringLiteral("安定化電源は 0 (なし) か 1 (あり) で指定してください"));
  EXPECT_EQ(Find<QLabel>(*window, "StatusField")->text(), QStringLiteral("入力欄: 安定化電源"));
  EXPECT_TRUE(regulated->property("invalid").toBool());
  EXPECT_EQ(window->Texts().Text(AnalysisInput::Regulated), QStringLiteral("yes"));
  EXPECT_FALSE(main().isWindowModified());

  QTest::mouseClick(regulated, Qt::LeftButton, {}, QPoint(8, regulated->height() / 2));
  EXPECT_TRUE(regulated->isChecked());
  EXPECT_EQ(window->Texts().Text(AnalysisInput::Regulated), QStringLiteral("1"));
  EXPECT_EQ(Find<QLabel>(*window, "StatusLine")->text(), QString());
  EXPECT_FALSE(regulated->property("invalid").toBool());
  EXPECT_TRUE(main().isWindowModified());
}

// The real analysis window, opened from its menu, takes a design's texts, marks its edits as
// unsaved changes and saves them with the design.
TEST_F(DesignFiles, AnalysisWindowTextsGoWithTheDesign) {
  const QString path = PathOf(QStringLiteral("window.kvd"));
  Write(path, DesignJson(QString(), QStringLiteral(R"(, "analysis": {"phase_deg": "60"})")));
  Start();
  OpenByMenu(path);
  Trigger("N3");
  auto* phase = main().findChild<QLineEdit*>(QStringLiteral("PhaseEdit"));
  ASSERT_NE(phase, nullptr);
  EXPECT_EQ(phase->text(), QStringLiteral("60"));
  EXPECT_FALSE(main().isWindowModified());
  phase->setFocus();
  phase->selectAll();
  QTest::keyClicks(phase, QStringLiteral("30"));
  EXPECT_TRUE(main().isWindowModified());
  Trigger("Save1");
  EXPECT_FALSE(main().isWindowModified());
  EXPECT_EQ(
      QJsonDocument::fromJson(Read(path)).object().value("analysis").toObject().value("phase_deg"),
      QJsonValue("30"));
}

// 画像として保存: the chart as shown, PNG pixel for pixel, SVG the same drawing as vectors.
TEST_F(DesignFiles, ChartSavedAsImage) {
  Start();
  Type("Edit12", QStringLiteral("4"));
  Type("Edit15", QStringLiteral("bad"));
  Click("Button1");  // fails at the load lines: the chart shown has none
  const QImage shown = ChartOnScreen();

  const QString png = PathOf(QStringLiteral("chart.png"));
  savePath = png;
  Trigger("SaveImage1");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(saveFilters.back(), QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
  EXPECT_EQ(QImage(png).convertToFormat(shown.format()), shown);

  const QString svg = PathOf(QStringLiteral("chart.svg"));
  savePath = svg;
  Trigger("SaveImage1");
  EXPECT_TRUE(messages.empty());
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 305, 265));
  QImage drawn(shown.size(), shown.format());
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    renderer.render(&painter);
  }
  // The renderer smooths edges, so the comparison is by ink: every pixel the bitmap draws is drawn,
  // in its own colour, and the drawing adds little beside (the smoothed edges, the glyphs' shapes).
  int ink = 0, drawnToo = 0, sameHue = 0, dark = 0, darkOnInk = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor bitmap = shown.pixelColor(x, y);
      const QColor vector = drawn.pixelColor(x, y);
      const bool inked = bitmap != Qt::white;
      ink += inked;
      drawnToo += inked && vector != Qt::white;
      sameHue += inked && bitmap.hue() == vector.hue();
      dark += vector.lightness() < 200;
      darkOnInk += vector.lightness() < 200 && inked;
    }
  }
  EXPECT_GT(ink, 2000);
  EXPECT_EQ(drawnToo, ink);
  EXPECT_GT(sameHue, ink * 99 / 100);
  EXPECT_GT(darkOnInk, dark * 95 / 100);
  // The curves are there and the load lines are not, as on the screen.
  EXPECT_EQ(drawn.pixelColor(84, 187).hue(), colors::kBlue.hue());
  EXPECT_EQ(drawn.pixelColor(73, 217).hue(), colors::kRed.hue());
  EXPECT_EQ(drawn.pixelColor(84, 240), QColor(Qt::white));

  // A name of neither kind, and a folder that does not exist: said, nothing written.
  for (const QString& path :
       {PathOf(QStringLiteral("chart.jpg")), PathOf(QStringLiteral("gone/chart.png"))}) {
    messages.clear();
    savePath = path;
    Trigger("SaveImage1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].startsWith(u'\'' + Shown(path) + QStringLiteral("' を保存できません: ")));
    EXPECT_FALSE(QFileInfo::exists(path));
  }
}

}  // namespace
}  // namespace korvane
