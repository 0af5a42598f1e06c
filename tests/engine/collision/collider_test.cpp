/*
 * Checks which colliders are found at a point, under another collider or along a ray, and in which
 * order they come. The first tests place a few shapes and change them between queries without a
 * step, so a query has to see each change at once. The ordering tests compare colliders at one
 * depth with what the draw list puts on top, so that what is hit is what is seen. Helpers create
 * the nodes, and a case in the table builds a small scene that is cleared before the next.
 */
#include "engine/collision/collider.h"

#include <functional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

#include "support/world_test.h"

namespace engine {
namespace {

template <class T>
Ref<T> Put(Vector3 position) {
  const Ref<Node> node = CreateNode("Shape");
  node->SetPosition(position);
  return node->AddComponent<T>();
}

/// Something drawn, with a collider.
Ref<BoxCollider> PutDrawn(Ref<Node> parent, float z = -1) {
  const Ref<Node> node = CreateNode("Thing", parent);
  node->SetPosition({0, 0, z});
  node->AddComponent<SortingGroup>();
  return node->AddComponent<BoxCollider>();
}

using Colliders = WorldTest;
using List = std::vector<Ref<Collider>>;

TEST_F(Colliders, ComeNearestFirstAndReflectEveryChangeAtOnce) {
  const auto far = Put<BoxCollider>({0, 0, 0});
  // A smaller z is nearer, and a ten-thousandth is enough to decide. The child shares the depth of
  // far and comes before it.
  const auto near = Put<BoxCollider>({0, 0, -0.0001f});
  const auto child = CreateNode("Child", far->GetNode())->AddComponent<CircleCollider>();
  EXPECT_EQ(CollidersAt({0, 0}), (List{near, child, far}));

  // The child moves along with its parent. Widening near to 2 puts its right edge at x = 1, past
  // the left sides of both, so the two are found together.
  far->GetNode()->SetPosition({1.015f, 0, -1});
  EXPECT_EQ(CollidersOverlapping(*near), List{});
  near->SetSize({2, 1});
  EXPECT_EQ(CollidersOverlapping(*near), (List{child, far}));

  child->GetNode()->SetLayer(Layer("Other"));
  EXPECT_EQ(CollidersOverlapping(*near, Layer("Other")), List{child});
  near->SetEnabled(false);
  EXPECT_EQ(CollidersOverlapping(*near), List{});
  EXPECT_EQ(CollidersAt({0, 0}), List{});
  // A disabled collider is left out of the queries but still answers for its own size.
  EXPECT_EQ(near->Bounds().Width(), 2);
}

TEST_F(Colliders, AtOneDepthComeTopmostFirstInTheOrderOfDrawing) {
  const Ref<Node> board = CreateNode("Board");
  const auto older = PutDrawn(board);
  const auto newer = PutDrawn(board);
  EXPECT_EQ(CollidersAt({0, 0}), (List{newer, older}));

  // As a sticker taken off and pinned again is drawn over the one it was under. A collider on a
  // node that draws nothing belongs to the thing above it.
  newer->GetNode()->SetAsFirstSibling();
  const auto grip = CreateNode("Grip", newer->GetNode())->AddComponent<BoxCollider>();
  EXPECT_EQ(CollidersAt({0, 0}), (List{older, grip, newer}));
  // What overlaps keeps the newest first.
  const auto probe = Put<CircleCollider>({0, 0, 5});
  EXPECT_EQ(CollidersOverlapping(*probe), (List{grip, newer, older}));
}

/// Something drawn at the origin, with a collider.
Ref<SpriteRenderer> PutPicture(std::string name, Ref<Node> parent = {}) {
  const Ref<Node> node = CreateNode(std::move(name), parent);
  node->SetPosition({0, 0, -1});
  node->AddComponent<BoxCollider>();
  return node->AddComponent<SpriteRenderer>();
}

Ref<Node> PutGroup(int order) {
  const Ref<Node> node = CreateNode("Group");
  node->SetPosition({0, 0, -1});
  node->AddComponent<SortingGroup>()->SetSortingOrder(order);
  return node;
}

std::vector<std::string> NamesOf(const List& colliders) {
  std::vector<std::string> names;
  for (const Ref<Collider>& collider : colliders) names.push_back(collider->GetNode()->Name());
  return names;
}

TEST_F(Colliders, AtOneDepthAgreeWithTheDrawingInEachOfItsKeys) {
  const auto holder = [] {
    const Ref<Node> node = CreateNode("holder");
    node->SetPosition({0, 0, -1});
    node->AddComponent<SpriteRenderer>();
    return node;
  };
  // In these scenes the age of the colliders alone would give a wrong order. With two parts,
  // newest first would be second, whole, first, while the drawing has both parts above their
  // holder: second, first, whole.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a raised sorting order",
       [] {
         PutPicture("a")->SetSortingOrder(1);
         PutPicture("b");
       }},
      {"the unlit layer",
       [] {
         PutPicture("a")->SetSortingLayer("Layer_NoLighting");
         PutPicture("b");
       }},
      {"groups of different orders",
       [] {
         PutPicture("a", PutGroup(1));
         PutPicture("b", PutGroup(0));
       }},
      {"a part over its holder, which has the newer collider",
       [&] {
         const Ref<Node> whole = holder();
         PutPicture("part", whole);
         whole->AddComponent<BoxCollider>();
       }},
      {"a holder of two parts",
       [&] {
         const Ref<Node> whole = holder();
         PutPicture("first", whole);
         whole->AddComponent<BoxCollider>();
         PutPicture("second", whole);
       }},
  };
  for (const auto& [name, build] : cases) {
    build();
    List drawn;
    for (const DrawList::Drawn& each :
         DrawList({.view = Rect::Around(Vector2{0}, Vector2{9})}).WorldInOrder(kWhite)) {
      // The list runs from the bottom up, so inserting at the front turns it into topmost first,
      // as CollidersAt gives it. It needs a collider on the node of each renderer drawn.
      drawn.insert(drawn.begin(), each.renderer->GetComponent<Collider>());
    }
    EXPECT_EQ(NamesOf(CollidersAt({0, 0})), NamesOf(drawn)) << name;
    // The cases share one scene, so leftovers at the origin would show up in the next case's
    // lists.
    for (const Ref<Node>& root : Scenes::Active()->Roots()) Destroy(root);
    Step();
  }
}

