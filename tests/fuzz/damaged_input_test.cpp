// A few seeded inputs for each of zorpa-fuzz's targets.

#include <gtest/gtest.h>

#include "fuzz/rig.h"
#include "support/error_log.h"
#include "support/tour.h"

namespace zorpa {
namespace {

class DamagedInput : public testing::TestWithParam<std::string> {};

TEST_P(DamagedInput, BreaksNothing) {
  const unsigned inputs = SoakSetting("ZORPA_SOAK_INPUTS", 6);
  const ErrorLog quiet;
  FuzzRig rig(GetParam());
  Mutator mutator = rig.MakeMutator();
  const std::vector<std::string> samples = rig.Samples();
  for (unsigned seed = 1; seed <= inputs; ++seed) {
    // Spreads the inputs over the samples: with 6 inputs and 70 samples it takes 10, 20 and so on
    // up to 60. The divisor is one more than the inputs, which keeps the index below the size; a
    // single sample is used each time.
    const std::string input = mutator.Mutate(samples[seed * samples.size() / (inputs + 1)], seed);
    EXPECT_NO_THROW(rig.Feed(input)) << input;
  }
}

INSTANTIATE_TEST_SUITE_P(Of, DamagedInput, testing::ValuesIn(FuzzRig::TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zorpa
