// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/widgets/spinbutton.h"
#include "tests/app/randomuse_generator.h"
#include "tests/app/windowsfixture.h"
#include "tests/support/knownerrors.h"

// A long, seeded run of real user input on the real windows, read as the model of what the
// windows must show and the oracle that checks it; the inputs and events come from the generator
// beside it. A failure names its seed; set KORVANE_RANDOM_SEED to that number to replay exactly
// that run (and only it).

namespace korvane {
namespace {

using test::Dice;
using test::RandomText;
using test::SensibleText;
using test::Separator;

// Odd seeds run with the comma as the decimal separator, even ones with the point.
constexpr std::uint32_t kDefaultSeeds[] = {1, 2, 7, 20};
constexpr int kActionsPerSeed = 700;
constexpr int kTrailLength = 12;      // actions shown before a failure
constexpr int kModalRescueMs = 5000;  // a modal window still open by then has hung
constexpr int kSpinMinimum = 1;
constexpr int kSpinMaximum = 1000;
constexpr int kSpinStart = 50;
constexpr int kSpinIncrement = 5;

struct FieldInfo {
  const char* name;
  bool digitsOnly;  // typed non-digits are refused
  bool readOut;     // written by the cursor read-out, not read by any computation
};

constexpr std::array<FieldInfo, 17> kFields{{
    {"Edit1", false, false},
    {"Edit2", false, false},
    {"Edit3", true, false},
    {"Edit4", false, false},
    {"Edit5", true, false},
    {"Edit6", true, false},
    {"Edit7", false, true},
    {"Edit8", false, true},
    {"Edit9", false, false},
    {"Edit10", true, false},
    {"Edit11", false, false},
    {"Edit12", false, false},
    {"Edit13", true, false},
    {"Edit14", false, false},
    {"Edit15", false, false},
    {"Edit16", false, true},
    {"Edit17", false, false},
}};
constexpr int kVolts = 6, kAmperes = 7, kWatts = 15;  // indexes of the read-out fields
constexpr int kIcFullScale = 0, kVceFullScale = 1;    // Edit1 and Edit2, the spinners' fields

// The information window's figure labels: each starts as "xx".
const char* const kFigureLabels[] = {
    "Label2",  "Label3",  "Label4",  "Label8",  "Label9",  "Label10", "Label14", "Label16",
    "Label18", "Label19", "Label21", "Label22", "Label23", "Label27", "Label28", "Label29",
    "Label34", "Label35", "Label36", "Label40", "Label41", "Label42",
};

const QString kArithmeticErrors[] = {
    test::InBox(test::kDivideByZero),
    test::InBox(test::kInvalid),
    test::InBox(test::kOverflow),
};

QString NotANumberError(const QString& text) {
  return test::InBox(test::NotANumber(text));
}

// Written the way anyone writes a number: digits, maybe a fraction, maybe an exponent. Such a text
// must never be refused as not a number.
bool IsPlainNumber(const QString& text) {
  const QString separator = QRegularExpression::escape(QString(Separator()));
  const QRegularExpression plain(
      QStringLiteral("^ *[+-]?[0-9]+(%1[0-9]+)?([eE][+-]?[0-9]+)? *$").arg(separator));
  return plain.match(text).hasMatch();
}

// Blank, or holding a character no number has. Such a text can never be read as a number.
bool IsPlainlyNotANumber(const QString& text) {
  if (text.trimmed().isEmpty()) return true;
  const QChar separator = Separator();
  return std::any_of(text.begin(), text.end(), [separator](QChar c) {
    return !((c >= u'0' && c <= u'9') || c == u' ' || c == u'+' || c == u'-' || c == u'e' ||
             c == u'E' || c == separator);
  });
}

// The value of a number as the program writes it, read independently of the program.
std::optional<double> PlainValue(const QString& text) {
  std::string s = text.trimmed().toStdString();
  std::replace(s.begin(), s.end(), Separator().toLatin1(), '.');
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string Shown(const QString& text) {
  constexpr int kShownLength = 48;
  if (text.size() <= kShownLength) return "'" + text.toStdString() + "'";
  return "'" + text.left(kShownLength).toStdString() + "...' (" + std::to_string(text.size()) +
         " chars)";
}

class RandomUse : public WindowsTest {
 protected:
  // Everything one run needs; a fresh one for every seed.
  struct Run {
    explicit Run(std::uint32_t runSeed) : seed(runSeed), dice(runSeed) {}

    std::uint32_t seed;
    Dice dice;
    std::array<QString, kFields.size()> expected;  // what each field must hold
    int spin[2] = {kSpinStart, kSpinStart};        // UpDown1, UpDown2
    std::deque<std::string> trail;
    int step = 0;
    std::vector<std::string> badErrors;  // found when shown, reported with the step
  };

  QLineEdit* FieldAt(int index) { return Field(kFields[index].name); }

  QStringList FieldTexts() {
    QStringList texts;
    for (std::size_t k = 0; k < kFields.size(); ++k) texts << FieldAt(int(k))->text();
    return texts;
  }

  // Every error must be one the program knows, naming the text that failed as it stands.
  void CheckShownError(Run& run, const QString& text) {
    for (const QString& known : kArithmeticErrors) {
      if (text == known) return;
    }
    QStringList candidates = FieldTexts();
    candidates << QString::fromLatin1(kDeratedPcPlaceholder);
    for (const QString& candidate : candidates) {
      if (text != NotANumberError(candidate)) continue;
      if (IsPlainNumber(candidate)) {
        run.badErrors.push_back("a plain number was refused: " + text.toStdString());
      }
      return;
    }
    run.badErrors.push_back("unknown error: " + text.toStdString());
  }

  std::string Where(const Run& run) const {
    return "seed " + std::to_string(run.seed) + ", step " + std::to_string(run.step);
  }

  // Every field against the model, after each single event of an action; stops at a mismatch.
  bool FieldsAsExpected(const Run& run, const std::string& where) {
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      const QString text = FieldAt(int(k))->text();
      if (text == run.expected[k]) continue;
      ADD_FAILURE() << where << ": " << kFields[k].name << " holds " << Shown(text) << ", expected "
                    << Shown(run.expected[k]);
      return false;
    }
    return true;
  }

  // Replaces the text, or edits it at a random place, by keys alone, one key at a time. A fix
  // is what a user does after an error: a sensible figure typed over a field that is not one.
  std::string TypeSomewhere(Run& run, bool fix) {
    Dice& dice = run.dice;
    std::vector<int> wrong;
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      if (fix && !kFields[k].readOut && !IsPlainNumber(run.expected[k])) wrong.push_back(int(k));
    }
    const int index = wrong.empty() ? dice.Below(int(kFields.size()))
                                    : wrong[std::size_t(dice.Below(int(wrong.size())))];
    const FieldInfo& info = kFields[index];
    QLineEdit* field = FieldAt(index);
    QString& expected = run.expected[index];

    const int how = fix ? 0 : dice.Below(10);
    const bool replace = how < 7;
    const bool erase = how == 9;
    const int at = replace ? 0 : dice.Below(int(expected.size()) + 1);
    const int count = erase ? dice.Between(1, 3) : 0;
    const QString text = fix       ? SensibleText(dice)
                         : replace ? RandomText(dice)
                         : erase   ? QString()
                                   : RandomText(dice).left(dice.Between(1, 4));
    const std::string where = " in " + std::string(info.name);
    const std::string action =
        replace ? "type " + Shown(text) + where
        : erase ? "backspace " + std::to_string(count) + " at " + std::to_string(at) + where
                : "insert " + Shown(text) + " at " + std::to_string(at) + where;
    const std::string context = Where(run) + " (" + action + ")";
    const auto key = [&](Qt::Key k) {
      QTest::keyClick(field, k);
      return FieldsAsExpected(run, context);
    };

    field->setFocus();
    if (replace) {
      field->selectAll();
      expected.clear();
      if (!key(Qt::Key_Delete)) return action;
    } else {
      if (!key(Qt::Key_Home)) return action;
      for (int k = 0; k < at; ++k) {
        if (!key(Qt::Key_Right)) return action;
      }
    }
    int cursor = at;
    for (int k = 0; k < count; ++k) {
      if (cursor > 0) expected.remove(--cursor, 1);
      if (!key(Qt::Key_Backspace)) return action;
    }
    for (QChar c : text) {
      QTest::keyClick(field, c.toLatin1());
      if (!info.digitsOnly || (c >= u'0' && c <= u'9')) expected.insert(cursor++, c);
      if (!FieldsAsExpected(run, context)) return action;
    }
    return action;
  }

