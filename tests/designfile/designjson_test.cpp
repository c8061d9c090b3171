// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A design's texts to JSON and back: the documented layout, exact round trips of any text, the
// keys a newer version may add, and every kind of bad file.

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <utility>

#include "designfile/design.h"
#include "designfile/designfile.h"
#include "tests/designfile/designfixture.h"
#include "tests/support/scopedlanguage.h"

namespace korvane {
namespace {

using testing::FileWith;
using testing::Opened;
using testing::Refused;
using testing::ScopedLocale;

// The defaults and the analysis window's starting inputs, written out by hand as the format's
// description shows them.
constexpr const char kDefaultDesignFile[] = R"({
  "format": "korvane-design",
  "version": 1,
  "fields": {
    "Pc25": "150",
    "RthJC": "1",
    "IcMax": "40",
    "Vceo": "100",
    "Vsat": "2",
    "RthCA": "0.3",
    "TempLimit": "90",
    "Rl1": "8",
    "Rl2": "6",
    "Rl3": "0",
    "Vcc": "30",
    "SupplyRo": "1",
    "VceFullScale": "50",
    "IcFullScale": "50"
  },
  "analysis": {
    "phase_deg": "45",
    "n": "1",
    "sb_v1": "",
    "sb_i1": "",
    "sb_v2": "",
    "sb_i2": "",
    "sb_k": "",
    "mains_tol_pct": "10",
    "regulated": "0",
    "re": "0.22",
    "iq": "0.1",
    "dvbe_mv": "0",
    "overdrive_db": "0",
    "rth_cs": "",
    "rth_sa": "",
    "channels": "1",
    "tj_design": "",
    "zth_points": "",
    "zth_foster": "",
    "freq_hz": "20",
    "ilim": "",
    "t_limit_ms": ""
  }
}
)";

Design DefaultDesign() {
  Design design = Design::FromParams(TextDesignParams());
  const AnalysisTexts starting;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    design.SetAnalysis(info.input, starting.Text(info.input));
  }
  return design;
}

TEST(DesignToJson, WritesTheDocumentedLayout) {
  EXPECT_EQ(DesignToJson(DefaultDesign()), QByteArray(kDefaultDesignFile));
  const Design read = Opened(DesignFromJson(kDefaultDesignFile));
  EXPECT_EQ(read, DefaultDesign());
}

TEST(DesignToJson, LeavesOutWhatTheDesignDoesNotHave) {
  Design design;
  design.SetField(DesignInput::Vcc, QStringLiteral("42"));
  EXPECT_EQ(DesignToJson(design), QByteArray(R"({
  "format": "korvane-design",
  "version": 1,
  "fields": {
    "Vcc": "42"
  }
}
)"));
  EXPECT_EQ(DesignToJson(Design()).count("\"fields\": {}"), 1);
}

TEST(DesignToJson, EscapesWhatJsonCannotCarryAsIs) {
  Design design;
  // quote, backslash, newline, tab, U+0001, U+007F, then half a surrogate pair and a whole one
  design.SetField(DesignInput::Pc25, QStringLiteral("a\"b\\c\nd\te\u0001f\u007F") + QChar(0xD800) +
                                         u'g' + QStringLiteral("\U0001F50A"));
  const QByteArray json = DesignToJson(design);
  EXPECT_TRUE(json.contains(R"("Pc25": "a\"b\\c\nd\te\u0001f)"
                            "\x7F"
                            R"(\ud800g)"
                            "\xF0\x9F\x94\x8A\""))
      << json.constData();
  EXPECT_EQ(Opened(DesignFromJson(json)), design);
}

// Odd texts a user may leave in a field: each one reopens character for character.
QList<QString> OddTexts() {
  return {
      QString(),
      QStringLiteral("   "),
      QStringLiteral(" 150 "),
      QStringLiteral("0,3"),
      QStringLiteral("1.5e-3"),
      QStringLiteral("abc"),
      QStringLiteral("１５０ Ω ℃ µ"),
      QStringLiteral("\U0001F50A\U0001F50A"),
      QStringLiteral("%1 %2 '%3'"),
      QStringLiteral("\"quoted\" \\back\\slash/"),
      QStringLiteral("tab\there\r\nline"),
      QString(QChar(0)) + u'8',
      QString(QChar(0xDC00)) + QChar(0xD800),          // two surrogate halves in the wrong order
      QString(QChar(0xFEFF)) + QStringLiteral("150"),  // a zero-width no-break space pasted first
      QString(32767, u'9'),                            // a field edit's longest text
      QString(20000, QChar(0x6E2C)),                   // three bytes each in UTF-8
  };
}

