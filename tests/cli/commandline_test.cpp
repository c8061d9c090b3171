// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <map>

#include "analysis/analysisinputs.h"
#include "analysis/loadanalysis.h"
#include "app/document/designdocument.h"
#include "cli/commandline.h"
#include "core/designparams.h"
#include "speaker/thielesmall.h"
#include "tests/app/windowsfixture.h"
#include "translations/language.h"

namespace korvane {
namespace {

TEST(CommandLine, ReadsWhatItIsAskedFor) {
  const struct {
    QStringList arguments;  // after the program's name
    RunMode mode;
    const char* designFile;
    const char* output;
    bool json;
  } lines[] = {
      {{}, RunMode::Windows, "", "", false},
      {{"amp.kvd"}, RunMode::Windows, "amp.kvd", "", false},
      // Qt's own options and their values are the application's, not a design file.
      {{"-platform", "offscreen", "-style", "fusion", "amp.kvd"},
       RunMode::Windows,
       "amp.kvd",
       "",
       false},
      {{"--help"}, RunMode::Help, "", "", false},
      {{"-h", "amp.kvd"}, RunMode::Help, "", "", false},
      {{"--version"}, RunMode::Version, "", "", false},
      {{"-v"}, RunMode::Version, "", "", false},
      {{"--export-chart", "out.png", "amp.kvd"}, RunMode::ExportChart, "amp.kvd", "out.png", false},
      {{"--export-chart=chart.SVG"}, RunMode::ExportChart, "", "chart.SVG", false},
      {{"--figures"}, RunMode::Figures, "", "", false},
      {{"amp.kvd", "--figures", "--json"}, RunMode::Figures, "amp.kvd", "", true},
      {{"--analysis", "--json", "amp.kvd"}, RunMode::Analysis, "amp.kvd", "", true},
  };
  for (const auto& l : lines) {
    const CommandLine line = ReadCommandLine(QStringList{"korvane"} + l.arguments);
    const std::string shown = l.arguments.join(' ').toStdString();
    EXPECT_EQ(line.mode, l.mode) << shown << ": " << line.mistake.toStdString();
    EXPECT_EQ(line.designFile, QString::fromUtf8(l.designFile)) << shown;
    EXPECT_EQ(line.output, QString::fromUtf8(l.output)) << shown;
    EXPECT_EQ(line.json, l.json) << shown;
  }
}

// Each --load-curve and --load-model names its load; the value after the first '=' is the file or
// the model's text, '=' and all.
TEST(CommandLine, ReadsLoadCurves) {
  const CommandLine line = ReadCommandLine(
      {"korvane", "--analysis", "--load-curve", "3=C:/m/a=b.zma", "--load-model=1=Re=3.2, fs=26"});
  ASSERT_EQ(line.mode, RunMode::Analysis) << line.mistake.toStdString();
  const QList<LoadCurveOption> expected{{2, false, "C:/m/a=b.zma"}, {0, true, "Re=3.2, fs=26"}};
  EXPECT_EQ(line.loadCurves, expected);
}

TEST(CommandLine, RefusesWhatDoesNotGoTogether) {
  const struct {
    QStringList arguments;
    const char* mistake;
  } lines[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"--export-chart"}, "Missing value after '--export-chart'."},
      {{"a.kvd", "b.kvd"}, "設計ファイルは一つだけ指定できます: a.kvd, b.kvd"},
      {{"--figures", "--analysis"},
       "--export-chart、--figures、--analysis は一度に一つだけ指定できます"},
      {{"--json", "a.kvd"}, "--json は --figures か --analysis と使います"},
      {{"--export-chart", "out.jpg"},
       "--export-chart の出力ファイルの名前は .png か .svg で終えてください: out.jpg"},
      {{"--figures", "--load-curve", "1=a.zma"},
       "--load-curve と --load-model は --analysis と使います"},
      {{"--analysis", "--load-curve", "a.zma"},
       "--load-curve a.zma は N=値 (N は 1 から 3) の形で指定してください"},
      {{"--analysis", "--load-model", "4=Re=1"},
       "--load-model 4=Re=1 は N=値 (N は 1 から 3) の形で指定してください"},
      {{"--analysis", "--load-curve", "2="},
       "--load-curve 2= は N=値 (N は 1 から 3) の形で指定してください"},
      {{"--analysis", "--load-curve", "2=a.zma", "--load-model", "2=Re=1"},
       "負荷 2 の曲線が二度指定されています: --load-model 2=Re=1"},
  };
  for (const auto& l : lines) {
    const CommandLine line = ReadCommandLine(QStringList{"korvane"} + l.arguments);
    EXPECT_EQ(line.mode, RunMode::Mistaken) << l.mistake;
    EXPECT_EQ(line.mistake, QString::fromUtf8(l.mistake));
  }
}

