/*
 * Plays the states of a small cupboard frame by frame and checks poses, events and transitions,
 * then does the same for particle effects. Waits are counted in frames, 60 to a second, so the
 * expected angles and counts belong to exact moments.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/particle_system.h"
#include "engine/ui/button.h"
#include "playtest/player.h"

namespace engine {
namespace {

class Animating : public testing::Test {
 protected:
  Animating() {
    // The clips' events reach the node's toggle, so counting its changes counts the calls.
    node->GetComponent<Toggle>()->OnValueChanged.Subscribe(node, [this](bool) { ++events; });
  }
  float DoorAngle() const { return door->LocalEulerAngles().z; }

  // The order of these members matters: the scene has to exist before the cupboard is made, and
  // `node` and `door` are found through it.
  zorpa::Player player{zorpa::Fixture("stage")};
  Ref<Animator> animator = Instantiate(LoadAsset<Animator>("templates/motion/Cupboard"));
  Ref<Node> node = animator->GetNode();
  Ref<Node> door = node->Find("Door");
  int events = 0;
};

TEST_F(Animating, ShowsItsFirstPoseAtOnceAndBlendsToLaterOnes) {
  animator->SetTrigger("open");
  player.Wait();
  // A blend would still be on its way after one frame; the first state has to show its full pose
  // of 90 degrees.
  EXPECT_NEAR(DoorAngle(), 90, 0.01);
  EXPECT_TRUE(node->Find("Light")->ActiveSelf());

  animator->Play("shut");
  player.Wait(10);
  EXPECT_NEAR(DoorAngle(), 0, 0.01);
  EXPECT_FALSE(node->Find("Light")->ActiveSelf());

  // Asking for the same state in each frame must not start the blend anew: after 15 frames the
  // door is halfway, at 45 of 90 degrees.
  for (int i = 0; i < 15; ++i, player.Wait()) animator->Play("open");
  EXPECT_NEAR(DoorAngle(), 45, 0.01);
}

TEST_F(Animating, CallsAnEventOnceMovesFromWhereTheNodeIsAndGoesOn) {
  node->SetLocalPosition({7, 0, 0});
  animator->SetTrigger("tap");
  player.Wait(14);
  EXPECT_EQ(events, 0);
  player.Wait();
  EXPECT_EQ(events, 1);
  // The clip moves relative to where the node stood: 7 becomes 7.5 and ends at 7 again, not at 0.
  EXPECT_NEAR(node->LocalPosition().x, 7.5, 1e-3);
  player.Wait(40);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(animator->CurrentState(), "shut");
  EXPECT_NEAR(node->LocalPosition().x, 7, 1e-3);
}

TEST_F(Animating, LoopsWithAnOffsetUnderAWeightedLayer) {
  animator->Play("tick");
  animator->SetFloat("offset", 0.5f);
  animator->SetLayerWeight(1, 0.5f);
  player.Wait(130);
  EXPECT_EQ(events, 3);
  EXPECT_NEAR(door->LocalPosition().x, 4, 1e-3);
  EXPECT_NEAR(door->LocalPosition().y, 3, 1e-3);
  // `Play` leaves a running state alone, whereas `Restart` begins it again, so its event comes
  // once more within a frame.
  animator->Restart("tick");
  player.Wait();
  EXPECT_EQ(events, 4);
}

TEST_F(Animating, TheLastTriggerWinsAndAMissingPartIsSkipped) {
  animator->SetTrigger("shut");
  animator->SetTrigger("shut");
  animator->SetTrigger("open");
  // A trigger that no state knows must not displace "open", the last valid one.
  animator->SetTrigger("unknown");
  Destroy(door);
  player.Wait(60);
  EXPECT_EQ(animator->CurrentState(), "open");
  // Nothing is compared after this; the blend just has to get by without the destroyed door.
  animator->Play("shut");
  player.Wait(10);
}

TEST(AnimationContent, RefusesMistakes) {
  // One mistake per text, such as a `next` that names a state "b" which isn't defined.
  for (const char* text :
       {R"({})", R"({"a": {"Door:colour": 1}})", R"({"a": {"next": "b"}})",
        R"({"a": {"x": [[1, 0], [0, 1]]}})", R"({"a": {"x": [[0, 1, "Fast"]]}})"}) {
    AnimationStates states;
    EXPECT_THROW(ReadContent(states, *Json::Parse(text), Reader("test")), ContentError) << text;
  }
}

TEST(Particles, EmitAtTheirRateAndFinishAfterAStop) {
  zorpa::Player player{{.scene = "stage", .size = {320, 180}}};
  const auto fountain = Instantiate(LoadAsset<ParticleSystem>("templates/motion/Fountain"));
  fountain->SetStartColor({0, 1, 0});
  player.Wait(40);
  // 20 particles in 40 frames, which is 30 a second.
  EXPECT_NEAR(fountain->ParticleCount(), 20, 1);
  fountain->Stop();
  fountain->EmitAt({5, 0, 0});
  // `EmitAt` still works after a stop. On the 320 pixels wide picture x 5 lies 90 pixels right of
  // the middle, at 18 pixels a unit: 160 + 90 = 250.
  EXPECT_EQ(player.Screenshot().Pixel(250, 90).Hex(), "00FF00FF");
  // A stopped effect counts as playing until its last particle is gone.
  EXPECT_TRUE(fountain->IsPlaying());
  player.Wait(61);
  EXPECT_FALSE(fountain->IsPlaying());
}

TEST(Particles, AnEffectRemovesItselfUnlessItWasStoppedBeforeItBegan) {
  zorpa::Player player{zorpa::Fixture("stage")};
  const auto played = Instantiate(LoadAsset<ParticleSystem>("templates/effects/Puff"));
  const auto kept = Instantiate(played);
  kept->Stop();
  player.Wait();
  EXPECT_GT(played->ParticleCount(), 0);
  EXPECT_EQ(kept->ParticleCount(), 0);
  player.Wait(120);
  // The reference turns false once the effect has removed its node. The stopped copy never began,
  // so it never finishes and stays.
  EXPECT_FALSE(played);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace engine
