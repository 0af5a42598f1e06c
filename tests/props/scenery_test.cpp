/*
 * Lets a simulated player wait and look around in two scenes, and checks that the scenery moves by
 * itself: clouds wrap at the edge and bats lag the camera.
 */
#include "props/scenery/scenery.h"

#include "support/outing_test.h"

namespace zorpa {
namespace {

class SweetShop : public OutingTest {
 protected:
  SweetShop() : OutingTest("Candy01") {}
};

TEST_F(SweetShop, ACloudThatHasLeftTheViewComesRoundAgain) {
  const auto sky = player.Find<CloudsMoveEffect>("Clouds");
  const Ref<Node> cloud = player.Find("Clouds/Cloud1");
  // Starts 0.05 short of the right limit, so the 30 steps carry it over.
  cloud->SetPosition({sky->RightLimit() - 0.05f, -1.5f, 5});
  player.Wait(30);
  EXPECT_GT(cloud->Position().x, sky->LeftLimit());
  EXPECT_LT(cloud->Position().x, sky->LeftLimit() + 0.3f);
}

class HauntedHouse : public OutingTest {
 protected:
  HauntedHouse() : OutingTest("HauntedHouse01") {}
};

TEST_F(HauntedHouse, TheBatsFollowTheCameraAtTheirOwnPace) {
  const Ref<Node> bats = player.Find("Bats");
  LookAt(12);
  const float before = bats->Position().x;
  LookAt(22);
  // The view moves by 10, so the bats go at three tenths of its pace.
  EXPECT_NEAR(bats->Position().x - before, 3, 0.05);
}

}  // namespace
}  // namespace zorpa
