/*
 * Lets characters go over seats, beds, rides and table tops, and checks where they end up, both at
 * once and after a relaunch. The `Resting` fixture stands furniture at a fixed height and finds
 * the place in it that a character can take; a character's `Parent()` then tells whether it was
 * taken. After `Relaunch` the tests look characters up again by name and compare them with
 * positions copied beforehand. The last test uses no fixture and goes through the ready-made rooms
 * of the game itself.
 */
#include <gmock/gmock.h>

#include "app/asset_loader.h"
#include "engine/core/files.h"
#include "entities/bed.h"
#include "entities/chair.h"
#include "entities/shelf.h"
#include "palettes/build/scene_creator_palette.h"
#include "support/character_test.h"
#include "support/tour.h"

namespace zorpa {
namespace {

using testing::HasSubstr;
using testing::Not;

class Resting : public CharacterTest {
 protected:
  /// The first seat or bed of a piece of furniture.
  static Ref<IEntity> PlaceIn(Ref<IObject> piece) {
    // A bed goes before a chair if a piece has both. The result is null for other furniture, which
    // `SeatsAndBeds` uses as its filter.
    if (const auto bed = piece->GetComponentInChildren<IEBed>()) return bed;
    return piece->GetComponentInChildren<IOChair>();
  }

  Ref<IObject> Stand(const std::string& path, float x) {
    const Ref<IObject> piece = player.Spawn(path, Target::World({x, -10}));
    // Spawning lets the piece go near the spot; this puts it at an exact position, so the tests
    // can work with fixed coordinates.
    piece->PlaceAt({x, -9.4f, -12});
    return piece;
  }

  std::string Events() const {
    // Gives an empty text as long as there is no log.
    return engine::ReadFile(player.DataFolder() / "analytics.jsonl").value_or("");
  }

