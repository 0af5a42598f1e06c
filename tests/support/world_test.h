#pragma once

#include <gtest/gtest.h>

#include "engine/collision/register_collision.h"
#include "engine/core/app_static.h"
#include "engine/core/guard.h"
#include "engine/scene/register_scene.h"
#include "engine/scene/world.h"

namespace engine {

/// A bare world with no window, content or game, for the engine's lowest layers.
class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    RegisterSceneClasses();
    RegisterCollisionClasses();
  }
  ~WorldTest() override {
    World::Quit();
    ResetAppStatics();
    EXPECT_EQ(TakeReportedErrors(), std::vector<std::string>{});
  }

  static void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      World::BeginStep();
      World::Update();
      World::EndStep();
    }
  }
};

}  // namespace engine
