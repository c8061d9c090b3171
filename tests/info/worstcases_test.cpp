// SPDX-FileCopyrightText: 2026 Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "chart/chart.h"
#include "core/calcerror.h"
#include "core/designparams.h"
#include "info/infofigures.h"
#include "tests/support/knownerrors.h"

namespace korvane {
namespace {

struct Outcome {
  QString derating;  // the error of each step, empty when it ran through
  QString redraw;
  QString figures;
};

// One press of "Curve-Draw" and one showing of the information window with these inputs.
Outcome PressAndShow(std::initializer_list<std::pair<DesignInput, const char*>> inputs) {
  TextDesignParams params;
  for (const auto& [input, text] : inputs) params.Set(input, QString::fromLatin1(text));
  Chart chart(params, kChartImageSize);
  chart.SetMargins(kChartMargin, kChartMargin);
  Outcome outcome;
  const auto attempt = [](QString& error, const std::function<void()>& step) {
    error = test::ErrorOf(step);
  };
  attempt(outcome.derating, [&] { chart.UpdateDeratedPc(); });
  attempt(outcome.redraw, [&] { chart.DrawChart(); });
  attempt(outcome.figures,
          [&] { ComputeInfoFigures(params, [](InfoFigure, std::size_t, const QString&) {}); });
  return outcome;
}

using I = DesignInput;
using test::kOverflow;

TEST(WorstInputs, FinishWithTheirResultOrAClearError) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<DesignInput, const char*>> inputs;
    QString derating;
    QString redraw;
    QString figures;
  } cases[] = {
      {"full scales of 1000", {{I::VceFullScale, "1000"}, {I::IcFullScale, "1000"}}, {}, {}, {}},
      {"full scales of 1E308", {{I::VceFullScale, "1E308"}, {I::IcFullScale, "1E308"}}, {}, {}, {}},
      {"negative full scales", {{I::VceFullScale, "-50"}, {I::IcFullScale, "-50"}}, {}, {}, {}},
      {"fractional full scales", {{I::VceFullScale, "0.5"}, {I::IcFullScale, "0.25"}}, {}, {}, {}},
      // 290 / 1E-310 is past the double range: the first mapping overflows.
      {"tiny full scale", {{I::VceFullScale, "1E-310"}}, "", kOverflow, ""},
      {"Vceo of 1E15", {{I::Vceo, "1E15"}}, {}, {}, {}},
      {"Vceo of 1E308", {{I::Vceo, "1E308"}, {I::VceFullScale, "1E308"}}, {}, {}, {}},
      {"Vcc of 1E15", {{I::Vcc, "1E15"}, {I::VceFullScale, "1E308"}}, {}, {}, {}},
      // 5.8 V per pixel times 1E308 V overflows in the mapping; Vcc² where the first figure is
      // stored.
      {"Vcc of 1E308", {{I::Vcc, "1E308"}, {I::IcFullScale, "1E308"}}, "", kOverflow, kOverflow},
      {"Vcc of 1E15 through a negative impedance",
       {{I::Vcc, "1E15"}, {I::SupplyRo, "-1"}},
       "",
       "",
       ""},
      // Vce all but stands still; it leaves the image at the top long before V reaches Vcc.
      {"Vcc of 1E15 through an impedance near minus the load",
       {{I::Vcc, "1E15"}, {I::SupplyRo, "-7.9999999"}},
       {},
       {},
       {}},
      {"tiny loads", {{I::Rl1, "1E-300"}, {I::Rl2, "-1E-300"}}, {}, {}, {}},
      {"huge loads", {{I::Rl1, "1E300"}, {I::Rl3, "1E308"}}, {}, {}, {}},
      {"Pc25 of twenty digits", {{I::Pc25, "12345678901234567890"}}, {}, {}, {}},
      {"Pc25 past the double range", {{I::Pc25, "1E400"}}, kOverflow, kOverflow, ""},
  };
  for (const auto& c : cases) {
    const Outcome outcome = PressAndShow(c.inputs);
    EXPECT_EQ(outcome.derating, c.derating) << c.what;
    EXPECT_EQ(outcome.redraw, c.redraw) << c.what;
    EXPECT_EQ(outcome.figures, c.figures) << c.what;
  }
}

}  // namespace
}  // namespace korvane
