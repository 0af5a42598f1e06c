/*
 * Plays the "controls" scene through a simulated player and checks how its widgets respond to
 * fingers, typing and layout changes. Input goes in through calls such as Tap, Drag and Type, and
 * results are read from widget state, from rectangles or from screenshot pixels. RoomProbe stands
 * behind the interface and records the pointer events that no widget took, so an empty record
 * means the interface kept them.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "playtest/player.h"

namespace engine {
namespace {

// Writes one letter per event, so "dmu" is a press, a move and a release, and a plain tap reads
// "du".
struct RoomProbe : Component, IScenePointerHandler {
  void OnPointerDown(const PointerEvent&) override { seen += 'd'; }
  void OnDrag(const PointerEvent&) override { seen += 'm'; }
  void OnPointerUp(const PointerEvent&) override { seen += 'u'; }

  std::string seen;
};

/// The screen is half the overlay's size, so a pixel is two of its units.
class Ui : public testing::Test {
 protected:
  // Lets the player advance once after the probe has been added, before a test sends input.
  Ui() { player.Wait(); }

  Ref<RectTransform> RectOf(std::string_view name) { return player.Find<RectTransform>(name); }
  // Adds to the one shared counter, so a test that counted several buttons would see their sum.
  void CountClicks(std::string_view name) {
    player.Find<Button>(name)->OnClick.Subscribe(room, [this] { ++clicks; });
  }

  zorpa::Player player{{.scene = "controls", .size = {1024, 576}}};
  Ref<RoomProbe> room = player.Find("Room")->AddComponent<RoomProbe>();
  int clicks = 0;
};

TEST_F(Ui, TakesAPointerBeforeTheScene) {
  CountClicks("WorldButton");
  player.Tap("WorldButton");
  player.Tap("Words");
  player.Tap("Close");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Pointers::Selected(), player.Find("Close"));
  EXPECT_EQ(room->seen, "");

  // The panel has closed, and a drag of one pixel counts.
  player.Drag({512, 200}, {513, 200}, 1);
  EXPECT_EQ(room->seen, "dmu");
}

TEST_F(Ui, AButtonClicksOnlyWhenReleasedOnItWhileInteractable) {
  CountClicks("Send");
  const auto button = player.Find<Button>("Send");
  player.Down(0, "Send");
  player.Wait(5);
  EXPECT_LT(button->DrawnScale(), 1);
  // Leaving the button before release cancels the click, and the pressed shrink has to return to
  // exactly 1.
  player.Move(0, "Words");
  player.Up(0);
  player.Wait(30);
  EXPECT_EQ(button->DrawnScale(), 1);
  button->SetInteractable(false);
  player.Tap("Send");
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  player.Tap("Send");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ATriggerHearsThePointerLeave) {
  std::string heard;
  const auto pad = player.Find<PointerTrigger>("Pad");
  pad->OnExit.Subscribe(room, [&](const PointerEvent&) { heard += 'x'; });
  pad->OnUp.Subscribe(room, [&](const PointerEvent&) { heard += 'u'; });
  pad->OnClick.Subscribe(room, [&](const PointerEvent&) { heard += 'c'; });
  player.Drag("Pad", "Words");
  player.Tap("Pad");
  // The drag gives "xu": the release is still heard after the pointer has left, but it is no
  // click. The tap gives "uc", with the release ahead of the click.
  EXPECT_EQ(heard, "xuuc");
}

TEST_F(Ui, RectanglesFollowTheirAnchorsInCopiesToo) {
  const auto copy = Instantiate(RectOf("Close"), player.Find("Panel"));
  RectOf("Panel")->SetSize({600, 400});
  EXPECT_EQ(RectOf("Words")->Size(), Vector2(100, 90));
  EXPECT_EQ(copy->AnchoredPosition(), Vector2(40, 40));
  EXPECT_EQ(copy->ScreenRect().max, Vector2(682, 468));

  // By default a new parent leaves the rectangle where it is on screen. Passing false below keeps
  // the anchored offset instead: 40 units are 20 pixels, so the corner lands at 1024 + 20 and 576
  // + 20.
  copy->GetNode()->SetParent(player.Find("Hud"));
  EXPECT_EQ(copy->ScreenRect().max, Vector2(682, 468));
  RectOf("Close")->GetNode()->SetParent(player.Find("Hud"), false);
  // The node just moved is the last of Hud's children.
  EXPECT_EQ(player.Find("Hud")->Children().back()->GetComponent<RectTransform>()->ScreenRect().max,
            Vector2(1044, 596));
}

TEST_F(Ui, AToggleShowsADialAndTheRowMakesRoomForIt) {
  EXPECT_EQ(RectOf("Row")->Size().x, 600);
  player.Tap("Sound");
  const Image screen = player.Screenshot();
  const Rect dial = RectOf("Dial")->ScreenRect();
  EXPECT_NEAR(dial.min.x, RectOf("Sound")->ScreenRect().max.x + 10, 0.01);
  const auto isRed = [&](Vector2 offset) {
    const Vector2 at = dial.Center() + offset;
    // Rectangles measure y from the bottom and screenshots from the top, hence the flip. Of the
    // three points tested, just the one up and right of the centre is red.
    return screen.Pixel(at.x, screen.Height() - at.y).Hex() == "FF0000FF";
  };
  EXPECT_TRUE(isRed({20, 20}));
  EXPECT_FALSE(isRed({20, -20}));
  EXPECT_FALSE(isRed({-20, 20}));
}

TEST_F(Ui, AListClipsWhatItShowsAndWhatCanBeTouched) {
  const Image screen = player.Screenshot();
  // The two rows lie on either side of the list's lower edge, so the blue must stop between 408
  // and 418.
  EXPECT_EQ(screen.Pixel(23, 408).Hex(), "0000FFFF");
  EXPECT_EQ(screen.Pixel(23, 418).Hex(), kBlack.Hex());
  // Item3 lies in the clipped part, so the tap passes through to the room.
  player.Tap("Item3");
  EXPECT_EQ(room->seen, "du");
}

TEST_F(Ui, AListTakesADragFromItsButtonsButForgivesAWobble) {
  CountClicks("Item1");
  const auto list = player.Find<ScrollView>("List");
  // Five pixels of movement still count as a tap on Item1, whereas the sixty below become a scroll
  // and leave clicks at 1.
  player.Drag({70, 310}, {70, 305}, 2);
  EXPECT_EQ(clicks, 1);
  player.Drag({70, 310}, {70, 250}, 6);
  EXPECT_EQ(clicks, 1);
  const float released = list->Content()->AnchoredPosition().y;
  player.Wait(10);
  // The content keeps gliding after the finger lifts, by more than 50 units within the wait.
  EXPECT_GT(list->Content()->AnchoredPosition().y, released + 50);

  // Dragging to y 0 must settle the list at 0 and dragging to y 570 at 1; the long wait lets the
  // movement die down first.
  for (const float end : {0.f, 1.f}) {
    player.Drag({70, 290}, {70, end * 570}, 4);
    player.Wait(120);
    EXPECT_NEAR(list->NormalizedPosition().y, end, 0.005);
  }
}

TEST_F(Ui, AFieldTakesTypingOnlyOnceTapped) {
  const auto field = player.Find<TextInput>("Field");
  player.Type("no");
  player.Tap("Field");
  // The backspace removes the whole é, then b, ñ and c fill the field to four characters, and d
  // and e are dropped. Accented letters therefore count as one character each, not as bytes.
  player.Type("aé\bbñcde");
  EXPECT_EQ(field->GetText(), "abñc");
  EXPECT_FALSE(player.Find("Placeholder")->ActiveSelf());
  // The backspace takes the c, and the newline ends typing, so the x is ignored.
  player.Type("\b\nx");
  EXPECT_EQ(field->GetText(), "abñ");
}

TEST_F(Ui, LongTextStaysInsideItsRectangle) {
  const Image screen = player.Screenshot();
  const Rect area = RectOf("Words")->ScreenRect();
  int inside = 0;
  int outside = 0;
  // Scans a margin around the rectangle as well, counting pixels with little green as text. The
  // inside count proves that text was drawn at all, without which zero outside would mean nothing.
  for (int y = area.min.y - 15; y < area.max.y + 15; ++y) {
    for (int x = area.min.x - 30; x < area.max.x + 30; ++x) {
      if (screen.Pixel(x, screen.Height() - y).g < 0.5f)
        ++(area.Contains({x, y}) ? inside : outside);
    }
  }
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(Ui, AJoystickFollowsItsFirstFingerOnly) {
  const auto stick = player.Find<Joystick>("Stick");
  player.Down(0, "Stick");
  player.Move(0, {500, 491});
  // A second finger pressing and lifting on the stick must neither move nor release it; lifting
  // the first one recentres it.
  player.Down(1, "Stick");
  player.Up(1);
  EXPECT_NEAR(stick->Horizontal(), -1, 0.01);
  player.Up(0);
  EXPECT_EQ(stick->Direction(), Vector2(0));
}

}  // namespace
}  // namespace engine
