/*
 * Runs coroutines on a component and checks in which frame they resume and how they end: by
 * finishing, stopping, throwing, or losing their object. Actor's routines write to frames or to a
 * trace shared with the fixture, and the tests compare these after stepping the world.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

struct Actor : Component {
  Routine Note(Wait wait) {
    co_await wait;
    frames.push_back(Time::Frame());
  }
  Routine Linger() {
    // The guard also runs when the suspended coroutine is destroyed, so "left" shows that its
    // locals were cleaned up.
    const ScopeExit leave([this] { *trace += "left "; });
    co_await Seconds(100);
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("oops");
  }
  Routine Await(Routine inner) {
    try {
      co_await inner;
      *trace += "went-on ";
    } catch (const std::runtime_error&) {
      *trace += "caught ";
    }
  }
  Routine StopItself() {
    co_await NextFrame();
    // The handle is that of the outer routine, which is awaiting this one. The code runs on to its
    // next co_await, and Linger leaves no "left" since its body never begins.
    handle.Stop();
    *trace += "finished-step ";
    co_await Linger();
    *trace += "never ";
  }

  std::vector<std::int64_t> frames;
  std::string* trace = nullptr;
  RoutineHandle handle;
};

Routine Nothing() { co_return; }

class Routines : public WorldTest {
 protected:
  Ref<Actor> MakeActor() {
    const Ref<Actor> made = CreateNode("Actor")->AddComponent<Actor>();
    made->trace = &trace;
    return made;
  }

  std::string trace;
  Ref<Actor> actor = MakeActor();
};

TEST_F(Routines, ResumeInTheRightFrame) {
  World::BeginStep();
  // All four start in frame 1. EndOfFrame resumes in that frame, Until and Seconds(0) in the next,
  // and Seconds(0.1f) six frames later, in 7.
  for (const Wait& wait : {Seconds(0.1f), Until([] { return true; }), Seconds(0), EndOfFrame()}) {
    actor->Start(actor->Note(wait));
  }
  World::Update();
  World::EndStep();
  Step(10);
  EXPECT_EQ(actor->frames, (std::vector<std::int64_t>{1, 2, 2, 7}));
  EXPECT_FALSE(actor->Start(Nothing()));
}

TEST_F(Routines, CanStopFromInside) {
  actor->handle = actor->Start(actor->Await(actor->StopItself()));
  Step(3);
  actor->handle.Stop();
  EXPECT_EQ(trace, "finished-step ");
  EXPECT_FALSE(actor->handle);
}

TEST_F(Routines, PassExceptionsUpAndReportThoseLeftOver) {
  actor->Start(actor->Await(actor->Fail()));
  // Nobody awaits this one, so its exception is reported under the names of its node and
  // component. The one caught above is not reported.
  actor->Start(actor->Fail());
  Step();
  EXPECT_EQ(trace, "caught ");
  EXPECT_EQ(TakeReportedErrors(), std::vector<std::string>{"Actor (Actor): oops"});
}

TEST_F(Routines, DieWithTheirNestedRoutinesOnDeactivation) {
  const RoutineHandle handle = actor->Start(actor->Await(actor->Linger()));
  // Disabling the component leaves its routines running; deactivating the node ends them at once,
  // without a step.
  actor->SetEnabled(false);
  EXPECT_TRUE(handle);
  actor->GetNode()->SetActive(false);
  EXPECT_FALSE(handle);
  EXPECT_EQ(trace, "left ");
}

TEST_F(Routines, GoOnWhenTheObjectOfAnAwaitedOneIsDestroyed) {
  const Ref<Actor> other = MakeActor();
  actor->Start(actor->Await(other->Linger()));
  Destroy(other->GetNode());
  Step(2);
  EXPECT_EQ(trace, "left went-on ");
}

}  // namespace
}  // namespace engine
