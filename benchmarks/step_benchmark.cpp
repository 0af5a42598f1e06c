// What a step costs without drawing, in a room far fuller than any that is shipped.

#include "app/scene_config.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/assets.h"
#include "entities/input_system.h"
#include "entities/interactive_system.h"
#include "entities/object.h"
#include "entities/scrolling_object.h"
#include "measuring.h"

namespace zorpa {
namespace {

using Phase = engine::Touch::Phase;
namespace Random = engine::Random;

constexpr int kFingers = 5;
constexpr int kSteps = 3000;
// The 3000 steps hold 25 full drags for the first finger, and slightly fewer for those that start
// later.
constexpr int kStepsPerDrag = 120;
constexpr int kRestSteps = 120;
constexpr const char* kCharacters[] = {"Leo", "Kofi", "Arjun", "Ken",   "Mateo",
                                       "Mei", "Noor", "Amara", "Sofia", "Freya"};

/// Everything that the ready-made rooms hold, furniture and all.
std::vector<std::string> ThingsOfTheRooms(Player& player) {
  // Duplicates are kept, so a random pick favours the things that the rooms hold most of.
  std::vector<std::string> templates;
  for (const std::string& room : ReadyMadeRooms()) {
    player.Room(room);
    const Json saved = OpenRoom()->ExportJSON();
    for (const Json& item : saved["items"].Items()) {
      templates.push_back(item["guid"].AsString());
    }
  }
  return templates;
}

Vector3 AnywhereIn(Ref<InteractiveSystem> room) {
  const Rect extent = room->ScrollingListner()->MainCollider()->Bounds();
  // Stays one unit clear of both side edges, at a height between -7 and -11.
  return {engine::Lerp(extent.min.x + 1, extent.max.x - 1, Random::Value()),
          -7 - 4 * Random::Value(), InteractiveSystem::DRAG_Z_ORDER};
}

void Crowd(Player& player, int things) {
  // Collected first, because it goes through the other rooms and would leave the wrong one open.
  const std::vector<std::string> guids = ThingsOfTheRooms(player);
  player.Open("SceneCreator", RoomConfig(IslandNames::Apartment03, ThemeNames::Apartment,
                                         TownType::CustomTown, "custom_rooms/crowd"));
  // The room is looked up once, after Open, so everything goes into the new one.
  const auto put = [room = OpenRoom()](const std::string& guid) {
    room->GenerateIObject(Json::Object({{"guid", guid}, {"pos", AnywhereIn(room)}}));
  };
  // The characters come on top of this number: 300 things make a room of 310.
  for (int i = 0; i < things; ++i) put(Random::Pick(guids));
  for (const std::string name : kCharacters) {
    put(engine::LoadAsset<IObject>("templates/characters/cast/" + name)->PrefabGuid());
  }
  // Lets what was just put down come to rest before any step is timed.
  player.Wait(kRestSteps);
}

bool IsCarrying(Ref<InteractiveSystem> room, int finger) {
  // A finger on the background is listened to by the scroller, and one on furniture may be by
  // something static; neither counts as carrying.
  const Ref<IObject> held = room->iInputSystem->GetPointerEventListener(finger);
  return held && held != room->ScrollingListner() && !held->IsStatic();
}

/// A point of the screen where a finger would pick something up.
Vector2 FindGrip(Ref<InteractiveSystem> room) {
  const auto camera = room->Camera();
  // Tries random points until one has a movable thing on top, so the room must hold at least one
  // within this part of the view: the middle 60 percent across and the lower 60 percent up.
  while (true) {
    const Vector2 point =
        camera->ViewportToWorldPoint({0.2f + 0.6f * Random::Value(), 0.6f * Random::Value()});
    const Ref<IObject> top = room->iInputSystem->OverlappingListeners(point).front();
    if (top != room->ScrollingListner() && !top->IsStatic()) {
      // The search works in world units, while touches are sent in screen coordinates.
      return camera->WorldToScreenPoint(point);
    }
  }
}

/// Picks a thing up, carries it round a loop and drops it, over and over.
struct Finger {
  void Act(Ref<InteractiveSystem> room, int id, int step) {
    constexpr float kLoopRadius = 100;
    // Spreads the fingers evenly over a drag, 24 steps apart: finger 2 begins at step 48. They
    // therefore never all pick up or drop in the same step.
    const int age = step - id * kStepsPerDrag / kFingers;
    if (age < 0) return;
    const int moment = age % kStepsPerDrag;
    // Chosen only as a drag begins and kept until its end, since the whole loop is measured from
    // it.
    if (moment == 0) grip = FindGrip(room);
    const float angle = 2 * std::numbers::pi_v<float> * float(moment) / kStepsPerDrag;
    const Phase phase = moment == 0                   ? Phase::Down
                        : moment == kStepsPerDrag - 1 ? Phase::Up
                                                      : Phase::Move;
    // The circle starts on the grip itself: at angle 0 the offset is (0, 0), so Down lands on the
    // thing found. Halfway, at moment 60, it is (0, 200), and Up at moment 119 is back within
    // about five units of the start.
    engine::Input::SendTouch(
        {phase, id, grip + kLoopRadius * Vector2{std::sin(angle), 1 - std::cos(angle)}});
  }

  Vector2 grip{0};
};

struct Dragging {
  std::vector<double> steps;
  double fingersCarrying = 0;  ///< On average: proof that the fingers had work.
};

Dragging DragAmong(int things) {
  Player player{Shipped()};
  Crowd(player, things);
  const Ref<InteractiveSystem> room = OpenRoom();
  Dragging result;
  Finger fingers[kFingers];
  for (int step = 0; step < kSteps; ++step) {
    // Touches are sent before the stopwatch is made, so the search for a grip is not timed as part
    // of the step.
    for (int id = 0; id < kFingers; ++id) fingers[id].Act(room, id, step);
    Stopwatch stopwatch;
    player.Wait();
    result.steps.push_back(stopwatch.Lap());
    // Every carrying finger adds 1/3000 per step, so five fingers that carried throughout would
    // add up to 5.
    for (int id = 0; id < kFingers; ++id)
      result.fingersCarrying += IsCarrying(room, id) ? 1.0 / kSteps : 0;
  }
  return result;
}

void CrowdedStep(benchmark::State& state) {
  for (auto _ : state) {
    const Dragging few = DragAmong(300);
    const Dragging many = DragAmong(1000);
    // Of 3000 sorted steps this is index 2969, so the 30 slowest lie above it.
    const double slowStep = Percentile(few.steps, 0.99);
    state.counters["carrying"] = few.fingersCarrying;
    state.counters["median_ms"] = Percentile(few.steps, 0.5);
    Report(state, "p99_ms", slowStep, 1);
    // There are 3.3 times as many things, so a limit of 4 allows cost that grows in step with
    // them. Growth with their square would give about 11 and fail.
    Report(state, "p99_1000_to_300", Percentile(many.steps, 0.99) / slowStep, 4);
    Report(state, "median_1000_to_300", Percentile(many.steps, 0.5) / Percentile(few.steps, 0.5),
           4);
  }
}
BENCHMARK(CrowdedStep)->Apply(PlayedOnce);

}  // namespace
}  // namespace zorpa