// --lang names the run's language; without it there is none, and the kept choice holds.
TEST(CommandLine, ReadsTheLanguageOfTheRun) {
  const struct {
    QStringList arguments;
    RunMode mode;
    std::optional<Language> language;
  } lines[] = {
      {{"--figures"}, RunMode::Figures, std::nullopt},
      {{"--lang", "en", "--figures"}, RunMode::Figures, Language::English},
      {{"--lang=ja", "amp.kvd"}, RunMode::Windows, Language::Japanese},
      {{"-lang", "en", "--help"}, RunMode::Help, Language::English},
  };
  for (const auto& l : lines) {
    const CommandLine line = ReadCommandLine(QStringList{"korvane"} + l.arguments);
    EXPECT_EQ(line.mode, l.mode) << l.arguments.join(' ').toStdString();
    EXPECT_EQ(line.language, l.language) << l.arguments.join(' ').toStdString();
  }
  for (const char* code : {"fr", "EN", ""}) {
    const CommandLine line = ReadCommandLine({"korvane", "--lang", code, "--figures"});
    EXPECT_EQ(line.mode, RunMode::Mistaken) << code;
    EXPECT_EQ(line.mistake, QStringLiteral("--lang は en か ja で指定してください: ") + code);
  }
}

// The design the uses without a window are tried on: not the defaults, with a third load.
const QByteArray kDesign = R"({"format": "korvane-design", "version": 1, "fields": {
  "Vcc": "35", "Rl2": "4", "Rl3": "16", "RthCA": "0.5", "VceFullScale": "60"},
  "analysis": {"phase_deg": "30", "n": "2", "mains_tol_pct": "5", "regulated": "1", "re": "0.33",
  "iq": "0.05", "rth_cs": "0.2", "rth_sa": "0.4", "channels": "2", "tj_design": "140"}})";

// The program itself, started as a script would start it: without a display, and with no
// platform named, so that it must find its own way to draw.
class Program : public WindowsTest {
 protected:
  struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
  };

  // `locale` names the user's locale for the run (LC_ALL), where it matters.
  Result Run(const QStringList& arguments, const QString& locale = QString()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (!locale.isEmpty()) environment.insert(QStringLiteral("LC_ALL"), locale);
    // As a desktop session has it; without one Qt warns on the error output.
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    // Settings of the test's own (the kept language among them), never the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(KORVANE_EXECUTABLE), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
  }

  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // The windows started with the design, as `korvane FILE.kvd` starts them.
  void StartWith(const QString& path) {
    Start([&path](TForm1& form) { EXPECT_TRUE(form.Document().OpenAtStart(path)); });
  }

  // The information window's labels while it is shown.
  std::map<QString, QString> InformationLabels() {
    std::map<QString, QString> labels;
    WhileModal(
        windows->form3, [this] { Find<QAction>(main(), "N2")->trigger(); },
        [&] {
          for (QLabel* label : windows->form3.findChildren<QLabel*>()) {
            labels[label->objectName()] = label->text();
          }
        });
    return labels;
  }

  // Keeps a language in the settings the program is run with, as the windows' menu does.
  void KeepInSettings(Language language) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    KeepLanguage(language);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString());
  }

  Language KeptInSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const Language kept = KeptLanguage();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString());
    return kept;
  }

  QTemporaryDir dir;
  QTemporaryDir runtime;  // private to the user, as the runtime folder must be
  QTemporaryDir config;
};