TEST(DesignFromJson, RoundTripKeepsEveryTextExactly) {
  const QList<QString> texts = OddTexts();
  for (qsizetype k = 0; k < texts.size(); ++k) {
    Design design;
    // Every input gets an odd text, a different one for each, so a swap of two inputs shows.
    for (const DesignInputInfo& info : kDesignInputs) {
      design.SetField(info.input, texts[(k + qsizetype(info.input)) % texts.size()]);
    }
    for (const AnalysisInputInfo& info : kAnalysisInputs) {
      design.SetAnalysis(info.input, texts[(k + 3 + qsizetype(info.input)) % texts.size()]);
    }
    const QByteArray json = DesignToJson(design);
    const Design read = Opened(DesignFromJson(json));
    for (const DesignInputInfo& info : kDesignInputs) {
      EXPECT_EQ(read.Field(info.input), design.Field(info.input)) << k << " " << info.name;
    }
    EXPECT_EQ(read, design) << k;
    EXPECT_EQ(DesignToJson(read), json) << k;
    EXPECT_TRUE(QByteArrayView(json).isValidUtf8()) << k;
  }
}

TEST(DesignFromJson, MissingInputsAreReportedAndTakeTheirDefaults) {
  const Design design = Opened(DesignFromJson(FileWith(R"("fields": {"Pc25": "200"})")));
  EXPECT_EQ(design.Field(DesignInput::Pc25), QStringLiteral("200"));
  EXPECT_EQ(design.Field(DesignInput::RthCA), std::nullopt);
  EXPECT_FALSE(design.HasAnalysis());
  EXPECT_EQ(design.Analysis(AnalysisInput::PhaseDeg), std::nullopt);

  TextDesignParams params;
  params.Set(DesignInput::RthCA, QStringLiteral("typed before opening"));
  design.CopyFieldsTo(params);
  EXPECT_EQ(params.Text(DesignInput::Pc25), QStringLiteral("200"));
  EXPECT_EQ(params.Text(DesignInput::RthCA), QStringLiteral("0.3"));
  {
    // The default in the user's own notation, so that it reads.
    ScopedLocale comma(ScopedLocale::Comma());
    EXPECT_EQ(design.FieldOrDefault(DesignInput::RthCA), QStringLiteral("0,3"));
  }

  // No fields at all is a design of defaults; an empty analysis block still is one.
  const Design bare = Opened(DesignFromJson(FileWith(R"("analysis": {})")));
  for (const DesignInputInfo& info : kDesignInputs) {
    EXPECT_EQ(bare.Field(info.input), std::nullopt) << info.name;
  }
  EXPECT_TRUE(bare.HasAnalysis());
  EXPECT_EQ(Opened(DesignFromJson(DesignToJson(bare))), bare);
}

TEST(DesignFromJson, KeepsUnknownKeysAndWritesThemBack) {
  // What a newer version might add: a top-level block, a field, an analysis input, in any type.
  const QByteArray newer = FileWith(R"(
      "zeta": {"nested": [1, 2.5, -0.125, true, null, "x", {"deep": []}], "empty": {}},
      "author": "山田",
      "big": 9007199254740993,
      "tiny": 1e-300,
      ")"
                                    "\xEF\xBB\xBF"
                                    R"(mark": [")"
                                    "\xEF\xBB\xBF"
                                    R"(text"],
      "fields": {"Pc25": "150", "Pc100": "60", "Notes": ["a", "b"]},
      "analysis": {"n": "2", "emitter_re": 0.22})");
  const Design design = Opened(DesignFromJson(newer));
  EXPECT_EQ(design.Field(DesignInput::Pc25), QStringLiteral("150"));
  EXPECT_EQ(design.Analysis(AnalysisInput::Devices), QStringLiteral("2"));
  const QJsonObject& top = design.UnknownKeys(DesignSection::Top);
  // Qt's reader drops a U+FEFF that starts a text when it comes as UTF-8.
  EXPECT_EQ(top.keys(), (QStringList{"author", "big", "mark", "tiny", "zeta"}));
  EXPECT_EQ(top.value("big").toInteger(), 9007199254740993);  // beyond a double's 53 bits
  EXPECT_EQ(design.UnknownKeys(DesignSection::Fields).keys(), (QStringList{"Notes", "Pc100"}));
  EXPECT_EQ(design.UnknownKeys(DesignSection::Analysis).value("emitter_re").toDouble(), 0.22);

  const QByteArray saved = DesignToJson(design);
  const Design again = Opened(DesignFromJson(saved));
  EXPECT_EQ(again, design);
  EXPECT_EQ(again.UnknownKeys(DesignSection::Top).value("big").toInteger(), 9007199254740993);
  EXPECT_EQ(again.UnknownKeys(DesignSection::Top).value("tiny").toDouble(), 1e-300);
  // The known keys first, in their order; what this version does not know after them.
  EXPECT_LT(saved.indexOf("\"version\""), saved.indexOf("\"fields\""));
  EXPECT_LT(saved.indexOf("\"Pc25\""), saved.indexOf("\"Notes\""));
  EXPECT_LT(saved.indexOf("\"analysis\""), saved.indexOf("\"author\""));
}