  static std::vector<std::string> SeatsAndBeds() {
    std::vector<std::string> paths;
    const auto palette = engine::FindComponent<InteractiveSystem>()->creator.palette;
    for (const auto& entry : palette->PaletteData()) {
      for (const IEntityContainer& item : entry->allItemContainers) {
        // Looks into the loaded asset itself, so nothing has to be placed in the room to learn
        // whether it has a seat or bed.
        if (PlaceIn(AssetLoader::LoadAssetByGUID<IObject>(item.guid))) paths.push_back(item.path);
      }
    }
    return paths;
  }
};

TEST_F(Resting, EverySeatAndBedInTheCatalogueTakesWhoeverIsLetGoOverIt) {
  const auto leo = MoveIn("Men", "Leo", {2, -11});
  const std::vector<std::string> paths = SeatsAndBeds();
  // With an empty list the loop would check nothing and the test would pass.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const Ref<IObject> piece = Stand(path, 10);
    // Puts him where a drag over the middle of the place would hold him; `OnReleased` then acts as
    // the finger's release, without any gesture.
    leo->PlaceAt({PlaceIn(piece)->Bounds().Center(), InteractiveSystem::DRAG_Z_ORDER});
    leo->OnReleased();
    // Compares two truths: he must be taken by each place except a cradle, and a cradle must
    // refuse him.
    EXPECT_EQ(leo->Parent() == PlaceIn(piece), !path.ends_with("Cradle")) << path;
    // Picks him up again before his seat is destroyed, so he can go on to the next piece, which
    // stands on the same spot.
    leo->OnSelected();
    piece->DestroySceneObject();
    player.Wait();
  }
}

TEST_F(Resting, WhoeverIsLetGoOverTheBackOfAnArmchairSitsOnItOrStandsInFrontOfIt) {
  const Ref<IObject> armchair = Stand("home/Armchair", 8);
  // One unit higher than `Stand` leaves it, so that there is wall behind the seat.
  armchair->PlaceAt({8, -8.4f, -12});
  const Ref<IOChair> seat = armchair->GetComponentInChildren<IOChair>();
  // Higher than the seat, so that only the wall is let go on.
  const Vector2 back{8, seat->Top() + 0.2f};
  Carry(MoveIn("Men", "Leo", {2, -11}), back);
  EXPECT_EQ(player.Find<IObject>("Leo")->Parent(), seat);

  Carry(MoveIn("Men", "Kofi", {2, -11}), back);
  const auto kofi = player.Find<IObject>("Kofi");
  // Leo has the seat, so Kofi gets no parent. He stands level with the armchair's foot, and his
  // smaller z puts him in front of it.
  EXPECT_FALSE(kofi->Parent());
  EXPECT_NEAR(kofi->Bottom(), armchair->Bottom(), 0.01);
  EXPECT_LT(kofi->Position().z, armchair->Position().z);
}

TEST_F(Resting, SleepersLieAsTheirBedsDoAndAreFoundThereAgain) {
  const auto lay = [&](Ref<IObject> sleeper, const char* bed, float x) {
    Carry(sleeper, PlaceIn(Stand(bed, x))->Bounds().Center());
  };
  lay(MoveIn("Men", "Leo", {10, -11}), "BedLilac", 4);
  lay(MoveIn("Men", "Kofi", {10, -11}), "BedMoon", 17);
  lay(MoveIn<BabyCharacter>("Babies", "Tayo", {13, -11}), "Cradle", 10);
  // Marks the end of the log, so only events added by the relaunch are searched. This relies on
  // the log growing: `substr` throws if it has become shorter than the mark.
  const std::size_t played = Events().size();
  Relaunch();
  // Lying down again is none of the player's doing.
  EXPECT_THAT(Events().substr(played), Not(HasSubstr("_Interaction")));

  const auto leo = player.Find<CharacterBase>("Leo");
  EXPECT_EQ(leo->animator->CurrentState(), "sleep-right");
  // The area that takes touches has to lie down with the figure, or a tap on the sleeper's head
  // would miss.
  EXPECT_TRUE(leo->TouchCollider()->OverlapPoint(Where(leo, "Head")));
  EXPECT_EQ(player.Find<CharacterBase>("Kofi")->animator->CurrentState(), "sleep-vertical");
  EXPECT_TRUE(player.Find<CharacterBase>("Tayo")->CurrentBed);
}

TEST_F(Resting, ASleeperTappedLiesDownAgainInPlaceAndIsFoundThere) {
  const auto bed = PlaceIn(Stand("home/BedBlue", 10));
  Carry(MoveIn("Men", "Leo", {4, -11}), bed->Bounds().Center());
  const auto leo = player.Find<CharacterBase>("Leo");
  ASSERT_EQ(leo->Parent(), bed);
  const Vector3 place = leo->Position();
  // Let go before the figure has stood up.
  player.Tap(Target::World(leo->TouchCollider()->Bounds().Center()));
  player.Wait(kRest);
  ASSERT_EQ(leo->Parent(), bed);
  EXPECT_NEAR(glm::distance(leo->Position(), place), 0, 0.2);
  Relaunch();

  EXPECT_TRUE(player.Find<CharacterBase>("Leo")->CurrentBed);
}

TEST_F(Resting, RidersComeBackStandingOnTheFloor) {
  Stand("rides/Trampoline", 4);
  Stand("rides/Slide", 14);
  const auto jumper = MoveIn("Men", "Leo", {9, -11});
  Carry(jumper, {4, -8});
  const auto slider = MoveIn("Men", "Kofi", {9, -11});
  Hold(slider, {12.3f, -5.5f});
  // Lets go without the long wait, so the relaunch comes while both are still riding; the
  // assertion below makes sure of that.
  player.Up(0);
  player.Wait(20);
  ASSERT_TRUE(jumper->Parent() && slider->Parent());
  Relaunch();

  for (const char* name : {"Leo", "Kofi"}) {
    const auto rider = player.Find<CharacterBase>(name);
    EXPECT_FALSE(rider->Parent()) << name;
    EXPECT_NEAR(rider->Bottom(), -9.6f, 0.3f) << name;
  }
}

TEST_F(Resting, ABabyOnATableTopComesBackOnItWhereItWasPut) {
  Stand("home/Table", 10);
  Carry(MoveIn<BabyCharacter>("Babies", "Tayo", {4, -11}), {11, -7.6f});
  const auto put = player.Find<BabyCharacter>("Tayo");
  ASSERT_TRUE(put->Parent().As<IETableTop>());
  // Copied before the relaunch, to compare with the baby that is found afterwards.
  const Vector3 place = put->Position();
  Relaunch();

  const auto baby = player.Find<BabyCharacter>("Tayo");
  EXPECT_TRUE(baby->Parent().As<IETableTop>()) << baby->Parent()->DebugName();
  EXPECT_NEAR(glm::distance(baby->Position(), place), 0, 0.01);
}

/// A seat or a bed that holds a thing at first looks free, yet turns away whoever is put on it.
TEST(ReadyMadeRoom, HasEverySeatAndBedFreeForSomeone) {
  // Runs with the game's own content only, without the additions for tests.
  Player player{{.withTestContent = false}};
  for (const std::string& scene : GameScenes()) {
    if (!IsRoom(scene) || !IsReadyMadeRoom(scene)) continue;
    Visit(player, scene);
    player.Wait(70);
    std::vector<Ref<IEntity>> places;
    std::ranges::copy(engine::FindComponents<IOChair>(), std::back_inserter(places));
    std::ranges::copy(engine::FindComponents<IEBed>(), std::back_inserter(places));
    for (const Ref<IEntity>& place : places) {
      for (const auto& thing : place->GetComponentsInChildren<IObject>()) {
        // Counts only things held directly by the place. The search also returns the place itself,
        // and characters may rest there.
        if (thing != place && thing->Parent() == place && !ID::IsCharacter(thing->id)) {
          ADD_FAILURE() << scene << ": " << thing->GetNode()->DebugName();
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorpa
