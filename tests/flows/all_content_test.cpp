/*
 * Loads each asset of the game bundle and builds each of its scenes without a running room, then
 * compiles what lies under shaders/. Failures met inside a Guard are collected as reported errors,
 * and the first test turns each of them into a failure of its own.
 */
#include <gtest/gtest.h>

#include "engine/render/shader.h"
#include "engine/scene/tree_builder.h"
#include "playtest/player.h"

namespace engine {
namespace {

void LoadStrictly(Bundle& bundle) {
  // A Guard for each path lets the loop go on after a bad one.
  for (const std::string& path : bundle.AssetPaths()) Guard(nullptr, [&] { bundle.Load(path); });
  for (const std::string& name : bundle.SceneNames()) {
    Guard(nullptr, [&] {
      const Json definition = bundle.SceneDefinition(name);
      TreeBuilder builder("scene " + name);
      const auto tree = builder.Shape(definition);
      builder.Fill(nullptr);
    });
  }
}

TEST(Content, EveryAssetAndSceneOfTheGameLoads) {
  zorpa::Player player{{.withTestContent = false}};
  LoadStrictly(*Assets::Mount("game"));
  for (const std::string& error : TakeReportedErrors()) ADD_FAILURE() << error;
}

TEST(Content, EveryShaderCompiles) {
  zorpa::Player player;
  for (const std::string& path : Assets::Mount("game")->AssetPaths()) {
    if (path.starts_with("shaders/")) EXPECT_NO_THROW(Shader::Of(*LoadAsset<TextAsset>(path)));
  }
}

}  // namespace
}  // namespace engine