TEST(Design, UnknownKeysNeverShadowKnownOnes) {
  Design design;
  design.SetField(DesignInput::Vcc, QStringLiteral("30"));
  design.SetUnknownKeys(DesignSection::Top,
                        {{"format", "other"}, {"version", 9}, {"fields", QJsonObject()}, {"x", 1}});
  design.SetUnknownKeys(DesignSection::Fields, {{"Vcc", "99"}, {"Pc100", "1"}});
  EXPECT_EQ(design.UnknownKeys(DesignSection::Top).keys(), QStringList{"x"});
  EXPECT_EQ(design.UnknownKeys(DesignSection::Fields).keys(), QStringList{"Pc100"});
  const QByteArray json = DesignToJson(design);
  EXPECT_EQ(json.count("\"Vcc\""), 1);
  EXPECT_EQ(json.count("\"version\""), 1);
  EXPECT_EQ(Opened(DesignFromJson(json)).Field(DesignInput::Vcc), QStringLiteral("30"));

  // Unknown analysis keys belong to the analysis block, and go with it.
  design.SetUnknownKeys(DesignSection::Analysis, {{"emitter_re", "0.22"}});
  EXPECT_TRUE(design.HasAnalysis());
  design.SetHasAnalysis(false);
  EXPECT_TRUE(design.UnknownKeys(DesignSection::Analysis).isEmpty());
  EXPECT_FALSE(DesignToJson(design).contains("analysis"));
}

struct BadFile {
  const char* what;
  QByteArray bytes;
  DesignFileProblem problem;
  QString detail;
};

QByteArray Repeated(char c, qsizetype n) {
  return QByteArray(n, c);
}

TEST(DesignFromJson, RefusesEveryKindOfBadFile) {
  const QByteArray valid = DesignToJson(DefaultDesign());
  const QByteArray garbage = FileWith("") + " x";
  const BadFile cases[] = {
      {"empty", "", DesignFileProblem::Empty, {}},
      {"blanks", " \r\n\t ", DesignFileProblem::Empty, {}},
      {"only a byte order mark", "\xEF\xBB\xBF\n", DesignFileProblem::Empty, {}},
      {"prose", "Pc25 = 150", DesignFileProblem::NotJson, "1"},
      {"a word", "hello", DesignFileProblem::NotJson, "1"},
      {"text after the object", garbage, DesignFileProblem::NotJson,
       QString::number(garbage.indexOf('x') + 1)},
      {"a missing comma", R"({"format": "korvane-design" "version": 1})",
       DesignFileProblem::NotJson, "29"},  // the quote before version
      {"cut inside the header", valid.left(20), DesignFileProblem::Truncated, {}},
      {"cut inside a text", valid.left(valid.indexOf("150") + 2), DesignFileProblem::Truncated, {}},
      {"cut before the last brace", valid.left(valid.size() - 2), DesignFileProblem::Truncated, {}},
      {"cut in a word", FileWith(R"("x": [tr)").chopped(1), DesignFileProblem::Truncated, {}},
      {"cut in a number", FileWith(R"("x": 1e)").chopped(1), DesignFileProblem::Truncated, {}},
      {"over 1 MiB",
       FileWith("") + Repeated(' ', kMaxDesignFileBytes),
       DesignFileProblem::TooLarge,
       {}},
      {"a list", "[1, 2]", DesignFileProblem::NotADesign, {}},
      {"no format", R"({"version": 1, "fields": {}})", DesignFileProblem::NotADesign, {}},
      {"another format", R"({"format": "kicad", "version": 1})", DesignFileProblem::NotADesign, {}},
      {"format in another case",
       R"({"format": "Korvane-Design", "version": 1})",
       DesignFileProblem::NotADesign,
       {}},
      {"format as a number", R"({"format": 1, "version": 1})", DesignFileProblem::NotADesign, {}},
      {"no version", R"({"format": "korvane-design"})", DesignFileProblem::NoVersion, {}},
      {"version as text",
       R"({"format": "korvane-design", "version": "1"})",
       DesignFileProblem::BadVersion,
       {}},
      {"version 0",
       R"({"format": "korvane-design", "version": 0})",
       DesignFileProblem::BadVersion,
       {}},
      {"version -1",
       R"({"format": "korvane-design", "version": -1})",
       DesignFileProblem::BadVersion,
       {}},
      {"version 1.5",
       R"({"format": "korvane-design", "version": 1.5})",
       DesignFileProblem::BadVersion,
       {}},
      {"version null",
       R"({"format": "korvane-design", "version": null})",
       DesignFileProblem::BadVersion,
       {}},
      {"version 2", R"({"format": "korvane-design", "version": 2, "fields": []})",
       DesignFileProblem::NewerVersion, "2"},
      {"version 1e300", R"({"format": "korvane-design", "version": 1e300})",
       DesignFileProblem::NewerVersion, "1e+300"},
      {"fields as a list", FileWith(R"("fields": ["150"])"), DesignFileProblem::NotAnObject,
       "fields"},
      {"fields as null", FileWith(R"("fields": null)"), DesignFileProblem::NotAnObject, "fields"},
      {"analysis as text", FileWith(R"("analysis": "45")"), DesignFileProblem::NotAnObject,
       "analysis"},
      {"a number for a text", FileWith(R"("fields": {"Pc25": 150})"), DesignFileProblem::NotAText,
       "fields.Pc25"},
      {"null for a text", FileWith(R"("fields": {"Rl1": "8", "Vcc": null})"),
       DesignFileProblem::NotAText, "fields.Vcc"},
      {"a list for a text", FileWith(R"("fields": {"IcFullScale": ["50"]})"),
       DesignFileProblem::NotAText, "fields.IcFullScale"},
      {"an analysis number", FileWith(R"("analysis": {"phase_deg": "45", "n": 1})"),
       DesignFileProblem::NotAText, "analysis.n"},
      {"a boolean in analysis", FileWith(R"("analysis": {"sb_k": false})"),
       DesignFileProblem::NotAText, "analysis.sb_k"},
      {"Latin-1", FileWith("\"fields\": {\"Pc25\": \"150\xB5\"}"), DesignFileProblem::NotUtf8, {}},
      {"overlong slash", FileWith("\"x\xC0\xAF\": 1"), DesignFileProblem::NotUtf8, {}},
      {"encoded surrogate",
       FileWith("\"fields\": {\"Vcc\": \"\xED\xA0\x80\"}"),
       DesignFileProblem::NotUtf8,
       {}},
      {"past U+10FFFF", FileWith("\"x\": \"\xF4\x90\x80\x80\""), DesignFileProblem::NotUtf8, {}},
      {"cut character", FileWith("\"x\": \"\xE6\xB8\""), DesignFileProblem::NotUtf8, {}},
      {"UTF-16", QByteArray("\xFF\xFE{\0}\0", 6), DesignFileProblem::NotUtf8, {}},
  };
  for (const BadFile& c : cases) {
    const DesignFileError error = Refused(DesignFromJson(c.bytes, QStringLiteral("d.kvd")));
    EXPECT_EQ(error.problem, c.problem) << c.what << ": " << error.Message().toStdString();
    EXPECT_EQ(error.detail, c.detail) << c.what;
    EXPECT_EQ(error.file, QStringLiteral("d.kvd")) << c.what;
  }
}