TEST_F(Colliders, RespectTheHollowOfAConcaveShape) {
  const auto cup = Put<PolygonCollider>({0, 0, 0});
  // A floor from y = 0 to 1 with walls from x = 1 to 2 on either side, open at the top. The ball
  // and the cube start inside the hollow, within the bounds of the cup but clear of its outline.
  cup->SetPoints({{-2, 0}, {2, 0}, {2, 4}, {1, 4}, {1, 1}, {-1, 1}, {-1, 4}, {-2, 4}});
  const auto ball = Put<CircleCollider>({0, 3, 0});
  const auto cube = Put<BoxCollider>({0, 1.6f, 0});
  EXPECT_EQ(CollidersOverlapping(*cup), List{});
  EXPECT_TRUE(cup->OverlapPoint({1.5f, 3}));

  // The ray starts inside the ball, hence the distance 0, then meets the cube and last the floor
  // of the cup at y = 1.
  const std::vector<RayHit> hits = Raycast({0, 3}, {0, -1});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, cube);
  EXPECT_NEAR(hits[2].point.y, 1, 1e-5f);
  EXPECT_EQ(Raycast({0, 5}, {0, -1}, 1.4f).size(), 0u);

  // For a box of side 1, the turned corner reaches 0.707 below the centre, to y = 0.893 and into
  // the floor. The offset pushes the ball into the right wall.
  cube->GetNode()->SetEulerAngles({0, 0, 45});
  ball->SetOffset({0.6f, 0});
  EXPECT_EQ(CollidersOverlapping(*cup), (List{cube, ball}));
}

}  // namespace
}  // namespace engine
