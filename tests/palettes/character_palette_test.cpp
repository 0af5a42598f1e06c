/*
 * Plays with the drawer of characters, the strip of expressions and the people in ready-made
 * rooms, and checks what survives a change of room or a relaunch. The page size and the order of
 * the store are tested on plain values, with no room open. The three suite names are aliases of
 * one fixture, so they share its helpers, which move characters in, carry things and count what is
 * loaded. Room() searches again on each call, because a visit or a relaunch replaces the room.
 */
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "navigation/theme_data.h"
#include "palettes/expressions/animation_content.h"
#include "palettes/expressions/animation_palette.h"
#include "palettes/system_tab.h"
#include "support/character_test.h"

namespace zorpa {
namespace {

using CharacterDrawer = CharacterTest;
using ExpressionStrip = CharacterTest;
using Residents = CharacterTest;

Ref<InteractiveSystem> Room() { return engine::FindComponent<InteractiveSystem>(); }

TEST(PalettePages, HoldWhatFitsTheViewAndTheMemory) {
  // Whole items count: 15.36 / 2.7 is about 5.7, so 5 fit.
  EXPECT_EQ(BatchPaletteContent::PageSize(15.36f, 2.7f, 4000), 5);
  // Half an item fits, but a page holds at least one, or the drawer could show nobody.
  EXPECT_EQ(BatchPaletteContent::PageSize(0.5f, 1, 4000), 1);
  // By width 9 would fit, so here the memory sets the limit: 7 at 2001 and 4 at 2000, which puts
  // 2000 itself in the lower step.
  EXPECT_EQ(BatchPaletteContent::PageSize(9.9f, 1, 2001), 7);
  EXPECT_EQ(BatchPaletteContent::PageSize(9.9f, 1, 2000), 4);
}

TEST(CharacterStore, ListsTheRoomsOwnTownThirdBeforeItsIsland) {
  // Declared before the list of Refs that point into it, so the entries outlive them.
  CharacterPaletteData entries[4];
  std::vector<Ref<CharacterPaletteData>> data;
  for (CharacterPaletteData& entry : entries) {
    // The size before the push is the entry's index, which names the four characters A, B, C and
    // D.
    entry.maleGUIDs = {std::string(1, 'A' + data.size())};
    data.push_back(&entry);
  }
  entries[2].island = IslandNames::Candy01;
  entries[3].townName = TownNames::Elderwyn;
  Json config;
  QX_JSONHelper::SetWorldName(config, IslandNames::Candy01);
  QX_JSONHelper::SetTownName(config, TownNames::Elderwyn);
  const CharacterDatabase store(data, config);
  // C belongs to the room's island and D to its town. A and B keep the first two places, and D
  // moves ahead of C.
  EXPECT_EQ(store.GetTab(0).characters, (std::vector<std::string>{"A", "B", "D", "C"}));
  EXPECT_TRUE(store.GetTab(7).characters.empty());
}

TEST_F(Residents, AreInSightInEveryReadyMadeRoomAndComeAndGoAsIfTheChildHadPutThemThere) {
  const auto themes = engine::LoadAsset<ThemeDataScriptable>("data/themes/All")->themesData;
  for (const auto& theme : themes) {
    for (const SceneData& room : theme->preMadeSceneData) {
      player.Room(room.SceneName());
      const auto& people = Room()->gameplay.paletteObjects;
      EXPECT_GE(people.size(), 2u) << room.SceneName();
      for (const Ref<PaletteObject>& person : people) {
        // Tests the position alone, so a person who is partly cut off by the edge of the view
        // still passes.
        EXPECT_TRUE(Room()->Camera()->View().Contains(Vector2{person->Position()}))
            << person->Name() << " is out of sight in " << room.SceneName();
      }
    }
  }

  const auto visit = [&](const char* room) {
    player.Room(room);
    player.Wait(kRest);
  };
  visit("Apartment01");
  EXPECT_EQ(player.Find<CharacterBehaviour>("Walter")->animator->CurrentState(), "sit");
  Tap("CharactersButton");
  // The drawer is open and covers y = -13.5, so this drop puts Nia back into it.
  Carry(player.Find<IObject>("Nia"), {10, -13.5f});
  visit("Apartment02");
  // Walter was last seen sitting in the other room; taking him from the drawer here must remove
  // him there.
  MoveIn("Elders", "Walter", {6, -10});
  visit("Apartment01");
  const auto inRoom = [&](const char* name) {
    const auto person = player.Find<PaletteObject>(name);
    // A character in the drawer is found by name as well, so being found is not enough to count as
    // in the room.
    return person && !person->inPalette;
  };
  EXPECT_FALSE(inRoom("Walter")) << "a character lives in one room";
  EXPECT_FALSE(inRoom("Nia")) << "back in the drawer";
  player.Relaunch();
  visit("Apartment01");
  // An emptied list has to be told apart from one that was not saved yet, or the people the room
  // came with would return.
  EXPECT_TRUE(Room()->gameplay.paletteObjects.empty()) << "the shipped lists came back";
  visit("Apartment02");
  EXPECT_TRUE(inRoom("Walter"));
}

TEST_F(CharacterDrawer, TurnsPagesBySwipeAndArrowAndKeepsOnlyOneLoaded) {
  Tap("CharactersButton");
  // A drag of 200 leaves the page as it was, while the one of 600 below turns it.
  player.Drag({900, 640}, {700, 640}, 10);
  player.Wait(kRest);
  EXPECT_EQ(Count("Leo"), 1);

  player.Drag({900, 640}, {300, 640}, 10);
  player.Wait(kRest);
  // Zero, not merely out of sight: the page left behind is unloaded, and going back has to load it
  // again.
  EXPECT_EQ(Count("Leo"), 0);
  EXPECT_TRUE(Palette()->content->GetCharacterFromCurrentBatch().As<CharacterBehaviour>());
  Tap("PreviousPage");
  EXPECT_EQ(Count("Leo"), 1);
}

TEST_F(CharacterDrawer, HasTheArtOfItsPageReadyToShowSmallBeforeItOpens) {
  // The drawer stays closed throughout, so its page has to be made ready without being asked for.
  player.Wait(kRest);
  const Ref<PaletteObject> first = Palette()->content->GetCharacterFromCurrentBatch();
  ASSERT_TRUE(first);
  int noLoads = 0;
  // With a count of zero loads passed in, the answer can be yes when the art is already there.
  EXPECT_TRUE(engine::PrepareToShow(*first->GetNode()->Parent(), *Room()->Camera(), noLoads));
}

TEST_F(CharacterDrawer, FinishesAPageThatWasInterruptedAndRefusesDropsWithoutOne) {
  const auto leo = MoveIn("Men", "Leo", {10, -10});
  Tap("CharactersButton");
  Palette()->ToggleCharacters(CharacterDatabase::Female);
  // No step has passed since the switch of tab, so there is no finished page yet to take Leo in.
  EXPECT_FALSE(Palette()->OnHandleInteractee(leo));
  // Two steps let the page begin before the toggle interrupts it. At the end Noor must be there
  // once, neither missing nor doubled.
  player.Wait(2);
  Palette()->TogglePalette();
  Tap("ExpressionsButton");
  Tap("ExpressionsButton");
  EXPECT_EQ(Count("Noor"), 1);
}

TEST_F(CharacterDrawer, TakesACharacterBackWithItsCupButNotItsBaby) {
  const auto leo = MoveIn("Men", "Leo", {10, -10});
  const auto baby = MoveIn<BabyCharacter>("Babies", "Tayo", {5, -10});
  Carry(baby, Where(leo, "LeftHand"));
  Carry(Put("templates/home/Mug", 15), Where(leo, "RightHand"));
  // Hand 0 is the left one, which holds the baby; hand 1 holds the mug and is checked after the
  // relaunch.
  ASSERT_EQ(Held(leo, 0), "Tayo");
  Tap("CharactersButton");
  Carry(leo, {10, -13.5f});
  ASSERT_TRUE(leo->inPalette);
  // The baby is let go when its holder enters the drawer, and must come to rest above it, at -11.6
  // or higher.
  EXPECT_FALSE(baby->Parent());
  EXPECT_GE(baby->Bottom(), -11.6f);
  EXPECT_FALSE(leo->Hands()[0]->OnHandleInteractee(baby));

  Relaunch();
  EXPECT_FALSE(player.Find<PaletteObject>("Tayo")->inPalette);
  EXPECT_EQ(Held(player.Find<CharacterBehaviour>("Leo"), 1), "Mug");
  // The mug comes back in Leo's hand, and a second one restored by the room would make this two.
  EXPECT_EQ(Count("Mug"), 1);
}

TEST_F(CharacterDrawer, StartsAfreshFromTruncatedFilesAndPlacesOddRecords) {
  player.Relaunch();
  // Both files are written between the relaunch and Enter, so the room meets them when it opens.
  StorageManager::Write("CharacterPalette.json", R"({"a":{"wear)");
  // Three odd records: a key that is no character's guid, Leo with no position, and Mei with one
  // coordinate as text and two as numbers.
  const Json listed = Json::Object({{"../../preferences.json", Json::Object()},
                                    {GuidOf("templates/characters/cast/Leo"), Json::Object()},
                                    {GuidOf("templates/characters/cast/Mei"),
                                     *Json::Parse(R"({"pos_x":"3.5","pos_y":-9,"pos_z":-12})")}});
  StorageManager::Write("SystemTabs.json",
                        Json::Object({{"nursery", Json::Object({{"characters", listed}})}}).Dump());
  Enter();
  EXPECT_FALSE(player.Find<PaletteObject>("Leo")->inPalette);
  EXPECT_FLOAT_EQ(player.Find<IObject>("Mei")->Position().x, 3.5f);
  player.Pause();
  // The key that matches nobody is kept on saving too, so the count stays 3.
  EXPECT_EQ(StorageManager::ReadJson("SystemTabs.json")["nursery"]["characters"].Size(), 3);
  EXPECT_EQ(StorageManager::ReadNow("FavouritesTab.json", ""), R"(["SILHOUETTE"])");
}

TEST_F(CharacterDrawer, LeavesTheListOfARoomWithoutAnIdOutOfTheSavedOnes) {
  const auto leo = MoveIn("Men", "Leo", {10, -10});
  const Ref<ISystemTab> unnamed = ISystemTab::GetSystemTab("");
  ISystemTab::AddObjectTo(leo, unnamed);
  ISystemTab::AddObjectTo(leo, Room()->gameplay.Tab);
  EXPECT_TRUE(unnamed->characters.Has(leo->PreferredGuid())) << "only a saved list gives way";
  // Asking for the empty id again comes before the check on the old list, which must be gone once
  // a new one has been handed out.
  EXPECT_TRUE(ISystemTab::GetSystemTab(""));
  EXPECT_FALSE(unnamed) << "the lists of rooms without an id pile up";
}

TEST_F(ExpressionStrip, ChangesAFaceOnlyAtTheHeadAndLeavesNothingBehind) {
  const auto leo = MoveIn("Men", "Leo", {14, -10});
  Tap("ExpressionsButton");
  EXPECT_FALSE(Palette()->IsActiveAndEnabled());
  const auto bring = [&](const char* expression, const char* part) {
    player.Down(0, expression);
    // The expression first goes 1 unit straight up out of the strip and then across to the part.
    // The finger rests there before it lifts, so the drop happens on the spot aimed at.
    player.Move(0, Target::World(Vector2{player.Find(expression)->Position()} + Vector2{0, 1}), 5);
    player.Move(0, Target::World(Where(leo, part) - Vector2{0, 0.5f}), 2);
    player.Wait(kRest);
    player.Up(0);
  };
  bring("Love", "LeftLeg");
  EXPECT_EQ(Shown(leo, "Eyes"), "eyes_round");
  bring("Love", "Head");
  EXPECT_EQ(Shown(leo, "Eyes"), "love_eyes");
  // An expression is carried like an object but must not be exported as an item of the room.
  EXPECT_EQ(engine::FindComponent<InteractiveSystem>()->ExportJSON()["items"].Size(), 0);
  bring("Calm", "Head");
  EXPECT_EQ(Shown(leo, "Eyes"), "eyes_round");
  player.Wait(kRest);
  EXPECT_FALSE(engine::FindComponent<AnimationThumbnail>());
}

TEST_F(ExpressionStrip, StandsStillWithFewExpressions) {
  // This changes the loaded asset itself, so it has to come before Enter, where the strip is set
  // up from it.
  engine::LoadAsset<AnimationAssetManager>("data/characters/Expressions")
      ->expressionAnimations.resize(5);
  Enter("elsewhere");
  for (int step = 0; step < 3; ++step) {
    // Read before the first step as well, so a strip that starts elsewhere and slides into place
    // fails.
    EXPECT_NEAR(engine::FindComponent<AnimationContent>()->GetNode()->LocalPosition().x, 3, 0.001f);
    player.Wait();
  }
}

}  // namespace
}  // namespace zorpa
