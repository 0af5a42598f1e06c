/*
 * Checks how a GUID is turned into an asset, whether it names shipped content or a creation kept
 * in a file. The fixture puts a Doll component on two shipped templates, so that copies made from
 * them can take a saved look. The tests then save, load, damage and misplace the files behind such
 * GUIDs.
 */
#include <gtest/gtest.h>

#include "app/asset_loader.h"
#include "app/storage.h"
#include "app/world_asset_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "playtest/player.h"

namespace zorpa {
namespace {

// Gives an empty string when no container has the path.
std::string GuidOf(const std::string& templatePath) {
  for (const auto& entry : engine::LoadAsset<WorldAssetManager>("test")->AllAssetContainers()) {
    if (entry.path == templatePath) return entry.guid;
  }
  return {};
}

// Keeps whatever GUID and look it is given, so a test can compare what was saved with what came
// back.
struct Doll : engine::Component, ICustomizable {
  CustomizableData GetCustomizableData() override {
    return {GuidOf("templates/frame/Doll"), guid, look};
  }
  void SetCustomizableData(const std::string& newGuid, const Json& node) override {
    guid = newGuid;
    look = node;
  }

  std::string guid = "CustomCharacters/SLOT_3";
  Json look;
};

class Assets : public testing::Test {
 protected:
  Assets() {
    engine::Register<Doll>();
    for (const char* path : {"templates/frame/Doll", "templates/frame/DollStand"}) {
      // The component goes on the loaded template itself; the copies that loading makes carry it
      // for that reason.
      engine::LoadAsset<Node>(path)->AddComponent<Doll>();
    }
    player.Open("stage");
  }

  Player player;
};

TEST_F(Assets, AGuidFindsItsAssetOnlyAsTheRightKind) {
  const auto sun = engine::LoadAsset<engine::Sprite>("art/ui/icon_sun");
  const auto moon = engine::LoadAsset<engine::Sprite>("art/ui/icon_moon");
  EXPECT_EQ(AssetLoader::LoadAssetByGUID(sun->Guid(), moon), sun);
  // The GUID is valid but names a sprite, so asking for a node gives nothing.
  EXPECT_FALSE(AssetLoader::LoadAssetByGUID<Node>(sun->Guid()));
  for (const char* missing : {"", "none", "0123"}) {
    EXPECT_EQ(AssetLoader::LoadAssetByGUID(missing, moon), moon);
  }
}

TEST_F(Assets, ACreationComesBackFromItsFileOnEitherBase) {
  const auto doll = engine::CreateNode("Mine")->AddComponent<Doll>();
  doll->look =
      Json::Object({{"hat", "red"}, {"MannequinGuid", GuidOf("templates/frame/DollStand")}});
  ASSERT_TRUE(CustomAssetManager::SaveCustomizable(doll));

  const auto copy = AssetLoader::LoadAssetByGUID<Doll>(doll->guid);
  // The same file yields two bases: LoadAssetByGUID copies the template in GetCustomizableData,
  // LoadMannequinByGuid the one under `MannequinGuid`. The copies' names tell which was used.
  EXPECT_EQ(copy->Name(), "Doll(Clone)");
  EXPECT_EQ(copy->look["hat"].AsString(), "red");
  EXPECT_EQ(AssetLoader::LoadMannequinByGuid<Doll>(doll->guid)->Name(), "DollStand(Clone)");

  CustomAssetManager::DestroyCustomizable(doll->guid);
  EXPECT_FALSE(AssetLoader::LoadAssetByGUID<Doll>(doll->guid));
}

TEST_F(Assets, ABadCreationGivesNothingAndLeavesNoCopy) {
  const std::size_t roots = engine::AllRoots().size();
  // In order: an empty file, one cut short, an array, a creation that names itself as its base,
  // and a template that got no Doll.
  for (const std::string& text :
       std::vector<std::string>{"", "{\"Prefab", "[]", R"({"PrefabGuid":"BodyWear/Mine"})",
                                R"({"PrefabGuid":")" + GuidOf("templates/frame/Cell") + "\"}"}) {
    StorageManager::Write("BodyWear/Mine", text);
    EXPECT_FALSE(AssetLoader::LoadAssetByGUID<Node>("BodyWear/Mine")) << text;
  }
  EXPECT_EQ(engine::AllRoots().size(), roots);
}

TEST_F(Assets, AGuidReachesNoFileOutsideTheFoldersOfCreations) {
  const Json record = Json::Object({{"PrefabGuid", GuidOf("templates/frame/Doll")}});
  for (const std::string file : {"building.json", "rooms/Doll", "BodyWear/deeper/Doll"}) {
    StorageManager::Write(file, record.Dump());
    // The record is a valid one, so the path alone can be the reason for refusal. Each file is
    // tried by its own name and by way of "BodyWear/..", and must also survive the attempt to
    // destroy it.
    for (const std::string& guid : {file, "BodyWear/../" + file}) {
      EXPECT_FALSE(AssetLoader::LoadAssetByGUID<Doll>(guid)) << guid;
      CustomAssetManager::DestroyCustomizable(guid);
    }
    EXPECT_TRUE(StorageManager::IsFileExist(file));
  }
}

}  // namespace
}  // namespace zorpa
