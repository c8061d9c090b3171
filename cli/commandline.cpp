// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "analysis/analysisinputs.h"
#include "analysis/loadanalysis.h"
#include "core/calcerror.h"
#include "core/designparams.h"
#include "core/loads.h"
#include "core/messages.h"
#include "core/version.h"
#include "designfile/designfile.h"
#include "info/infofigures.h"
#include "output/analysistext.h"
#include "output/chartexport.h"
#include "output/figurestext.h"
#include "speaker/impedancefile.h"
#include "speaker/loadcurve.h"

namespace korvane {

namespace {

// Turns the arguments into a CommandLine and carries out the uses that open no window: help,
// version, the report of a mistake, chart export, figures and analysis. RunWithoutWindows reads
// the arguments twice: from argv to choose the kind of application object, then from that object
// for the run itself. The language is settled between the two, because Parser translates its texts
// while it is being built. Run then hands the line to one function per use; those that need a
// design get it from LoadDesign. Results go to stdout, messages of failure to stderr, and the exit
// code goes back to the caller.
const char* const kHelp = "help";
const char* const kVersionOption = "version";
const char* const kExportChart = "export-chart";
const char* const kFigures = "figures";
const char* const kAnalysis = "analysis";
const char* const kJson = "json";
const char* const kLoadCurve = "load-curve";
const char* const kLoadModel = "load-model";
const char* const kLang = "lang";

// Qt's own options, which the application object takes out of the arguments; known here so that
// they and their values are passed over, not taken for mistakes or a design file.
const char* const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
// Kept apart from the list above because these take no value. Declared with one, "-reverse a.kvd"
// would swallow a.kvd as that value and the design file would be lost.
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb",
                                "dograb",  "sync",        "testability"};

// The parser with every option the program knows; the built-in help and version options are not
// used, so that their descriptions can be in the program's language.
struct Parser {
  QCommandLineParser parser;

