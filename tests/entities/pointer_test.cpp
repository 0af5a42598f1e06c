/*
 * Plays fingers on the screen and checks what they pick, drag, tap and scroll. Raw pixel pairs are
 * screen points, while Target::World turns a place in the room into one. The view is 1280 by 720
 * pixels and 20.48 by 11.52 units, so a pixel is 0.016 units. Most checks then read the position
 * of the thing or the camera, after enough steps for the motion to finish.
 */
#include "entities/scrolling_object.h"
#include "palettes/characters/character_palette.h"
#include "support/room_test.h"

namespace zorpa {
namespace {

class Pointers : public RoomTest {
 protected:
  static Vector2 View() { return Room()->CameraPosition(); }
};

class TapCounter : public IObject {
 public:
  void Init() override { isStatic = true; }
  // Counts the tap and returns true in one expression.
  bool OnTap(Vector2, int) override { return ++taps > 0; }

  int taps = 0;
};

TEST_F(Pointers, TwoFingersHoldTwoThingsAndNeitherCanBeStolen) {
  Enter();
  const auto left = Drop("holders/Cube", {5, -10});
  const auto right = Drop("holders/Cube", {12, -10});
  player.Down(0, left);
  player.Down(1, right);
  // A third finger on a thing already held gets nothing, and lifting it must not make the first
  // finger let go.
  player.Down(2, left);
  player.Up(2);
  player.Move(0, Target::World({7, -5}), 5);
  player.Move(1, Target::World({15, -4}), 5);
  // The finger has arrived but the cube still trails behind it, which is why the exact place is
  // checked only after a rest.
  EXPECT_LT(left->Position().x, 7);
  player.Wait(kRest);

  // Each was gripped half a unit above its origin, and has been lifted over the finger.
  EXPECT_LT(glm::distance(left->Position(), {7, -4.4, -45}), 0.02);
  // From the finger at -4, half a unit down for the grip and 1.1 up for the lift give -3.4.
  EXPECT_LT(glm::distance(right->Position(), {15, -3.4, -45}), 0.02);
  EXPECT_EQ(Room()->iInputSystem->noOFTouches(), 2);
  player.Up(0);
  EXPECT_FALSE(left->IsDragged());
  EXPECT_TRUE(right->IsDragged());
}

TEST_F(Pointers, ATapIsShortAndStill) {
  Enter();
  const Ref<Node> node = engine::CreateNode("Counter", Room()->GetNode());
  // The centre of the opening view, so pixel 640, 360 hits the counter.
  node->SetPosition({10.24, -5.76, -5});
  node->AddComponent<engine::BoxCollider>();
  const auto counter = node->AddComponent<TapCounter>();
  counter->SetISystem(Room());

  struct Case {
    int wait;
    float pixels;
    int steps;
    bool isTap;
  };
  // Steps are squared before they are summed, so a slow creep counts for less than a jump.
  for (const Case& c :
       {Case{8, 2, 1, true}, {15, 0, 1, false}, {0, 6, 2, false}, {0, 6, 6, true}}) {
    counter->taps = 0;
    player.Down(0, {640, 360});
    player.Wait(c.wait);
    // Six pixels in two steps of 3 add up to 9 + 9 = 18 and are no tap. In six steps of 1 they add
    // up to 6 and still are.
    player.Move(0, {640 + c.pixels, 360}, c.steps);
    player.Up(0);
    EXPECT_EQ(counter->taps, c.isTap) << c.wait << " " << c.pixels << " " << c.steps;
  }
}

TEST_F(Pointers, AThingInABasketIsPickedBeforeTheBasket) {
  Enter();
  const auto basket = Drop("home/Basket", {5, -10});
  const auto cube = Drop("holders/Cube", {5, -9.5});
  player.Down(0, cube);
  EXPECT_TRUE(cube->IsDragged());
  EXPECT_FALSE(basket->IsDragged());
}

TEST_F(Pointers, TheRoomFollowsAFingerCoastsAndStopsAtItsEnds) {
  Enter();
  EXPECT_FLOAT_EQ(View().x, 10.24);
  player.Drag({900, 200}, {400, 200});
  player.Wait(30);
  // 500 pixels are 8 units, and dragging left moves the view right, from 10.24 to 18.24.
  EXPECT_NEAR(View().x, 18.24, 0.01);

  player.Drag({600, 200}, {500, 200}, 5);
  const float released = View().x;
  // Long enough for the glide to die out. The shrinking steps add up to 0.95 / 0.05 = 19 times the
  // first speed.
  player.Wait(200);
  // 0.32 units a step, less 5% each step.
  EXPECT_NEAR(View().x - released, 0.32 * 19, 0.4);

  player.Drag({1200, 200}, {300, 600}, 5);
  player.Wait(60);
  // The camera's centre stops half a view short of the room's end at 40.96. The room is one view
  // high, so y cannot change at all.
  EXPECT_FLOAT_EQ(View().x, 40.96 - 10.24);
  EXPECT_FLOAT_EQ(View().y, -5.76);
}

TEST_F(Pointers, ATouchWallPansTheCameraInPlaceOfWhatIsBehindIt) {
  Enter("WalledRoom");
  const auto picture = Drop("home/PictureCat", {16, -3});
  picture->PlaceAt({13, -3, -1});
  player.Drag(Target::World({13, -3}), Target::World({11, -3}));
  EXPECT_EQ(picture->Position().x, 13);
  EXPECT_NEAR(View().x, 12.24, 0.01);
}

TEST_F(Pointers, TheCameraFollowsAThingHeldAtTheEdge) {
  Enter();
  const auto cube = Drop("holders/Cube", {15, -10});
  player.Down(0, cube);
  player.Move(0, {1230, 500}, 10);
  player.Wait(20);
  const float before = View().x;
  player.Wait(40);
  EXPECT_NEAR(View().x - before, 40 * 0.15, 0.01);
  // Pixel 1230 is 590 right of the middle, or 9.44 units, so the cube stays under the finger while
  // the room slides by.
  EXPECT_NEAR(cube->Position().x, View().x + 9.44, 0.5);
}

TEST_F(Pointers, AFlickChangesStoreyAndTheRoomReopensThere) {
  Enter("TallRoom", "noMode");
  Room()->scrollingListner->lockY = false;
  player.Drag({640, 200}, {640, 450}, 5);
  player.Wait(kRest);
  EXPECT_EQ(Room()->scrollingListner->multiLevelIndex, 1);
  // One storey up from -5.76 is 5.76.
  EXPECT_NEAR(View().y, 5.76, 0.01);
  EXPECT_NEAR(Drop("holders/Cube", {5, 9})->Bottom(), 4.02, 1e-3);

  Return("TallRoom");
  EXPECT_EQ(Room()->scrollingListner->multiLevelIndex, 1);
  EXPECT_NEAR(player.Find<IObject>("Cube")->Bottom(), 4.02, 1e-3);
}

TEST_F(Pointers, AFingerOnTheWallDoesNotJoltTheViewUnderAnOpenPalette) {
  Enter("TallRoom");
  Room()->scrollingListner->lockY = false;
  Room()->scrollingListner->SetMultilevelIndex(1, true);
  Room()->gameplay.palette->TogglePalette();
  player.Wait(2 * kRest);
  const float y = View().y;
  player.Down(0, {640, 100});
  player.Wait(5);
  EXPECT_NEAR(View().y, y, 0.01);
}

TEST_F(Pointers, AMoveInTheStepOfTheTouchLeavesNoEndlessSpeed) {
  Enter();
  const auto scroller = Room()->scrollingListner;
  // All three calls fall in one step, so no time passes between them. A speed taken as distance
  // over time would be infinite, but only the dragged unit may show, 10.24 + 1 = 11.24.
  scroller->OnPointerDown({10, -3}, 0);
  scroller->OnPointerDrag({9, -3}, 0);
  scroller->OnPointerUp({9, -3}, 0);
  player.Wait(5);
  EXPECT_FLOAT_EQ(View().x, 11.24);
}

TEST_F(Pointers, AStillRoomIgnoresAThingHeldInItsCorner) {
  Enter("StillRoom");
  const auto cube = Drop("holders/Cube", {15, -10});
  player.Down(0, cube);
  // Swings by one pixel so that the finger keeps moving in every step while it stays in the
  // corner.
  for (int step = 0; step < kRest; ++step) player.Move(0, {1270.f - float(step % 2), 710});
  EXPECT_FALSE(Room()->scrollingListner->AutoScroll({0.5, -0.5}, 0));
  EXPECT_EQ(View(), Vector2(10.24f, -5.76f));
}

TEST_F(Pointers, AGuidedPanIgnoresFingersUntilItArrives) {
  Enter();
  const auto scroller = Room()->scrollingListner;
  bool arrived = false;
  // 99 lies beyond the room, so the camera comes to rest at its last possible centre, 30.72.
  scroller->Start(scroller->PanCameraSmoothly(11, 99, 0, 0.5f, true, [&] { arrived = true; }));
  player.Down(0, {640, 200});
  EXPECT_EQ(Room()->iInputSystem->noOFTouches(), 0);
  player.Up(0);
  player.WaitUntil([&] { return arrived; });
  EXPECT_NEAR(View().x, 30.72, 0.3);
  player.Down(0, {640, 200});
  EXPECT_EQ(Room()->iInputSystem->noOFTouches(), 1);
}

}  // namespace
}  // namespace zorpa