TEST(DesignFromJson, AcceptsWhatALenientEditorLeaves) {
  const Design expected = Opened(DesignFromJson(FileWith(R"("fields": {"Vcc": "30"})")));
  const QByteArray variants[] = {
      // a byte order mark, as some Windows editors write
      "\xEF\xBB\xBF" + FileWith(R"("fields": {"Vcc": "30"})"),
      // keys in another order, the version written 1.0, blanks around
      "\r\n\t"
      R"({"fields": {"Vcc": "30"}, "version": 1.0, "format": "korvane-design"})"
      "\n\n",
      // exactly as large as allowed
      FileWith(R"("fields": {"Vcc": "30"})") +
          Repeated(' ', kMaxDesignFileBytes - FileWith(R"("fields": {"Vcc": "30"})").size()),
  };
  for (const QByteArray& bytes : variants) {
    EXPECT_EQ(Opened(DesignFromJson(bytes)), expected) << bytes.left(80).constData();
  }
}

TEST(DesignFromJson, EveryCutOfAFileIsTruncated) {
  Design design = DefaultDesign();
  design.SetField(DesignInput::Pc25, QStringLiteral("１５０\"\\\n") + QChar(0xD800));
  design.SetUnknownKeys(DesignSection::Top,
                        {{"x", QJsonArray{true, false, QJsonValue(), -1.5e3, QJsonObject()}}});
  const QByteArray json = DesignToJson(design);
  for (qsizetype n = 1; n < json.size() - 1; ++n) {
    const QByteArray cut = json.left(n);
    // A cut through a character is not UTF-8; that is the first thing said about the file.
    const DesignFileProblem expected = QByteArrayView(cut).isValidUtf8()
                                           ? DesignFileProblem::Truncated
                                           : DesignFileProblem::NotUtf8;
    EXPECT_EQ(Refused(DesignFromJson(cut)).problem, expected) << cut.right(20).constData();
  }
}

TEST(DesignFileError, MessagesNameTheFileAndWhatIsWrong) {
  // What each problem says after the file's name, written out by hand, with the same detail given
  // to every problem: only those that word a detail show it.
  const std::pair<DesignFileProblem, const char*> wordings[] = {
      {DesignFileProblem::CannotRead, "を読めません: fields.Pc25"},
      {DesignFileProblem::NotAFile, "はファイルではありません"},
      {DesignFileProblem::TooLarge, "は大きすぎます (設計ファイルは 1 MiB まで)"},
      {DesignFileProblem::NotUtf8, "は UTF-8 のテキストではありません"},
      {DesignFileProblem::Empty, "は空です"},
      {DesignFileProblem::Truncated, "は途中で切れています"},
      {DesignFileProblem::NotJson, "は JSON として読めません (fields.Pc25 バイト目付近)"},
      {DesignFileProblem::NotADesign, "は Korvane の設計ファイルではありません"},
      {DesignFileProblem::NoVersion, "に version がありません"},
      {DesignFileProblem::BadVersion, "の version が 1 以上の整数ではありません"},
      {DesignFileProblem::NewerVersion,
       "は新しい版 (version fields.Pc25) の設計ファイルです。"
       "この Korvane が読めるのは version 1 までです"},
      {DesignFileProblem::NotAnObject,
       "の fields.Pc25 が { } で囲まれたオブジェクトではありません"},
      {DesignFileProblem::NotAText, "の fields.Pc25 が文字列ではありません"},
      {DesignFileProblem::CannotSave, "を保存できません: fields.Pc25"},
      {DesignFileProblem::TooLargeToSave, "を保存できません: 設計ファイルは 1 MiB までです"},
  };
  // A name with what QString::arg would take for its own markers.
  const QString file = QStringLiteral("/home/u/100%1 %2 設計.kvd");
  const QString detail = QStringLiteral("fields.Pc25");
  for (const auto& [problem, wording] : wordings) {
    const QString rest = QString::fromUtf8(wording);
    // The quoted name is set off by a blank; the plain word, used while only the bytes are
    // known, is not.
    EXPECT_EQ((DesignFileError{problem, detail, file}.Message()),
              u'\'' + file + QStringLiteral("' ") + rest);
    EXPECT_EQ((DesignFileError{problem, detail, {}}.Message()),
              QStringLiteral("設計ファイル") + rest);
  }
  // In the program's own voice, as the conversion error is.
  EXPECT_EQ((DesignFileError{DesignFileProblem::NotAText, "fields.Vcc", "a.kvd"}.Message()),
            QStringLiteral("'a.kvd' の fields.Vcc が文字列ではありません"));
  EXPECT_EQ((DesignFileError{DesignFileProblem::Truncated, {}, {}}.Message()),
            QStringLiteral("設計ファイルは途中で切れています"));
}