  // Options are registered before parsing, since the parser reports an unknown one as a mistake.
  // The descriptions are translated here, once, so a later change of language does not reach a
  // Parser that already exists.
  Parser() {
    // Qt's options come with one dash ("-platform offscreen"): read every word option as a long
    // one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Korvane: パワーアンプ出力段の許容損失カーブと負荷線を描く設計ツール"));
    parser.addOption(
        {{QStringLiteral("h"), QLatin1String(kHelp)},
         QCoreApplication::translate("CommandLine", "このヘルプを表示して終わります。")});
    parser.addOption({{QStringLiteral("v"), QLatin1String(kVersionOption)},
                      QCoreApplication::translate("CommandLine", "版を表示して終わります。")});
    parser.addOption({QLatin1String(kExportChart),
                      QCoreApplication::translate(
                          "CommandLine",
                          "メインウィンドウのグラフを起動時のとおりに描いて OUT に保存し、"
                          "終わります。OUT の名前が .png なら 305x265 の画像、.svg なら"
                          "ベクター形式。"),
                      QStringLiteral("OUT")});
    parser.addOption(
        {QLatin1String(kFigures),
         QCoreApplication::translate(
             "CommandLine", "現設定での各情報 (情報ウィンドウの数値) を表示して終わります。")});
    parser.addOption(
        {QLatin1String(kAnalysis),
         QCoreApplication::translate(
             "CommandLine",
             "SOA 解析の負荷ごとの数値を表示して終わります。解析の入力は設計ファイルの "
             "analysis から読み、ないものは既定値です。")});
    parser.addOption(
        {QLatin1String(kLoadCurve),
         QCoreApplication::translate(
             "CommandLine",
             "--analysis で負荷 N (1-3) をインピーダンスファイル FILE の曲線で"
             "解析します (周波数 Hz, |Z| Ω, 位相 °)。設計ファイルの曲線に代わります。"),
         QStringLiteral("N=FILE")});
    parser.addOption({QLatin1String(kLoadModel),
                      QCoreApplication::translate(
                          "CommandLine",
                          "--analysis で負荷 N (1-3) を Thiele-Small モデルの曲線で解析します。"
                          "例: \"1=Re=3.2, Le=0.6, fs=26, Qms=4, Qes=0.42, box=closed, Vas=80, "
                          "Vb=30\" (Le は mH, Vas と Vb は L, box は free, closed か fb を添えた "
                          "vented)。"),
                      QStringLiteral("N=TEXT")});
    parser.addOption({QLatin1String(kJson),
                      QCoreApplication::translate(
                          "CommandLine", "--figures と --analysis の結果を JSON で出します。")});
    parser.addOption(
        {QLatin1String(kLang),
         QCoreApplication::translate("CommandLine",
                                     "表示の言語 (en: 英語, ja: 日本語)。この起動のあいだだけで、"
                                     "設定に残した言語は変えません。"),
         QStringLiteral("en|ja")});
    parser.addPositionalArgument(
        QStringLiteral("FILE.kvd"),
        QCoreApplication::translate("CommandLine",
                                    "開く設計ファイル。ないときは既定値で始まります。"),
        QStringLiteral("[FILE.kvd]"));
    // The value name is what makes the parser take the next word as a value: in "-platform
    // offscreen", offscreen is consumed here instead of being counted as a design file. The name
    // itself stays unseen, as these options are hidden from the help.
    for (const char* name : kQtOptionsWithValue) {
      QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
      QCommandLineOption option{QLatin1String(name)};
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
  }
};

// Writes by length, not up to a zero byte, and flushes at once so that the bytes do not wait in
// the stream's buffer.
void Print(std::FILE* stream, const QByteArray& bytes) {
  std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
  std::fflush(stream);
}

// Text for people goes out in the system's encoding; JSON is always UTF-8.
void PrintText(std::FILE* stream, const QString& text) {
  Print(stream, text.toLocal8Bit());
}

// The design a use without a window works from: the file's, or the built-in defaults.
struct LoadedDesign {
  // The fields as the computations read them; the design beside it is still needed for its
  // analysis inputs and load curves.
  TextDesignParams params;
  Design design;
};

// An empty result means the message has already been printed, so callers just return kExitFailed.
// Naming no file is not a failure: both members then stay as they were constructed.
std::optional<LoadedDesign> LoadDesign(const CommandLine& line) {
  LoadedDesign loaded;
  if (line.designFile.isEmpty()) return loaded;
  DesignOrError read = OpenDesignFile(line.designFile);
  if (const auto* error = std::get_if<DesignFileError>(&read)) {
    PrintText(stderr, error->Message() + u'\n');
    return std::nullopt;
  }
  // The design is moved out of read, so the fields must be copied from loaded.design and not from
  // read.
  loaded.design = std::get<Design>(std::move(read));
  loaded.design.CopyFieldsTo(loaded.params);
  return loaded;
}

// The message of a computation that failed, as the windows' error box words it.
void PrintFailure(const QString& message) {
  PrintText(stderr, ErrorBoxText(message) + u'\n');
}

// ReadCommandLine has already checked the ending of the output name. A CalcError while drawing
// returns before SaveChart, so nothing is written for a chart that failed.
int ExportChart(const CommandLine& line) {
  std::optional<LoadedDesign> loaded = LoadDesign(line);
  if (!loaded) return kExitFailed;
  DrawnChart chart;
  try {
    chart = DrawStartChart(loaded->params);
  } catch (const CalcError& error) {
    PrintFailure(error.Message());
    return kExitFailed;
  }
  // SaveChart gives back the text of an error; an empty result means the chart was saved.
  if (const std::optional<QString> error = SaveChart(line.output, chart.image, chart.operations)) {
    PrintText(stderr, *error + u'\n');
    return kExitFailed;
  }
  return kExitOk;
}

// The figures are computed in full before anything is printed, so a failed computation leaves
// stdout empty and a script never reads half a result.
int Figures(const CommandLine& line) {
  std::optional<LoadedDesign> loaded = LoadDesign(line);
  if (!loaded) return kExitFailed;
  InfoFigureTexts figures;
  try {
    figures = ComputeInfoFigureTexts(loaded->params);
  } catch (const CalcError& error) {
    PrintFailure(error.Message());
    return kExitFailed;
  }
  if (line.json) {
    Print(stdout, FiguresJson(figures) + '\n');
  } else {
    PrintText(stdout, FiguresText(figures));
  }
  return kExitOk;
}

// Each load's curve: the command line's, else the design's. A file or a model that does not read
// is said, naming the file and line or the parameter, and nothing is analysed.
bool ReadLoadCurves(const CommandLine& line, const Design& design,
                    std::array<std::optional<ImpedanceCurve>, kLoadCount>& curves) {
  // Works in two passes: first settle one source per load, then turn the sources into curves. A
  // design's curve that the command line replaces is therefore never computed, and a mistake in it
  // cannot stop the analysis.
  std::array<std::optional<LoadCurveSource>, kLoadCount> sources;
  for (std::size_t k = 0; k < kLoadCount; ++k) sources[k] = design.LoadCurve(k);
  for (const LoadCurveOption& option : line.loadCurves) {
    if (option.model) {
      // The model's text is only stored here; a mistake in its parameters comes out in the second
      // pass, from CurveOf. The index option.load counts from 0 and was checked against kLoadCount
      // by ReadCommandLine.
      sources[option.load] = LoadCurveSource::FromModel(option.value);
      continue;
    }
    const CurveOrError read = OpenImpedanceFile(option.value);
    if (const auto* error = std::get_if<ImpedanceFileError>(&read)) {
      PrintFailure(error->Message());
      return false;
    }
    sources[option.load] = LoadCurveSource::FromFile(QFileInfo(option.value).fileName(),
                                                     std::get<ImpedanceCurve>(read));
  }
  for (std::size_t k = 0; k < kLoadCount; ++k) {
    // A load without a source keeps an empty curve, which is no error. When a later load fails,
    // earlier entries of curves may already be filled, so the caller must not use them after
    // false.
    if (!sources[k]) continue;
    const auto curve = CurveOf(*sources[k]);
    if (const auto* error = std::get_if<ThieleSmallError>(&curve)) {
      PrintFailure(QCoreApplication::translate("CommandLine", "Rl-%1 の Thiele-Small モデル: %2")
                       .arg(QString::number(k + 1), error->Message()));
      return false;
    }
    curves[k] = std::get<ImpedanceCurve>(curve);
  }
  return true;
}

// Gathers its inputs from three places, the design's fields, its analysis texts and the load
// curves, and runs Analyse only once all of them have been read.
int Analysis(const CommandLine& line) {
  std::optional<LoadedDesign> loaded = LoadDesign(line);
  if (!loaded) return kExitFailed;
  AnalysisTexts texts;
  for (const AnalysisInputInfo& info : kAnalysisInputs) {
    // Only inputs the design holds are set; the others keep the text AnalysisTexts starts with.
    if (const std::optional<QString> text = loaded->design.Analysis(info.input)) {
      texts.Set(info.input, *text);
    }
  }
  std::array<std::optional<ImpedanceCurve>, kLoadCount> curves;
  if (!ReadLoadCurves(line, loaded->design, curves)) return kExitFailed;
  AnalysisResult result;
  try {
    AnalysisInputs inputs = ReadAnalysisInputs(loaded->params, texts);
    // ReadAnalysisInputs is given only fields and texts, so the curves have to be added before
    // Analyse is called.
    inputs.curves = curves;
    result = Analyse(inputs);
  } catch (const AnalysisInputError& error) {
    PrintFailure(error.Message());
    return kExitFailed;
  } catch (const CalcError& error) {
    PrintFailure(error.Message());
    return kExitFailed;
  }
  if (line.json) {
    Print(stdout, AnalysisJson(result) + '\n');
  } else {
    PrintText(stdout, AnalysisText(result));
  }
  return kExitOk;
}

// Expects the application's name, version and language to be set already, since the help and
// version texts use them.
int Run(const CommandLine& line) {
  switch (line.mode) {
    // Qt's own ways, which also reach a user on a desktop without a console (a message box on
    // Windows); both end the process.
    case RunMode::Help:
      // showHelp does not return, so control cannot run on into the next case; the same holds for
      // showVersion below.
      Parser().parser.showHelp(kExitOk);
    case RunMode::Version:
      Parser().parser.showVersion();
    case RunMode::Mistaken: {
      Parser parser;
      // The mistake and the help go to stderr, so a script reading stdout does not take them for a
      // result.
      PrintText(stderr, QStringLiteral("korvane: ") + line.mistake + QStringLiteral("\n\n") +
                            parser.parser.helpText());
      return kExitUsage;
    }
    case RunMode::ExportChart:
      return ExportChart(line);
    case RunMode::Figures:
      return Figures(line);
    case RunMode::Analysis:
      return Analysis(line);
    // A line that asks for none of these uses has nothing to do here and ends as kExitUsage.
    case RunMode::Windows:
      break;
  }
  return kExitUsage;
}

}  // namespace

// Checks run in a fixed order and the first mistake found is the one reported. It must work
// without an application object, because RunWithoutWindows calls it before creating one.
CommandLine ReadCommandLine(const QStringList& arguments) {
  Parser parser;
  CommandLine line;
  // Returns a copy of line as filled so far, so a language already read stays in a mistaken
  // result.
  const auto mistaken = [&line](const QString& mistake) {
    line.mode = RunMode::Mistaken;
    line.mistake = mistake;
    return line;
  };
  const QCommandLineParser& p = parser.parser;
  // parse only reports a mistake, where process would print it and end the program. The first
  // argument is taken as the program's name and skipped.
  if (!parser.parser.parse(arguments)) return mistaken(p.errorText());
  // Read before help and version return, so the result carries the language for them too; an
  // unknown code is a mistake even next to --help.
  if (p.isSet(QLatin1String(kLang))) {
    const QString code = p.value(QLatin1String(kLang));
    line.language = LanguageFromCode(code);
    if (!line.language) {
      return mistaken(
          QCoreApplication::translate("CommandLine", "--lang は en か ja で指定してください: %1")
              .arg(code));
    }
  }
  // Help, then version, win over the checks that follow: "--help a.kvd b.kvd" shows the help
  // instead of complaining about two files.
  if (p.isSet(QLatin1String(kHelp))) {
    line.mode = RunMode::Help;
    return line;
  }
  if (p.isSet(QLatin1String(kVersionOption))) {
    line.mode = RunMode::Version;
    return line;
  }
  const QStringList files = p.positionalArguments();
  if (files.size() > 1) {
    return mistaken(
        QCoreApplication::translate("CommandLine", "設計ファイルは一つだけ指定できます: %1")
            .arg(files.join(QStringLiteral(", "))));
  }
  // Gives an empty name when there is no file, which LoadDesign takes as a wish for the defaults.
  line.designFile = files.value(0);
  // With two uses given, mode holds the later one of this list, but the count of 2 turns the line
  // into a mistake before mode matters.
  int uses = 0;
  for (const auto& [option, mode] :
       {std::pair(kExportChart, RunMode::ExportChart), std::pair(kFigures, RunMode::Figures),
        std::pair(kAnalysis, RunMode::Analysis)}) {
    if (!p.isSet(QLatin1String(option))) continue;
    line.mode = mode;
    ++uses;
  }
  if (uses > 1) {
    return mistaken(QCoreApplication::translate(
        "CommandLine", "--export-chart、--figures、--analysis は一度に一つだけ指定できます"));
  }
  line.json = p.isSet(QLatin1String(kJson));
  if (line.json && line.mode != RunMode::Figures && line.mode != RunMode::Analysis) {
    return mistaken(
        QCoreApplication::translate("CommandLine", "--json は --figures か --analysis と使います"));
  }
  // N=VALUE, N a load from 1; each load given once at most.
  std::array<bool, kLoadCount> given{};
  // Both options share the checks and the given array, so "--load-curve 1=a.txt" with
  // "--load-model 1=Re=3.2" counts as load 1 given twice. Curves are appended before models
  // whatever their order on the command line, which does no harm as no load appears twice.
  for (const auto& [option, model] : {std::pair(kLoadCurve, false), std::pair(kLoadModel, true)}) {
    for (const QString& value : p.values(QLatin1String(option))) {
      const QString shown = QStringLiteral("--%1 %2").arg(QLatin1String(option), value);
      if (line.mode != RunMode::Analysis) {
        return mistaken(QCoreApplication::translate(
            "CommandLine", "--load-curve と --load-model は --analysis と使います"));
      }
      // Splits at the first equals sign, so a model keeps its own: "1=Re=3.2" gives load 1 and the
      // value "Re=3.2".
      const qsizetype equals = value.indexOf(u'=');
      bool number = false;
      const int load = equals > 0 ? value.left(equals).toInt(&number) : 0;
      // Rejects a missing or leading equals sign and a prefix that is no number (number stays
      // false), a load outside 1 to 3, and an empty value: in "1=" the sign is at 1, and 1 + 1
      // reaches the size of 2.
      if (!number || load < 1 || load > int(kLoadCount) || equals + 1 >= value.size()) {
        return mistaken(QCoreApplication::translate(
                            "CommandLine", "%1 は N=値 (N は 1 から %2) の形で指定してください")
                            .arg(shown, QString::number(kLoadCount)));
      }
      if (given[std::size_t(load - 1)]) {
        return mistaken(
            QCoreApplication::translate("CommandLine", "負荷 %1 の曲線が二度指定されています: %2")
                .arg(QString::number(load), shown));
      }
      given[std::size_t(load - 1)] = true;
      line.loadCurves.append({std::size_t(load - 1), model, value.mid(equals + 1)});
    }
  }
  if (line.mode == RunMode::ExportChart) {
    line.output = p.value(QLatin1String(kExportChart));
    // Checked here so that a wrong ending is reported before a design is loaded or a chart drawn.
    if (!ChartFormatOf(line.output)) {
      return mistaken(QCoreApplication::translate(
                          "CommandLine",
                          "--export-chart の出力ファイルの名前は .png か .svg で終えてください: %1")
                          .arg(line.output));
    }
  }
  return line;
}

// Only the value of --lang is taken from this Parser, so it does not matter that its own texts are
// in the language used until now. A code that is not known falls back to the kept language.
Language LanguageOfRun(const QStringList& arguments) {
  Parser parser;
  parser.parser.parse(arguments);  // a mistake elsewhere is said later, in this language
  return LanguageFromCode(parser.parser.value(QLatin1String(kLang))).value_or(KeptLanguage());
}

// Stands in for QCoreApplication::arguments(), which needs an application object.
QStringList EarlyArguments(int argc, char** argv) {
  QStringList arguments;
  for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
  return arguments;
}

// Qt keeps the references to argc and argv, so both must outlive the application object. The early
// reading serves only to choose that object; a mistake it finds is not printed, as the second
// reading finds it again and words it in the right language.
int RunWithoutWindows(int& argc, char** argv) {
  const CommandLine early = ReadCommandLine(EarlyArguments(argc, argv));
  std::unique_ptr<QCoreApplication> app;
  if (early.mode == RunMode::ExportChart) {
    // The chart is drawn with fonts, which need a platform; none is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication loads its platform while it is constructed, so the variable has to be set
    // before this line. A platform the user has set in the environment is kept.
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    // The other uses draw nothing, so they also run where no platform could be loaded. This class
    // leaves options such as -platform among the arguments, which is one reason Parser has to know
    // them.
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(korvane::kVersion));
  // Read again as the application has them: file names in the system's own encoding.
  const QStringList arguments = QCoreApplication::arguments();
  // Before the parser is built, whose texts are made in the language in use. Japanese needs
  // nothing installed: the texts are written in it, and Qt's own few (the parser's "Usage:")
  // read as they always have, chosen or not.
  if (const Language language = LanguageOfRun(arguments); language != LanguageInUse()) {
    UseLanguage(language);
  }
  return Run(ReadCommandLine(arguments));
}

}  // namespace korvane