  QPoint RandomChartPixel(Dice& dice) {
    const QSize size = Find(main(), "Image1")->size();
    // The edges and corners are where mapping mistakes show; visit them often.
    const auto coordinate = [&dice](int extent) {
      const int kind = dice.Below(8);
      if (kind == 0) return 0;
      if (kind == 1) return extent - 1;
      return dice.Below(extent);
    };
    return {coordinate(size.width()), coordinate(size.height())};
  }

  // Arrives from a neighbour, so the pointer really moves onto the pixel.
  void MoveOverChart(QPoint pixel) {
    QWidget* chart = Find(main(), "Image1");
    const QPoint neighbour = pixel + QPoint(1, 1);
    QTest::mouseMove(chart, chart->rect().contains(neighbour) ? neighbour : pixel - QPoint(1, 1));
    QTest::mouseMove(chart, pixel);
  }

  // After the pointer crossed the chart the read-out holds the program's own numbers, with the
  // dissipation their product; after an error, what was not rewritten stays as it was.
  void CheckReadOut(Run& run, bool failed) {
    const QStringList texts = FieldTexts();
    for (int index : {kVolts, kAmperes, kWatts}) {
      const QString& text = texts[index];
      const bool unchanged = text == run.expected[index];
      EXPECT_TRUE(IsPlainNumber(text) || (failed && unchanged))
          << Where(run) << ": " << kFields[index].name << " holds " << Shown(text);
      run.expected[index] = text;
    }
    if (failed) return;
    const auto volts = PlainValue(texts[kVolts]);
    const auto amperes = PlainValue(texts[kAmperes]);
    const auto watts = PlainValue(texts[kWatts]);
    if (!volts || !amperes || !watts) return;  // beyond what from_chars reads back exactly
    const long double product = static_cast<long double>(*volts) * *amperes;
    EXPECT_LE(std::fabs(*watts - product), 1e-13L * std::fabs(product) + 1e-300L)
        << Where(run) << ": " << texts[kVolts].toStdString() << " V * "
        << texts[kAmperes].toStdString() << " A read out as " << texts[kWatts].toStdString()
        << " W";
  }

  std::string StepSpinner(Run& run) {
    Dice& dice = run.dice;
    const int which = dice.Below(2);
    const bool up = dice.Percent(50);
    // Mostly single steps; now and then the arrow held down long enough to reach an end.
    const int steps = dice.Percent(5) ? dice.Between(20, 200) : dice.Between(1, 3);
    QToolButton* arrow = Find<SpinButton>(main(), which == 0 ? "UpDown1" : "UpDown2")
                             ->findChild<QToolButton*>(up ? "up" : "down");
    for (int k = 0; k < steps; ++k) {
      QTest::mouseClick(arrow, Qt::LeftButton);
      const int next = std::clamp(run.spin[which] + (up ? kSpinIncrement : -kSpinIncrement),
                                  kSpinMinimum, kSpinMaximum);
      // A step that cannot move writes nothing.
      if (next != run.spin[which]) {
        run.spin[which] = next;
        run.expected[which == 0 ? kIcFullScale : kVceFullScale] = QString::number(next);
      }
      if (!FieldsAsExpected(run, Where(run) + " (spinner step " + std::to_string(k + 1) + ")")) {
        break;
      }
    }
    return std::string(which == 0 ? "UpDown1 " : "UpDown2 ") + (up ? "up" : "down") + " x" +
           std::to_string(steps);
  }

  // Opens a modal window from its menu and closes it the way a user might, once it is up.
  std::string OpenAndClose(Run& run, QDialog& dialog, const char* action) {
    const int how = run.dice.Below(3);
    bool wasOpen = false;
    // Local timers: a window that never opened must not leave them to fire later.
    QTimer whenOpen;
    whenOpen.setSingleShot(true);
    QObject::connect(&whenOpen, &QTimer::timeout, &dialog, [&] {
      wasOpen = dialog.isVisible();
      if (&dialog == &windows->form3) {
        for (const char* name : kFigureLabels) {
          const QString text = Find<QLabel>(dialog, name)->text();
          EXPECT_TRUE(text == QStringLiteral("xx") || text == QStringLiteral("--") ||
                      IsPlainNumber(text))
              << Where(run) << ": " << name << " shows " << Shown(text);
        }
      }
      if (how == 0) dialog.close();
      if (how == 1) QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
      if (how == 2) QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    whenOpen.start(0);
    bool hung = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, &dialog, [&] {
      hung = true;
      dialog.reject();
    });
    rescue.start(kModalRescueMs);
    Find<QAction>(main(), action)->trigger();
    EXPECT_TRUE(wasOpen) << Where(run) << ": " << action << " opened no window";
    EXPECT_FALSE(hung) << Where(run) << ": " << action << "'s window would not close";
    static const char* const kHow[] = {"close", "Close button", "Escape"};
    return std::string("open ") + action + ", " + kHow[how];
  }

  // One user action, then every check. Returns false once something failed.
  bool Act(Run& run) {
    Dice& dice = run.dice;
    const std::size_t errorsBefore = errors.size();
    const std::size_t copiesBefore = copies.size();
    const std::size_t openedBefore = opened.size();
    const std::size_t messagesBefore = messages.size();
    bool fullRedraw = false;  // every design input is read, unless an earlier one failed
    bool overChart = false;   // the read-out may have been rewritten
    bool onlyMoved = false;   // nothing but the read-out ran
    bool copied = false;
    bool helped = false;
    bool anyPlainlyBad = false;
    for (std::size_t k = 0; k < kFields.size(); ++k) {
      if (!kFields[k].readOut && IsPlainlyNotANumber(run.expected[k])) anyPlainlyBad = true;
    }

    std::string action;
    const int roll = dice.Below(100);
    if (roll < 30) {
      action = TypeSomewhere(run, false);
    } else if (roll < 38) {
      action = TypeSomewhere(run, true);
    } else if (roll < 48) {
      QTest::mouseClick(Find(main(), "Button1"), Qt::LeftButton);
      action = "Curve-Draw";
      fullRedraw = true;
    } else if (roll < 56) {
      const QPoint pixel = RandomChartPixel(dice);
      const bool moveFirst = dice.Percent(60);
      if (moveFirst) MoveOverChart(pixel);
      QTest::mouseClick(Find(main(), "Image1"), Qt::LeftButton, {}, pixel);
      action = std::string(moveFirst ? "move and click" : "click") + " on the chart at " +
               std::to_string(pixel.x()) + "," + std::to_string(pixel.y());
      fullRedraw = true;
      overChart = moveFirst;
    } else if (roll < 72) {
      const QPoint pixel = RandomChartPixel(dice);
      MoveOverChart(pixel);
      action =
          "move over the chart to " + std::to_string(pixel.x()) + "," + std::to_string(pixel.y());
      overChart = true;
      onlyMoved = true;
    } else if (roll < 75) {
      // Anywhere in the window but the chart: the read-out stays.
      QWidget* client = main().centralWidget();
      const QRect chart(Find(main(), "Image1")->mapTo(client, QPoint(0, 0)),
                        Find(main(), "Image1")->size());
      QPoint at;
      do {
        at = QPoint(dice.Below(client->width()), dice.Below(client->height()));
      } while (chart.adjusted(-2, -2, 2, 2).contains(at));
      QTest::mouseMove(client, at);
      action = "move to " + std::to_string(at.x()) + "," + std::to_string(at.y());
    } else if (roll < 87) {
      action = StepSpinner(run);
    } else if (roll < 91) {
      action = OpenAndClose(run, windows->form3, "N2");
    } else if (roll < 93) {
      action = OpenAndClose(run, windows->form2, "N1");
    } else if (roll < 98) {
      QTest::mouseClick(Find(main(), "Button2"), Qt::LeftButton);
      action = "To Clipboard";
      copied = true;
    } else {
      Find<QAction>(main(), "Tutorial1")->trigger();
      action = "help";
      helped = true;
    }
    run.trail.push_back(std::to_string(run.step) + ": " + action);
    if (run.trail.size() > kTrailLength) run.trail.pop_front();

    const std::string where = Where(run) + " (" + action + ")";
    for (const std::string& bad : run.badErrors) ADD_FAILURE() << where << ": " << bad;
    run.badErrors.clear();
    const bool failed = errors.size() > errorsBefore;
    if (fullRedraw && anyPlainlyBad) {
      EXPECT_TRUE(failed) << where
                          << ": a redraw over a field that is not a number showed no error";
    }
    if (overChart) CheckReadOut(run, failed);
    if (onlyMoved && failed) {
      // The read-out parses only texts it formatted itself.
      for (std::size_t k = errorsBefore; k < errors.size(); ++k) {
        EXPECT_FALSE(errors[k].startsWith(u'\''))
            << where << ": the read-out refused its own number: " << errors[k].toStdString();
      }
    }

    if (!HasFailure()) FieldsAsExpected(run, where);
    const QString derated = Find<QLabel>(main(), "Label13")->text();
    EXPECT_TRUE(derated == QString::fromLatin1(kDeratedPcPlaceholder) || IsPlainNumber(derated))
        << where << ": Label13 shows " << Shown(derated);
    EXPECT_TRUE(ChartOnScreen() == main().GetChart().Image())
        << where << ": the chart shown is not the chart drawn";
    EXPECT_EQ(copies.size(), copiesBefore + (copied ? 1 : 0)) << where;
    if (copied && copies.size() == copiesBefore + 1) {
      EXPECT_TRUE(copies.back() == ChartOnScreen()) << where << ": the copy differs from the chart";
    }
    // The recorded desktop opens everything, so help either opens the document or says it found
    // none: one of the two, every time.
    EXPECT_EQ(opened.size() - openedBefore + messages.size() - messagesBefore, helped ? 1u : 0u)
        << where;
    EXPECT_TRUE(main().isVisible()) << where;
    EXPECT_FALSE(windows->form2.isVisible()) << where;
    EXPECT_FALSE(windows->form3.isVisible()) << where;
    return !HasFailure();
  }

  // Starts the windows afresh and plays one seed's run; false once something failed.
  bool Play(std::uint32_t seed) {
    if (seed % 2 == 1) {
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    } else {
      QLocale::setDefault(QLocale::c());
    }
    windows.reset();
    errors.clear();
    copies.clear();
    opened.clear();
    messages.clear();
    Run run(seed);
    Desktop::Instance().showError = [this, &run](const QString& text) {
      errors.push_back(text);
      CheckShownError(run, text);
    };
    // The handler refers to this run; it must not outlive it.
    struct PlainRecording {
      RandomUse* test;
      ~PlainRecording() {
        Desktop::Instance().showError = [t = test](const QString& text) {
          t->errors.push_back(text);
        };
      }
    } const restore{this};
    Start();
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << seed << ": the windows did not start";
      return false;
    }
    for (std::size_t k = 0; k < kFields.size(); ++k) run.expected[k] = FieldAt(int(k))->text();
    EXPECT_TRUE(errors.empty()) << Where(run) << ": the defaults gave an error";

    for (run.step = 1; run.step <= kActionsPerSeed; ++run.step) {
      if (Act(run)) continue;
      std::string trail;
      for (const std::string& line : run.trail) trail += "\n  " + line;
      ADD_FAILURE() << "seed " << seed << " failed at step " << run.step
                    << "; replay it with KORVANE_RANDOM_SEED=" << seed
                    << ". Last actions:" << trail;
      return false;
    }
    windows.reset();
    return !HasFailure();
  }
};

// Puts the point back as the decimal separator, however the run ends.
struct PointLocale {
  ~PointLocale() { QLocale::setDefault(QLocale::c()); }
};

// The default seeds, or the one given for a replay; nothing when the given one is not a number.
std::optional<std::vector<std::uint32_t>> SeedsToRun() {
  const QString given = qEnvironmentVariable("KORVANE_RANDOM_SEED").trimmed();
  if (given.isEmpty()) {
    return std::vector<std::uint32_t>(std::begin(kDefaultSeeds), std::end(kDefaultSeeds));
  }
  bool ok = false;
  const uint seed = given.toUInt(&ok);
  if (!ok) return std::nullopt;
  return std::vector<std::uint32_t>{seed};
}

TEST_F(RandomUse, FieldsKeepWhatWasTypedAndErrorsAreKnown) {
  const PointLocale restore;
  const auto seeds = SeedsToRun();
  ASSERT_TRUE(seeds) << "KORVANE_RANDOM_SEED must be a seed number from 0 to 4294967295";
  for (std::uint32_t seed : *seeds) {
    if (!Play(seed)) break;
  }
}

}  // namespace
}  // namespace korvane
