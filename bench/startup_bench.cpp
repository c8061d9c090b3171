// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first painted main window, and the peak memory by then, against plain Qt
// windows: one with the same font and as many controls of each kind, and an empty one of the
// same size. Each start runs in a fresh process, this same executable started again with
// "--child", so that no start finds anything the previous one set up.

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"

namespace korvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kChildFlag = "--child";
constexpr const char* kKorvane = "korvane";
constexpr const char* kLookalike = "lookalike";
constexpr const char* kPlain = "plain";
// A start that has not painted by then is stuck; the alarm ends it and the benchmark reports it.
constexpr unsigned kChildTimeoutSeconds = 60;
constexpr int kStartsPerRepetition = 5;

// Taken just before the application is constructed.
Clock::duration startTime{};
std::chrono::nanoseconds startCpu{};

// The CPU time of the process so far, all its threads. The machine is shared: time spent waiting
// for a core is not the start's own.
std::chrono::nanoseconds ProcessCpu() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The process's peak resident memory so far, in KiB; 0 where the system does not tell.
long PeakKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + std::strlen("VmHWM:"));
  }
  return 0;
}

// Notes the first paint of a window, then, once that paint pass (the window's children
// included) is over, writes the figures for the parent and ends the event loop.
class FirstPaintProbe final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      painted_ = true;
      const auto elapsed = std::chrono::nanoseconds(Clock::now().time_since_epoch() - startTime);
      const auto cpu = ProcessCpu() - startCpu;
      const QSize size = static_cast<QWidget*>(watched)->size();
      QTimer::singleShot(0, this, [elapsed, cpu, size] {
        std::printf("%lld %lld %ld %d %d\n", static_cast<long long>(elapsed.count()),
                    static_cast<long long>(cpu.count()), PeakKib(), size.width(), size.height());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// Runs as the application is constructed, before any window exists.
void InstallProbe() {
  QCoreApplication::instance()->installEventFilter(
      new FirstPaintProbe(QCoreApplication::instance()));
}

// Korvane's controls, kind by kind, window by window.
constexpr int kMainLabels = 22;
constexpr int kMainEdits = 17;
constexpr int kMainButtons = 2;
constexpr int kMenus = 3;
constexpr int kMenuItems = 4;
constexpr int kVersionLabels = 3;
constexpr int kInformationLabels = 51;
constexpr int kFontPixels = 12;
// Absolute places in columns, as Korvane's forms have them.
constexpr int kRowHeight = 20;
constexpr int kRowsPerColumn = 12;
constexpr int kColumnWidth = 150;
// The frame around the device's ratings, as large as Korvane's: Qt draws a frame this large
// with the help of worker threads.
constexpr QSize kGroupSize(169, 137);

QRect Cell(int index, int width) {
  return QRect(8 + (index / kRowsPerColumn) * kColumnWidth,
               8 + (index % kRowsPerColumn) * kRowHeight, width, kRowHeight - 2);
}

QDialog* PlainDialog(QWidget* parent, int labels) {
  auto* dialog = new QDialog(parent);
  for (int i = 0; i < labels; ++i) {
    auto* label = new QLabel(QStringLiteral("平均損失の最大 %1").arg(i), dialog);
    label->setGeometry(Cell(i, kColumnWidth - 8));
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setGeometry(Cell(labels, 75));
  return dialog;
}

// A main window as plain Qt builds it, in the font Korvane's windows show here (IPAPGothic, 12
// pixels) and with as many labels, line edits, buttons, menus and hidden dialogs, created in
// Korvane's order: no form description, no chart, no icon.
int LookalikeMain(int argc, char** argv, QSize size) {
  QApplication app(argc, argv);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(kFontPixels);
  QApplication::setFont(font);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Korvane"));
  QMenu* menu = nullptr;
  for (int i = 0; i < kMenus; ++i) {
    menu = window.menuBar()->addMenu(QStringLiteral("メニュー(&%1)").arg(i));
    menu->addAction(QStringLiteral("各情報(&I)"));
  }
  for (int i = kMenus; i < kMenuItems; ++i) menu->addAction(QStringLiteral("バージョン(&V)"));
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  auto* group = new QGroupBox(QStringLiteral("Device"), central);
  group->setGeometry(QRect(QPoint(kColumnWidth * 3, 0), kGroupSize));
  int cell = 0;
  for (int i = 0; i < kMainLabels; ++i) {
    auto* label = new QLabel(QStringLiteral("Rth(c-a)= ℃/W"), central);
    label->setGeometry(Cell(cell++, 80));
  }
  for (int i = 0; i < kMainEdits; ++i) {
    auto* edit = new QLineEdit(QString::number(i * 10), central);
    edit->setGeometry(Cell(cell++, 60));
  }
  for (int i = 0; i < kMainButtons; ++i) {
    auto* button = new QPushButton(QStringLiteral("Curve-Draw"), central);
    button->setGeometry(Cell(cell++, 100));
  }
  PlainDialog(&window, kVersionLabels);
  PlainDialog(&window, kInformationLabels);
  window.resize(size);
  window.show();
  return QApplication::exec();
}

// "korvane": the program's own start-up. "lookalike WxH": the plain window above, of that size.
// "plain WxH": an empty QWidget of that size.
int ChildMain(int argc, char** argv) {
  alarm(kChildTimeoutSeconds);
  qAddPreRoutine(InstallProbe);
  // The program takes no command line: the application sees only the executable's name.
  int appArgc = 1;
  char* appArgv[] = {argv[0], nullptr};
  const std::string mode = argv[2];
  if (mode == kKorvane) {
    startTime = Clock::now().time_since_epoch();
    startCpu = ProcessCpu();
    return RunKorvane(appArgc, appArgv);
  }
  int width = 0;
  int height = 0;
  if ((mode != kPlain && mode != kLookalike) || argc < 4 ||
      std::sscanf(argv[3], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "unknown child: %s\n", mode.c_str());
    return 2;
  }
  startTime = Clock::now().time_since_epoch();
  startCpu = ProcessCpu();
  if (mode == kLookalike) return LookalikeMain(appArgc, appArgv, QSize(width, height));
  QApplication app(appArgc, appArgv);
  QWidget window;
  window.resize(width, height);
  window.show();
  return QApplication::exec();
}

struct StartReport {
  double firstPaintMs = 0;
  double firstPaintCpuMs = 0;
  double peakMib = 0;
  QSize size;
  std::string error;  // empty when the start went well
};

StartReport RunChild(const std::vector<std::string>& args) {
  static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> words{self, kChildFlag};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  StartReport report;
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    report.error = "no pipe";
    return report;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    report.error = "cannot start " + self;
    return report;
  }
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) {
      output.append(buffer, std::size_t(n));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  long long ns = 0;
  long long cpuNs = 0;
  long kib = 0;
  int width = 0;
  int height = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(output.c_str(), "%lld %lld %ld %d %d", &ns, &cpuNs, &kib, &width, &height) != 5) {
    report.error = "the " + args.front() + " start failed";
    return report;
  }
  report.firstPaintMs = double(ns) / 1e6;
  report.firstPaintCpuMs = double(cpuNs) / 1e6;
  report.peakMib = double(kib) / 1024;
  report.size = QSize(width, height);
  return report;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// The time is Korvane's, from before the application exists to the main window's first paint
// (its first redraw included); "yardstick_ms" is the same for the yardstick's window. "cpu_ms"
// and "yardstick_cpu_ms" are the processes' CPU time over the same span, which other work on the
// machine leaves alone. "peak_MiB" is the peak resident memory by the end of that first paint.
// Ratios compare the medians of one repetition; the two starts take turns going first.
void StartUpAgainst(benchmark::State& state, const char* yardstick) {
  // The first starts fill the page cache, and the first tells the main window's size.
  static const StartReport warmUp = RunChild({kKorvane});
  if (!warmUp.error.empty()) {
    state.SkipWithError(warmUp.error.c_str());
    return;
  }
  const std::vector<std::string> korvane{kKorvane};
  const std::vector<std::string> other{
      yardstick, std::to_string(warmUp.size.width()) + "x" + std::to_string(warmUp.size.height())};
  const StartReport otherWarmUp = RunChild(other);
  Q_UNUSED(otherWarmUp);

  std::vector<double> korvaneMs, otherMs, korvaneCpuMs, otherCpuMs, korvaneMib, otherMib;
  bool otherFirst = false;
  for (auto _ : state) {
    StartReport ours;
    StartReport theirs;
    if (otherFirst) {
      theirs = RunChild(other);
      ours = RunChild(korvane);
    } else {
      ours = RunChild(korvane);
      theirs = RunChild(other);
    }
    otherFirst = !otherFirst;
    if (!ours.error.empty() || !theirs.error.empty()) {
      state.SkipWithError((ours.error.empty() ? theirs.error : ours.error).c_str());
      break;
    }
    state.SetIterationTime(ours.firstPaintMs / 1000);
    korvaneMs.push_back(ours.firstPaintMs);
    otherMs.push_back(theirs.firstPaintMs);
    korvaneCpuMs.push_back(ours.firstPaintCpuMs);
    otherCpuMs.push_back(theirs.firstPaintCpuMs);
    korvaneMib.push_back(ours.peakMib);
    otherMib.push_back(theirs.peakMib);
  }
  if (korvaneMs.empty()) return;
  state.counters["yardstick_ms"] = Median(otherMs);
  state.counters["ratio"] = Median(korvaneMs) / Median(otherMs);
  state.counters["cpu_ms"] = Median(korvaneCpuMs);
  state.counters["yardstick_cpu_ms"] = Median(otherCpuMs);
  state.counters["cpu_ratio"] = Median(korvaneCpuMs) / Median(otherCpuMs);
  state.counters["peak_MiB"] = Median(korvaneMib);
  state.counters["yardstick_peak_MiB"] = Median(otherMib);
  state.counters["peak_ratio"] = Median(korvaneMib) / Median(otherMib);
}

// Against a plain Qt window with the same font and as many controls of each kind.
void BM_StartUpAgainstLookalike(benchmark::State& state) {
  StartUpAgainst(state, kLookalike);
}
BENCHMARK(BM_StartUpAgainstLookalike)
    ->Iterations(kStartsPerRepetition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Against an empty QWidget of the main window's size: what any Qt program pays.
void BM_StartUpAgainstEmptyWidget(benchmark::State& state) {
  StartUpAgainst(state, kPlain);
}
BENCHMARK(BM_StartUpAgainstEmptyWidget)
    ->Iterations(kStartsPerRepetition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane::bench

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], korvane::bench::kChildFlag) == 0) {
    return korvane::bench::ChildMain(argc, argv);
  }
  // The children inherit the platform: without a display, the offscreen one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