// In English the file's name and the plain words open a sentence or sit inside one alike.
TEST(DesignFileErrors, WordedInEnglishWhenChosen) {
  const ScopedEnglish english;
  const struct {
    DesignFileError error;
    const char* message;
  } cases[] = {
      {{DesignFileProblem::NotAText, "fields.Vcc", "a.kvd"},
       "In 'a.kvd', fields.Vcc is not a string"},
      {{DesignFileProblem::NotAText, "fields.Vcc", {}},
       "In the design file, fields.Vcc is not a string"},
      {{DesignFileProblem::Truncated, {}, {}}, "The design file is cut off partway"},
      {{DesignFileProblem::Truncated, {}, "/d/100%1 amp.kvd"},
       "'/d/100%1 amp.kvd' is cut off partway"},
      {{DesignFileProblem::CannotRead, "No such file or directory", "b.kvd"},
       "Cannot read 'b.kvd': No such file or directory"},
      {{DesignFileProblem::NewerVersion, "2", "c.kvd"},
       "'c.kvd' is a design file of a newer version (version 2). This Korvane reads up to "
       "version 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.Message(), QString::fromUtf8(c.message));
}

struct UnparsedCase {
  bool comma;
  QList<DesignInput> fields;
  QList<AnalysisInput> analysis;
};

TEST(TextsThatDoNotParse, NamesTheTextsTheUsersSeparatorNoLongerReads) {
  Design design;
  design.SetField(DesignInput::RthCA, QStringLiteral("0,3"));  // written with the comma
  design.SetField(DesignInput::Vsat, QStringLiteral("1.5"));   // written with the point
  design.SetField(DesignInput::Vcc, QStringLiteral("30"));     // reads either way
  design.SetField(DesignInput::Rl3, QStringLiteral("abc"));    // left invalid by the user
  design.SetField(DesignInput::Rl2, QString());                // an empty field never reads
  design.SetAnalysis(AnalysisInput::PhaseDeg, QStringLiteral("37,5"));
  design.SetAnalysis(AnalysisInput::SbV1, QString());  // no second-breakdown line: allowed
  design.SetAnalysis(AnalysisInput::SbI1, QStringLiteral("2.5"));
  design.SetAnalysis(AnalysisInput::SbK, QString());          // empty: the usual derating
  design.SetAnalysis(AnalysisInput::MainsTolPct, QString());  // no meaning empty: must read
  design.SetAnalysis(AnalysisInput::Regulated, QStringLiteral("yes"));  // a flag, not a number
  design.SetAnalysis(AnalysisInput::EmitterRe, QStringLiteral("0,22"));
  // Lists of pairs: each must read as pairs of numbers, which a list written with the other
  // separator does not (its commas cut it into pieces).
  design.SetAnalysis(AnalysisInput::ZthPoints, QStringLiteral("0.001:0.1, 0.01:0.3, 1:1"));
  design.SetAnalysis(AnalysisInput::ZthFoster, QStringLiteral("0,5:0,01; 0,5:0,1"));
  const UnparsedCase cases[] = {
      {false,
       {DesignInput::RthCA, DesignInput::Rl2, DesignInput::Rl3},
       {AnalysisInput::PhaseDeg, AnalysisInput::MainsTolPct, AnalysisInput::EmitterRe,
        AnalysisInput::ZthFoster}},
      {true,
       {DesignInput::Vsat, DesignInput::Rl2, DesignInput::Rl3},
       {AnalysisInput::SbI1, AnalysisInput::MainsTolPct, AnalysisInput::ZthPoints}},
  };
  for (const UnparsedCase& c : cases) {
    ScopedLocale locale(c.comma ? ScopedLocale::Comma() : QLocale::c());
    const UnparsedTexts unparsed = TextsThatDoNotParse(design);
    EXPECT_EQ(unparsed.fields, c.fields) << c.comma;
    EXPECT_EQ(unparsed.analysis, c.analysis) << c.comma;
    EXPECT_FALSE(unparsed.IsEmpty());
  }
  // Missing inputs take defaults in the user's notation: nothing to report.
  ScopedLocale comma(ScopedLocale::Comma());
  EXPECT_TRUE(TextsThatDoNotParse(Design()).IsEmpty());
  EXPECT_TRUE(TextsThatDoNotParse(Design::FromParams(TextDesignParams())).IsEmpty());
}

}  // namespace
}  // namespace korvane