// A run speaks --lang's language, else the kept one, else Japanese: its help (Qt's headings in
// the same language), its text output and its messages; JSON is the same in every language.
// --lang is for the run: the kept choice stays.
TEST_F(Program, SpeaksTheLanguageAskedForOrKept) {
  const Result help = Run({"--lang", "en", "--help"});
  EXPECT_EQ(help.status, 0);
  const QString helpText = QString::fromLocal8Bit(help.out);
  for (const char* words : {"Usage: ", "Options:", "Displays this help and exits.",
                            "--lang <en|ja>", "The design file to open."}) {
    EXPECT_TRUE(helpText.contains(QLatin1String(words))) << words << helpText.toStdString();
  }

  const QString english = QStringLiteral("1. Largest instantaneous collector dissipation.\n");
  const QString japanese = QStringLiteral("１．コレクタ損失の最大瞬時値。\n");
  EXPECT_TRUE(QString::fromLocal8Bit(Run({"--lang", "en", "--figures"}).out).startsWith(english));
  EXPECT_EQ(Run({"--lang", "en", "--figures", "--json"}).out, Run({"--figures", "--json"}).out);
  const QString missing = dir.filePath(QStringLiteral("missing.kvd"));
  const Result failed = Run({"--lang", "en", "--figures", missing});
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(QString::fromLocal8Bit(failed.err)
                  .startsWith("Cannot read '" + QDir::toNativeSeparators(missing) + "': "))
      << failed.err.toStdString();

  // A language it does not speak is a mistake, said in the language otherwise in force.
  Result wrong = Run({"--lang", "fr", "--figures"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.out.isEmpty());
  EXPECT_TRUE(QString::fromLocal8Bit(wrong.err).startsWith(
      QStringLiteral("korvane: --lang は en か ja で指定してください: fr\n")))
      << wrong.err.toStdString();

  KeepInSettings(Language::English);
  EXPECT_TRUE(QString::fromLocal8Bit(Run({"--figures"}).out).startsWith(english));
  wrong = Run({"--lang", "fr"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(
      QString::fromLocal8Bit(wrong.err).startsWith("korvane: Give --lang as en or ja: fr\n"))
      << wrong.err.toStdString();
  EXPECT_TRUE(QString::fromLocal8Bit(Run({"--lang", "ja", "--figures"}).out).startsWith(japanese));
  EXPECT_EQ(KeptInSettings(), Language::English);
}

TEST_F(Program, HelpAndVersion) {
  const Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  const QString text = QString::fromLocal8Bit(help.out);
  for (const char* option :
       {"--help", "--version", "--export-chart <OUT>", "--figures", "--analysis",
        "--load-curve <N=FILE>", "--load-model <N=TEXT>", "--json", "[FILE.kvd]"}) {
    EXPECT_TRUE(text.contains(QLatin1String(option))) << option;
  }
  EXPECT_FALSE(text.contains(QLatin1String("platform"))) << "Qt's options are its own";

  // The version the version window shows.
  Start();
  const QString shown = Find<QLabel>(windows->form2, "Label2")->text();
  ASSERT_TRUE(shown.startsWith(QLatin1String("Ver ")));
  const Result version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(QString::fromLocal8Bit(version.out), "Korvane " + shown.mid(4) + "\n");

  const Result wrong = Run({"--bogus"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.out.isEmpty());
  const QString said = QString::fromLocal8Bit(wrong.err);
  EXPECT_TRUE(said.startsWith(QLatin1String("korvane: Unknown option 'bogus'.")))
      << said.toStdString();
  EXPECT_TRUE(said.contains(QLatin1String("--export-chart <OUT>"))) << "the usage follows";
}

// --figures against the information window showing the same design: every value the text of its
// label, and the text form in the window's own words.
TEST_F(Program, FiguresAreTheInformationWindows) {
  const QString path = Write("amp.kvd", kDesign);
  StartWith(path);
  std::map<QString, QString> labels = InformationLabels();
  ASSERT_TRUE(errors.empty());

  const Result json = Run({"--figures", "--json", path});
  EXPECT_EQ(json.status, 0) << json.err.toStdString();
  EXPECT_TRUE(json.out.endsWith("}\n"));
  EXPECT_FALSE(json.out.trimmed().contains('\n')) << "one line";
  const QJsonObject figures = QJsonDocument::fromJson(json.out).object();
  // The labels of each load's figures, row by row (the window's layout).
  const struct {
    const char* key;
    std::array<const char*, 3> labels;
  } columns[] = {
      {"load", {"Label21", "Label22", "Label23"}},
      {"peak", {"Label27", "Label28", "Label29"}},
      {"mean_max", {"Label8", "Label9", "Label10"}},
      {"nonclip_power", {"Label40", "Label41", "Label42"}},
      {"nonclip_vrms", {"Label16", "Label18", "Label19"}},
  };
  const QJsonArray loads = figures.value("loads").toArray();
  ASSERT_EQ(loads.size(), 3);
  for (qsizetype k = 0; k < 3; ++k) {
    const QJsonObject load = loads[k].toObject();
    EXPECT_EQ(load.keys().size(), 5);
    for (const auto& column : columns) {
      EXPECT_EQ(load.value(column.key).toString(), labels[column.labels[std::size_t(k)]])
          << column.key << " " << k;
    }
  }
  EXPECT_EQ(figures.value("mean_max_vrms").toString(), labels["Label14"]);
  // The key order of the documented form.
  EXPECT_TRUE(json.out.startsWith(R"({"loads": [{"load": ")")) << json.out.toStdString();
  EXPECT_TRUE(json.out.contains(R"(", "peak": ")"));

  const Result text = Run({"--figures", path});
  EXPECT_EQ(text.status, 0);
  const auto row = [&labels](const char* load, const char* arrow, const char* value,
                             const char* unit) {
    return "  " + labels[load] + labels[arrow] + " " + labels[value] + labels[unit];
  };
  const QStringList expected = {
      labels["Label20"],
      row("Label21", "Label24", "Label27", "Label30"),
      row("Label22", "Label25", "Label28", "Label31"),
      row("Label23", "Label26", "Label29", "Label32"),
      labels["Label1"],
      "  " + labels["Label15"] + labels["Label14"] + labels["Label17"],
      row("Label2", "Label5", "Label8", "Label11"),
      row("Label3", "Label6", "Label9", "Label12"),
      row("Label4", "Label7", "Label10", "Label13"),
      labels["Label33"],
      row("Label34", "Label37", "Label40", "Label44") + labels["Label49"] + labels["Label16"] +
          labels["Label46"],
      row("Label35", "Label38", "Label41", "Label43") + labels["Label50"] + labels["Label18"] +
          labels["Label47"],
      row("Label36", "Label39", "Label42", "Label45") + labels["Label51"] + labels["Label19"] +
          labels["Label48"],
  };
  EXPECT_EQ(QString::fromLocal8Bit(text.out), expected.join('\n') + '\n');
}

TEST_F(Program, FailuresSayWhyWithStatusOne) {
  // A field that does not parse: the information window's error box, word for word.
  const QString bad = Write("bad.kvd", R"({"format": "korvane-design", "version": 1,
    "fields": {"Rl2": "6 Ω"}})");
  StartWith(bad);
  errors.clear();
  InformationLabels();
  ASSERT_EQ(errors.size(), 1u);
  for (const QStringList& arguments :
       {QStringList{"--figures", bad}, QStringList{"--figures", "--json", bad}}) {
    const Result run = Run(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(QString::fromLocal8Bit(run.err), errors[0] + "\n");
  }

  // A design file that cannot be opened, for each use.
  const QString missing = dir.filePath(QStringLiteral("missing.kvd"));
  const QString prefix = "'" + QDir::toNativeSeparators(missing) + "' を読めません: ";
  for (const QStringList& arguments :
       {QStringList{"--figures", missing}, QStringList{"--analysis", "--json", missing},
        QStringList{"--export-chart", "out.png", missing}}) {
    const Result run = Run(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(QString::fromLocal8Bit(run.err).startsWith(prefix)) << run.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out.png"))));
}

// --export-chart draws what the window draws at its first showing: the PNG is the window's
// bitmap, and the SVG the one the window's 画像として保存 writes, byte for byte.
TEST_F(Program, ExportedChartIsTheWindows) {
  const QString path = Write("amp.kvd", kDesign);
  for (const QString& design : {QString(), path}) {
    SCOPED_TRACE(design.toStdString());
    windows.reset();
    if (design.isEmpty()) {
      Start();
    } else {
      StartWith(design);
    }
    const QImage shown = ChartOnScreen();
    QStringList arguments{"--export-chart", "chart.png"};
    if (!design.isEmpty()) arguments << design;
    Result run = Run(arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QImage exported(dir.filePath(QStringLiteral("chart.png")));
    EXPECT_EQ(exported.size(), QSize(305, 265));
    EXPECT_EQ(exported.convertToFormat(shown.format()), shown);

    arguments[1] = QStringLiteral("chart.svg");
    run = Run(arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    savePath = dir.filePath(QStringLiteral("window.svg"));
    Find<QAction>(main(), "SaveImage1")->trigger();
    QFile fromWindow(savePath);
    QFile fromProgram(dir.filePath(QStringLiteral("chart.svg")));
    ASSERT_TRUE(fromWindow.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fromProgram.open(QIODevice::ReadOnly));
    const QByteArray svg = fromProgram.readAll();
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_EQ(svg, fromWindow.readAll());
  }
}

TEST_F(Program, ExportFailuresLeaveNoFile) {
  // The window stops at the load lines for this design; so does the export, and writes nothing.
  const QString bad = Write("bad.kvd", R"({"format": "korvane-design", "version": 1,
    "fields": {"Vsat": "2 V"}})");
  StartWith(bad);
  ASSERT_EQ(errors.size(), 1u);
  Result run = Run({"--export-chart", "chart.png", bad});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(QString::fromLocal8Bit(run.err), errors[0] + "\n");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("chart.png"))));

  const QString nowhere = dir.filePath(QStringLiteral("gone/chart.png"));
  run = Run({"--export-chart", nowhere});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(QString::fromLocal8Bit(run.err).startsWith("'" + QDir::toNativeSeparators(nowhere) +
                                                         "' を保存できません: "))
      << run.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(nowhere));

  run = Run({"--export-chart", "chart.gif"});
  EXPECT_EQ(run.status, 2);
}

// Where the decimal separator is the comma, a design written there, without the inputs that came
// later, is analysed with their defaults in the same notation (0,22 Ω, 0,1 A), not refused.
TEST_F(Program, AnalysisDefaultsInTheUsersNotation) {
  const QString path = Write("komma.kvd", R"({"format": "korvane-design", "version": 1,
    "fields": {"RthCA": "0,3"}, "analysis": {"phase_deg": "22,5", "n": "1"}})");
  const Result run = Run({"--analysis", "--json", path}, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(run.out).object().value("phase_deg"), QJsonValue(22.5));
}

// A transient thermal impedance and a current limit in the file: each load's junction temperature,
// the network and the short circuit, as the library gives them.
TEST_F(Program, AnalysisWithATransientThermalImpedance) {
  const QString path = Write("zth.kvd", R"({"format": "korvane-design", "version": 1,
    "fields": {"Rl2": "4"}, "analysis": {"zth_foster": "0.1:0.001; 0.3:0.02; 0.6:0.4",
    "freq_hz": "50", "ilim": "10", "t_limit_ms": "3"}})");
  const Result run = Run({"--analysis", "--json", path});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out).object();

  TextDesignParams params;
  params.Set(DesignInput::Rl2, QStringLiteral("4"));
  AnalysisTexts texts;
  texts.Set(AnalysisInput::ZthFoster, QStringLiteral("0.1:0.001; 0.3:0.02; 0.6:0.4"));
  texts.Set(AnalysisInput::FreqHz, QStringLiteral("50"));
  texts.Set(AnalysisInput::Ilim, QStringLiteral("10"));
  texts.Set(AnalysisInput::TLimitMs, QStringLiteral("3"));
  const AnalysisResult result = Analyse(ReadAnalysisInputs(params, texts));
  const LoadThermal& thermal = *result.loads[0]->thermal;

  const QJsonObject first = json.value("loads").toArray().at(0).toObject();
  EXPECT_EQ(first.value("tj_peak").toDouble(), thermal.tjPeak);
  EXPECT_EQ(first.value("tj_mean").toDouble(), thermal.tjMean);
  EXPECT_EQ(first.value("thermal_safe").toBool(), thermal.safe);
  const QJsonArray sweep = first.value("tj_peak_vs_hz").toArray();
  ASSERT_EQ(sweep.size(), 12);
  EXPECT_EQ(sweep.at(0).toArray().at(0).toDouble(), 5);
  EXPECT_EQ(sweep.at(11).toArray().at(0).toDouble(), 20000);
  EXPECT_EQ(json.value("zth").toObject().value("foster").toArray().size(), 3);
  EXPECT_EQ(json.value("zth").toObject().value("max_fit_error").toDouble(), 0);
  EXPECT_EQ(json.value("short_circuit").toObject().value("tj").toDouble(), result.shortCircuit->tj);
}

// --analysis: the analysis library's figures for the file's design and analysis texts.
// A curve from a file on the command line, a model kept in the design: each load with a curve
// has its figures at every frequency, as the library works them out; the others have none.
TEST_F(Program, AnalysisWithCurvesIsTheLibrarys) {
  Write("woofer.zma", "* Hz Ohm Deg\n20 6.5 12.5\n100 5 -20\n1000 8 40\n");
  const QString path = Write("amp.kvd", R"({"format": "korvane-design", "version": 1,
    "analysis": {"load_curves": [null, null, {"model": "Re=3.2, fs=26, Qms=4, Qes=0.42"}]}})");
  const Result run = Run({"--analysis", "--json", "--load-curve", "1=woofer.zma", path});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonArray loads = QJsonDocument::fromJson(run.out).object().value("loads").toArray();
  ASSERT_EQ(loads.size(), 3);

  AnalysisInputs in = ReadAnalysisInputs(TextDesignParams(), AnalysisTexts());
  in.curves[0] = ImpedanceCurve({{20, 6.5, 12.5}, {100, 5, -20}, {1000, 8, 40}});
  in.curves[2] = ModelCurve(std::get<ThieleSmallModel>(
      ParseThieleSmall(QStringLiteral("Re=3.2, fs=26, Qms=4, Qes=0.42"))));
  const AnalysisResult result = Analyse(in);
  for (const std::size_t k : {std::size_t(0), std::size_t(2)}) {
    const CurveFigures& expected = *result.curves[k];
    const QJsonObject load = loads[qsizetype(k)].toObject();
    EXPECT_EQ(load.value("ppk").toDouble(), result.loads[k]->peak.watts) << k;
    const QJsonObject curve = load.value("curve").toObject();
    EXPECT_EQ(curve.value("min_epdr").toDouble(), expected.MinEpdr()) << k;
    EXPECT_EQ(curve.value("min_epdr_hz").toDouble(), expected.MinEpdrHz()) << k;
    EXPECT_EQ(curve.value("max_ppk").toDouble(), expected.MaxPpk()) << k;
    EXPECT_EQ(curve.value("max_ppk_hz").toDouble(), expected.MaxPpkHz()) << k;
    EXPECT_FALSE(curve.contains("tj_peak_max")) << "no thermal impedance given";
    const QJsonArray points = curve.value("points").toArray();
    ASSERT_EQ(points.size(), qsizetype(expected.points.size())) << k;
    const QJsonObject last = points.last().toObject();
    EXPECT_EQ(last.value("hz").toDouble(), expected.points.back().hz);
    EXPECT_EQ(last.value("z").toDouble(), expected.points.back().ohms);
    EXPECT_EQ(last.value("phase_deg").toDouble(), expected.points.back().phaseDeg);
    EXPECT_EQ(last.value("epdr").toDouble(), expected.points.back().epdr);
    EXPECT_EQ(last.value("ppk").toDouble(), expected.points.back().ppk);
  }
  EXPECT_FALSE(loads[1].toObject().contains("curve"));

  // A file or a model that does not read stops the analysis, saying where.
  Write("bad.zma", "20 6.5 12.5\n10 5 0\n");
  const Result badFile = Run({"--analysis", "--load-curve", "2=bad.zma"});
  EXPECT_EQ(badFile.status, 1);
  EXPECT_EQ(QString::fromLocal8Bit(badFile.err),
            QStringLiteral("'bad.zma' の 2 行目: 周波数が前の点より高くありません.\n"));
  const Result badModel = Run({"--analysis", "--load-model", "3=Re=3.2, fs=26, Qms=4, Qes=-1"});
  EXPECT_EQ(badModel.status, 1);
  EXPECT_EQ(
      QString::fromLocal8Bit(badModel.err),
      QStringLiteral("Rl-3 の Thiele-Small モデル: Qes は 0 より大きくなければなりません.\n"));
}

