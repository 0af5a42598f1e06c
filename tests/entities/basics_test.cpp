#include <gmock/gmock.h>

#include "common/extensions.h"
#include "engine/scene/fields.h"
#include "entities/bed.h"
#include "entities/object.h"
#include "entities/state_manager.h"
#include "support/world_test.h"

namespace zorpa {
namespace {

using Basics = engine::WorldTest;

TEST_F(Basics, ContentNamesKindsToolsAndMergeIds) {
  const engine::Reader reader("test");
  for (const auto& [name, expected] : {std::pair{"GROUND", 1},
                                       {"NEW_BORN_BABY_MOUTH", 1507},
                                       {"HAIRSPRAY", 1002},
                                       {"PALETTE", 1002},
                                       {"HOVER_ANIM", 8002}}) {
    int kind = 0;
    ID::ReadKind(kind, name, reader);
    EXPECT_EQ(kind, expected) << name;
  }
  int kind = 0;
  // An unknown name has to throw, since a kind left at 0 would pass unnoticed.
  EXPECT_THROW(ID::ReadKind(kind, "FLOOR", reader), engine::ContentError);
  EXPECT_EQ(engine::ParseEnum<HoverID>("OilSpray"), HoverID{7024});
  EXPECT_EQ(engine::ParseEnum<MergeID>("NACHOS"), MergeID{77});
}

TEST_F(Basics, NamesLoseEveryCloneMark) {
  // The mark goes from the middle as well as from the end, and the outer spaces go too.
  EXPECT_EQ(IEntity::ChangeObjectName(" Cup(Clone)board(Clone) "), "Cupboard");
}

TEST_F(Basics, UnixTimeIgnoresTheTimeZone) {
  // One full day is 86,400 seconds and 30 more make 86,430, so the fields left out must stand for
  // the start of 1970.
  EXPECT_EQ(DateTimeExtension::ToUnixTime({.day = 2, .second = 30}), 86430);
}

TEST_F(Basics, ABedOfItsOwnIsNamedByItsGuid) {
  const auto bed = engine::CreateNode("Bed")->AddComponent<IEBed>();
  bed->prefabGuid = "abc";
  EXPECT_EQ(bed->GetPrefabGuidForStaticObject(), "abc");
}

class Actor : public IObject, public IStateManagerDelegate {
 public:
  class Pose : public IState {
    void OnInit(Ref<IObject> owner) override { actor = owner.As<Actor>(); }
    void OnEnter(Ref<IState> from) override { Note("enter", from); }
    void OnExit(Ref<IState> to) override { Note("exit", to); }
    void Note(std::string verb, Ref<IState> other) {
      actor->log.push_back(verb + " " + Name() + " " + (other ? other->Name() : "-"));
    }

    Ref<Actor> actor;
  };

  std::vector<std::string> GetStates() const override { return {"Stand", "Sit"}; }
  Ref<IState> AddStateComponent(Ref<Node> node) override { return node->AddComponent<Pose>(); }

  std::vector<std::string> log;
};

TEST_F(Basics, StatesAreLeftBeforeTheNextIsEntered) {
  const Ref<Node> node = engine::CreateNode("Actor");
  node->AddComponent<engine::BoxCollider>();
  const auto actor = node->AddComponent<Actor>();
  const auto machine = node->AddComponent<StateManager>();
  machine->character = actor;
  for (const std::string& name : actor->GetStates()) {
    machine->IStates.push_back(actor->AddStateComponent(engine::CreateNode(name, node)));
  }
  machine->Init();
  // The second Stand logs nothing because it is already current. Fly names no state, so Sit is
  // left for nothing and the last Stand is entered from nothing, both logged as a dash.
  for (const char* state : {"Stand", "Stand", "Sit", "Fly", "Stand"}) machine->SetState(state);
  EXPECT_THAT(actor->log, testing::ElementsAre("enter Stand -", "exit Stand Sit", "enter Sit Stand",
                                               "exit Sit -", "enter Stand -"));
}

}  // namespace
}  // namespace zorpa
