/*
 * Drives the build palette through a simulated player and checks what its cards turn into once
 * they reach the room. The Building fixture has entered a room and switched it to build mode
 * before a test body starts. Some tests browse with the buttons, while others use Show to put a
 * chosen list of items straight on the palette and then read its cards. Things load and move over
 * simulated steps, so waits stand between an action and the check on it. A Ref also serves as a
 * probe, since one that tests false has no object behind it.
 */
#include <set>

#include "common/layers.h"
#include "engine/core/guard.h"
#include "engine/render/sprite_renderer.h"
#include "entities/chair.h"
#include "palettes/building.h"
#include "support/error_log.h"

namespace zorpa {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using BuildPalette = Building;

// Takes the guid from the loaded prefab, so path and guid agree. A test that wants a pair which
// leads nowhere writes the braces itself, as {"gone", "0123"} does.
IEntityContainer Item(const std::string& path) {
  return {path, engine::LoadAsset<IObject>(path)->PrefabGuid()};
}

// Sets the wrappers without a tap on any category, so the test decides which cards exist and in
// what order.
void Show(Ref<SceneCreatorPalette> palette, const std::vector<IEntityContainer>& items) {
  palette->content->SetWrappers(SceneCreatorDataBase(palette).GenerateWrappers(items),
                                subCategoryName::None);
}

// Counts cards whose object is there, not cards in the list: a list of 30 can give 21.
int LoadedCount(const PaletteWrappers& cards) {
  return int(std::ranges::count_if(cards, [](auto& card) { return bool(card->loadedObject); }));
}

TEST_F(BuildPalette, AFurnishedRoomCanBePlayedInAndOutlastsALaunch) {
  const Ref<IObject> sofa = Place(0, {4, -9});
  EXPECT_EQ(sofa->LocalScale(), IEntity::VECTORONE);
  EXPECT_EQ(sofa->GetComponent<engine::SortingGroup>()->SortingLayer(), SortingLayer::Lighting);
  EXPECT_THAT(Events(), HasSubstr(R"("CR_ObjectSpawned","parameters":{"Category_07":"Sofa"})"));

  Browse("LivingRoom", "Table");
  player.Tap(Card(0));
  player.Wait(kSettleSteps);
  const auto table = player.Find<IObject>("Room/Table");
  // A tap names no point in the room, so the expected place is derived from the palette: 6 units
  // left of its left edge.
  EXPECT_NEAR(table->Position().x, Palette()->Left() - 6, 0.01);
  // The mug starts above the table and settles before its offset is taken, so the offset is that
  // of a mug at rest.
  const auto mug = player.Spawn("home/Mug", Target::World({table->Position().x, -3}));
  player.Wait(kSettleSteps);
  const Vector2 onTable = mug->Position() - table->Position();
  player.Drag(At(table), Target::World({9.5, -10}));
  player.Wait(kSettleSteps);
  const Vector2 mugPlace = mug->Position();
  // Measured from where the table ended up, not from the drop point, so a table that settles a
  // little away from {9.5, -10} still passes as long as the mug went along.
  EXPECT_LT(glm::distance(mugPlace, Vector2(table->Position()) + onTable), 0.01);

  SwitchMode("PlayButton");
  EXPECT_EQ(Palette()->IsShowing, State::Hidden);
  const auto child = player.Spawn("characters/cast/Mei", Target::World({14, -10}));
  player.Wait(kSettleSteps);
  player.Drag(child, Target::World({3, -7.5}));
  EXPECT_TRUE(child->Parent().As<IOChair>());

  // Copied out as a plain vector, because after the relaunch the sofa is another object and has to
  // be found again by its path.
  const Vector3 sofaPlace = sofa->Position();
  Relaunch();
  EXPECT_LT(glm::distance(player.Find("Room/Sofa")->Position(), sofaPlace), 0.01);
  // The search starts at the table: the mug must come back attached to it, not just at the same
  // spot.
  const Ref<Node> mugAgain = player.Find("Room/Table")->FindBelow("Mug");
  EXPECT_LT(glm::distance(Vector2(mugAgain->Position()), mugPlace), 0.01);
}

TEST_F(BuildPalette, EverySubcategoryAndThemeHasCards) {
  const auto buttons = engine::LoadAsset<CreatorCategory>("data/build/buttons/Categories");
  std::set<subCategoryName> seen;
  for (const Ref<Node>& button : player.Find("Canvas/Categories")->Children()) {
    player.Tap(button);
    player.Wait();
    const CategoryName name = button->GetComponent<EntityCategory>()->category;
    // Themes are checked in the last loop, through the data base instead of the strip.
    if (name == CategoryName::Theme) continue;
    for (const auto& sub : buttons->GetCategory(name).subCategory) {
      // The strip button is addressed by the enumerator's name, so renaming one without the other
      // breaks this tap.
      player.Tap("Strip/" + std::string(engine::EnumName(sub.name)));
      player.Wait(6);
      EXPECT_GE(LoadedCount(Cards()), 4) << engine::EnumName(sub.name);
      seen.insert(sub.name);
    }
  }
  // The set holds distinct names, so a subcategory listed under two categories counts once. All
  // enumerators but one must have turned up.
  EXPECT_THAT(seen, SizeIs(engine::EnumMembers<subCategoryName>().size() - 1));
  for (const auto& theme : engine::EnumMembers<ThemeNames>()) {
    const SceneCreatorDataBase dataBase(Palette());
    EXPECT_GE(dataBase.GetThemedWrappers(buttons->GetTheme(theme.name)).size(), 4) << theme.name;
  }
}

TEST_F(BuildPalette, EveryItemFitsItsCardAndSpawnsSavesAndReloads) {
  // Held by value, so the walk does not depend on the palette's own list while the loop keeps
  // putting other cards up.
  const auto entries = Palette()->PaletteData();
  for (const Ref<SceneCreatorPaletteData>& entry : entries) {
    for (const IEntityContainer& item : entry->allItemContainers) {
      SCOPED_TRACE(item.path);
      Show(Palette(), {item});
      player.Wait(10);
      const Ref<IObject> preview = Cards()[0]->loadedObject;
      ASSERT_TRUE(preview);
      EXPECT_TRUE(preview->GetComponent<engine::SortingGroup>());
      const Rect card = Rect::Around(preview->Bounds().Center(), Vector2{2.25f});
      for (const auto& part : preview->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Parts that draw nothing may reach past the card without harm: disabled ones, ones with
        // no sprite and fully transparent ones.
        if (!part->Enabled() || !part->GetSprite() || part->GetColor().a == 0) continue;
        // The union with a part that lies inside leaves the card's rectangle as it was, while a
        // part that passes an edge makes it larger and unequal.
        EXPECT_TRUE(card.Union(part->Bounds()) == card) << part->Name() << " sticks out";
      }

      // The tap lands 0.9 right of and 0.9 above the centre, so a card has to answer away from its
      // middle too.
      const Ref<IObject> object = Palette()->content->OnTap(card.Center() + Vector2{0.9f}, 0);
      ASSERT_TRUE(object);
      player.Wait(28);
      // Asked again after the wait, since the object could have been destroyed in those 28 steps.
      ASSERT_TRUE(object);
      const Json record = object->ToJSON({});
      EXPECT_EQ(record["guid"].AsString(), item.guid);
      // The first object goes before its record is restored, so the two do not stand in the room
      // together.
      object->DestroySceneObject();
      player.Wait();
      const Ref<IObject> restored = Room()->RestoreIObject(record);
      ASSERT_TRUE(restored);
      EXPECT_EQ(restored->ToJSON({})["guid"], record["guid"]);
      restored->DestroySceneObject();
      EXPECT_THAT(engine::TakeReportedErrors(), testing::IsEmpty());
    }
  }
}

TEST_F(BuildPalette, ALongListLoadsAsItScrollsAndASmallDragPullsNothingOut) {
  Show(Palette(), std::vector(30, Item("templates/home/Chair")));
  player.Wait(kSettleSteps);
  // Equal items still get a card each, and of the 30 cards 21 are loaded before any scrolling.
  EXPECT_EQ(LoadedCount(Cards()), 21);

  const Vector2 start = Cards()[10]->loadedObject->Bounds().Center();
  player.Down(0, Target::World(start));
  // The finger moves 1.15 left and 1.6 up and stays down. That scrolls six more cards in, from 21
  // to 27, yet the selection must still be the palette and not a chair.
  player.Move(0, Target::World(start + Vector2{-1.15, 1.6}), 10);
  player.Wait(20);
  EXPECT_EQ(LoadedCount(Cards()), 27);
  EXPECT_EQ(Room()->SelectedIObject(), Palette());
}

TEST_F(BuildPalette, ABadCardCostsOnlyItself) {
  ErrorLog log;
  Show(Palette(),
       {{"gone", "0123"}, Item("templates/build_cards/Flat"), Item("templates/build_cards/Loose")});
  player.Wait(kSettleSteps);
  EXPECT_THAT(log.Take(), SizeIs(2));
  EXPECT_EQ(LoadedCount(Cards()), 1);

  // Card 2 is the one that loaded, so the two failed cards before it keep their places in the list
  // and do not shift its index.
  for (const auto& part :
       Place(2, {5, -9})->GetComponentsInChildren<engine::SpriteRenderer>(engine::Search::All)) {
    EXPECT_EQ(part->SortingLayer(), SortingLayer::Lighting) << part->Name();
  }
}

TEST_F(BuildPalette, MakesWayForFurnitureAndComesBackOnlyIfThePlayerHadItOpen) {
  // Hold leaves the finger down, so the palette is checked while the sofa is still being carried.
  const Ref<IObject> sofa = Hold(0, {12, -9});
  EXPECT_EQ(Palette()->IsShowing, State::Hidden);
  player.Up(0);
  EXPECT_EQ(Palette()->IsShowing, State::Visible);

  player.Wait(kSettleSteps);
  player.Tap("FlipButton");
  player.Wait(kSettleSteps);
  // The same kind of drag as above, but now the player has closed the palette, so the release must
  // not bring it back.
  player.Drag(sofa, Target::World({5, -9}));
  EXPECT_EQ(Palette()->IsShowing, State::Hidden);
}

TEST_F(BuildPalette, ListsTheIslandFirstThenItsThemeAndEachEntryOnce) {
  // Taken before the world changes: SetWorld may reorder the entries, but a lost or doubled one
  // would alter the count.
  const size_t count = Palette()->PaletteData().size();
  Palette()->SetWorld(IslandNames::Pirate01, TownNames::Dwelloro, ThemeNames::Candy);
  const auto& entries = Palette()->PaletteData();
  EXPECT_THAT(entries, SizeIs(count));
  EXPECT_EQ(entries[0]->IslandName(), IslandNames::Pirate01);
  EXPECT_EQ(entries[1]->ThemeNames(), ThemeNames::Candy);
}

}  // namespace
}  // namespace zorpa
