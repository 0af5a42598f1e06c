/*
 * Plays at random, one step for each call of Act. A finger without a gesture is up: Begin gives it
 * one and sends Down, Continue moves it towards its goal, and End sends Up and clears it. Aim
 * chooses the points from the nodes on screen at that moment. The choices draw on one generator in
 * turn, so an added or reordered draw changes the play that follows from a given seed.
 */
#include "playtest/monkey.h"

#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer.h"
#include "entities/entity.h"
#include "playtest/target.h"

namespace zorpa {
namespace {

namespace Input = engine::Input;
using Phase = engine::Touch::Phase;

// How many steps pass, on average, between one of these and the next.
constexpr int kFirstFingerRest = 10;
constexpr int kOtherFingerRest = 120;
constexpr int kStepsPerBack = 1500;
constexpr int kStepsPerPause = 900;
constexpr int kStepsPerKey = 200;

constexpr int kTouchesPerMiss = 6;
constexpr int kTouchesPerControl = 4;
constexpr int kLongestTap = 8;
constexpr int kLongestDrag = 90;
/// The part of the way left that a dragging finger goes in a step.
constexpr float kDragPace = 0.15f;

std::optional<Rect> ControlArea(const Node& node) {
  const std::optional<Rect> area = TouchArea(node);
  const Ref<Node> front = area ? engine::Pointers::UiAt(area->Center()) : nullptr;
  // A control whose centre is covered by something that isn't part of it is left out.
  return front && front->IsChildOf(&node) ? area : std::nullopt;
}

std::optional<Rect> HolderArea(const Node& node) {
  return node.GetComponent<IEntity>() ? std::optional(ScreenArea(node)) : std::nullopt;
}

}  // namespace

void Monkey::Act(engine::App& app, bool isLast) {
  // Drawn before the fingers are handled, so that they let go before the app is paused below.
  const bool pauses = OneIn(kStepsPerPause);
  for (int finger = 0; finger < std::ssize(gestures); ++finger) {
    const bool mustRest = isLast || pauses;
    if (!gestures[finger]) {
      if (!mustRest && OneIn(finger == 0 ? kFirstFingerRest : kOtherFingerRest)) Begin(finger);
    } else if (mustRest || --gestures[finger]->stepsLeft == 0) {
      End(finger);
    } else {
      Continue(finger);
    }
  }
  if (OneIn(kStepsPerBack)) Input::SendBack();
  if (OneIn(kStepsPerKey)) Input::SendText(std::string(1, char(Between(' ', '~'))));
  if (pauses) {
    app.SetPaused(true);
    app.SetPaused(false);
  }
}

void Monkey::Begin(int finger) {
  const Vector2 at = Aim(OneIn(kTouchesPerControl) ? ControlArea : TouchArea);
  // A tap's goal is its start, so Continue sends no Move for it.
  gestures[finger] = OneIn(2) ? Gesture{at, at, Between(1, kLongestTap)}
                              : Gesture{at, Aim(HolderArea), Between(kLongestTap, kLongestDrag)};
  Input::SendTouch({Phase::Down, finger, at});
}

void Monkey::Continue(int finger) {
  Gesture& gesture = *gestures[finger];
  if (gesture.at == gesture.goal) return;
  // Goes 15% of what is left: of 100 pixels, 15 and then 12.75. A short drag therefore lets go
  // before its goal.
  gesture.at = engine::Lerp(gesture.at, gesture.goal, kDragPace);
  Input::SendTouch({Phase::Move, finger, gesture.at});
}

void Monkey::End(int finger) {
  Input::SendTouch({Phase::Up, finger, gestures[finger]->at});
  gestures[finger].reset();
}

Vector2 Monkey::Aim(AreaOf areaOf) {
  const Rect screen{{0, 0}, engine::Screen::Size()};
  if (OneIn(kTouchesPerMiss)) return PointIn(screen);
  std::vector<Rect> inView;
  for (const Ref<Node>& node : AllNodes(engine::Search::ActiveOnly)) {
    const std::optional<Rect> area = areaOf(*node);
    if (!area || !area->Overlaps(screen)) continue;
    // Clipped, so that a node half off the screen is touched on its visible part.
    inView.push_back({glm::max(area->min, screen.min), glm::min(area->max, screen.max)});
  }
  return PointIn(inView.empty() ? screen : inView[Between(0, inView.size() - 1)]);
}

Vector2 Monkey::PointIn(const Rect& area) {
  std::uniform_real_distribution<float> fraction;
  return area.min + area.Size() * Vector2{fraction(random), fraction(random)};
}

}  // namespace zorpa