TEST_F(Program, AnalysisIsTheLibrarys) {
  const QString path = Write("amp.kvd", kDesign);
  const Result run = Run({"--analysis", "--json", path});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out).object();

  TextDesignParams params;
  params.Set(DesignInput::Vcc, QStringLiteral("35"));
  params.Set(DesignInput::Rl2, QStringLiteral("4"));
  params.Set(DesignInput::Rl3, QStringLiteral("16"));
  params.Set(DesignInput::RthCA, QStringLiteral("0.5"));
  params.Set(DesignInput::VceFullScale, QStringLiteral("60"));
  AnalysisTexts texts;
  texts.Set(AnalysisInput::PhaseDeg, QStringLiteral("30"));
  texts.Set(AnalysisInput::Devices, QStringLiteral("2"));
  texts.Set(AnalysisInput::MainsTolPct, QStringLiteral("5"));
  texts.Set(AnalysisInput::Regulated, QStringLiteral("1"));
  texts.Set(AnalysisInput::EmitterRe, QStringLiteral("0.33"));
  texts.Set(AnalysisInput::Iq, QStringLiteral("0.05"));
  texts.Set(AnalysisInput::RthCs, QStringLiteral("0.2"));
  texts.Set(AnalysisInput::RthSa, QStringLiteral("0.4"));
  texts.Set(AnalysisInput::Channels, QStringLiteral("2"));
  texts.Set(AnalysisInput::TjDesign, QStringLiteral("140"));
  const AnalysisResult result = Analyse(ReadAnalysisInputs(params, texts));

  EXPECT_EQ(json.value("phase_deg"), QJsonValue(30));
  EXPECT_EQ(json.value("n"), QJsonValue(2));
  const QJsonArray loads = json.value("loads").toArray();
  ASSERT_EQ(loads.size(), 3);
  for (qsizetype k = 0; k < 3; ++k) {
    const std::optional<LoadFigures>& expected = result.loads[std::size_t(k)];
    ASSERT_TRUE(expected);
    // The file gives Rth(c-s) and Rth(s-a): the shared heat sink is worked out, and Tc is on it.
    ASSERT_TRUE(expected->rthSaMax && expected->rthSaMaxEighthNoise);
    EXPECT_TRUE(expected->tcOnSharedSink);
    const QJsonObject load = loads[k].toObject();
    const std::pair<const char*, double> numbers[] = {
        {"load", expected->loadOhms},
        {"vp_max", expected->vpMax},
        {"non_clip_watts", expected->outputWatts},
        {"vp_max_peak", expected->vpMaxPeak},
        {"ppk", expected->peak.watts},
        {"worst_overdrive_db", expected->worstOverdriveDb},
        {"epdr", expected->epdr},
        {"pidle", expected->idleWatts},
        {"pmean_max", expected->worstMean.watts},
        {"vp_at_pmean_max", expected->worstMean.vp},
        {"pmean_eighth_sine", expected->eighthSineWatts},
        {"pmean_eighth_noise", expected->eighthNoiseWatts},
        {"rth_ca_max", expected->rthCaMax},
        {"rth_ca_max_eighth_noise", expected->rthCaMaxEighthNoise},
        {"rth_sa_max", *expected->rthSaMax},
        {"rth_sa_max_eighth_noise", *expected->rthSaMaxEighthNoise},
        {"tc", expected->tc},
        {"off_device_vce_max", expected->offDeviceVceMax},
    };
    for (const auto& [key, value] : numbers) {
      EXPECT_EQ(load.value(key).toDouble(), value) << key << " " << k;  // exact: shortest form
    }
    EXPECT_EQ(load.value("tc_on_shared_sink").toBool(), expected->tcOnSharedSink) << k;
    EXPECT_EQ(load.value("safe").toBool(), expected->verdict.safe) << k;
    EXPECT_EQ(load.value("vceo_covers_off_device").toBool(), expected->vceoCoversOffDevice) << k;
    EXPECT_EQ(load.keys().size(), 21);
  }
  const QJsonObject conditions = json.value("conditions").toObject();
  EXPECT_EQ(conditions.value("v_high").toDouble(),
            result.inputs.vcc * (1 + result.inputs.mainsTolPct / 100));
  EXPECT_EQ(conditions.value("tj_max").toDouble(), result.inputs.tjMax);
  EXPECT_EQ(conditions.value("tj_design").toDouble(), result.inputs.tjDesign);
  EXPECT_EQ(conditions.value("k_pct_per_degc").toDouble(), result.inputs.sbDerating);

  // A load of 0 is none; a text the analysis refuses is said as its window would.
  const QString other = Write("other.kvd", R"({"format": "korvane-design", "version": 1,
    "fields": {"Rl2": "0"}, "analysis": {"phase_deg": "95"}})");
  const Result refused = Run({"--analysis", "--json", other});
  EXPECT_EQ(refused.status, 1);
  // No full stop is added after the closing parenthesis, as the error box adds none.
  EXPECT_EQ(QString::fromLocal8Bit(refused.err),
            QStringLiteral("位相角 φ は -89.9 から 89.9 までの度数で入力してください (負の値は"
                           "容量性の負荷)\n"));
  // The worst-case inputs are read from the file too.
  const QString flag = Write("flag.kvd", R"({"format": "korvane-design", "version": 1,
    "analysis": {"regulated": "yes"}})");
  const Result refusedFlag = Run({"--analysis", flag});
  EXPECT_EQ(refusedFlag.status, 1);
  EXPECT_EQ(QString::fromLocal8Bit(refusedFlag.err),
            QStringLiteral("安定化電源は 0 (なし) か 1 (あり) で指定してください.\n"));
  const QString fine = Write("fine.kvd", R"({"format": "korvane-design", "version": 1,
    "fields": {"Rl2": "0"}})");
  const Result none = Run({"--analysis", "--json", fine});
  EXPECT_EQ(none.status, 0);
  const QJsonArray withNone = QJsonDocument::fromJson(none.out).object().value("loads").toArray();
  ASSERT_EQ(withNone.size(), 3);
  EXPECT_TRUE(withNone[0].isObject());
  // No Rth(c-s) in that file: the shared heat sink is not worked out.
  EXPECT_TRUE(withNone[0].toObject().value("rth_sa_max").isNull());
  EXPECT_TRUE(withNone[0].toObject().value("rth_sa_max_eighth_noise").isNull());
  EXPECT_TRUE(withNone[1].isNull());
  EXPECT_TRUE(withNone[2].isNull());
}

}  // namespace
}  // namespace korvane
