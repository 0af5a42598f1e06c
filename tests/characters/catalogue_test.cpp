/*
 * Builds a small catalogue from two sets of assets, three and two hats, four and one skin colours,
 * and checks how they are merged, limited and drawn at random.
 */
#include <gtest/gtest.h>

#include "characters/creator/character_asset_manager.h"
#include "engine/core/random.h"

namespace zorpa {
namespace {

using Category = CCItemCategoryType;

TEST(Catalogue, MergesItsSetsAndDrawsNothingHalfOfTheTime) {
  CharacterAssetData grown;
  NewBornAssetData babies;
  grown.headWearAssets.resize(3);
  babies.headWearAssets.resize(2);
  grown.skinColorAssets.resize(4);
  babies.skinColorAssets.resize(1);
  CharacterAssetManager catalogue;
  catalogue.characterAssetsList = {&grown, &babies};

  // Sets are joined in list order: indices 0 to 2 are the grown hats, so 3 is the babies' first.
  EXPECT_EQ(catalogue.GetAllWearableAssetsList(Category::HeadWear).at(3),
            &babies.headWearAssets[0]);
  EXPECT_EQ(catalogue.GetAllColorAssetsList(Category::Face).size(), 4u);
  // The range 4 to 30 is cut to the five colours there are, which leaves index 4 alone to draw.
  EXPECT_EQ(catalogue.GetRandomColorAsset(Category::SkinTone, 4, 30), &babies.skinColorAssets[0]);
  EXPECT_FALSE(catalogue.GetRandomWearableAsset(Category::Beard));
  // A category asked for as the wrong asset type gives null.
  EXPECT_FALSE(catalogue.GetRandomWearableAsset<EyeAsset>(Category::HeadWear));

  engine::Random::Seed(1);
  // The first entry stands for wearing nothing. Favoured, it gets half of 1000 draws; otherwise
  // all five entries are equal and it gets 200.
  for (const auto& [favoured, share] : {std::pair{true, 500}, std::pair{false, 200}}) {
    int bare = 0;
    for (int draw = 0; draw < 1000; ++draw) {
      bare += catalogue.GetRandomWearableAsset(Category::HeadWear, favoured) ==
              &grown.headWearAssets[0];
    }
    EXPECT_NEAR(bare, share, 60);
  }
}

}  // namespace
}  // namespace zorpa
