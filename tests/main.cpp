#include <gtest/gtest.h>

#include "engine/core/guard.h"
#include "engine/render/gl.h"

namespace {

/// The engine carries on after a mistake in game code. A test must not.
class CaughtErrorsFailTheTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : engine::TakeReportedErrors()) {
      ADD_FAILURE() << "The engine caught: " << error;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  engine::gl::UseSoftwareDriver();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(
      std::make_unique<CaughtErrorsFailTheTest>().release());
  return RUN_ALL_TESTS();
}
