// The engine alone: 300 moving sprites with three colliders each, and a press over many stickers.

#include "engine/collision/collider.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "measuring.h"

namespace {

using namespace engine;

constexpr int kSprites = 300;
constexpr int kCollidersEach = 3;
constexpr int kFingers = 5;
constexpr int kSteps = 200;
/// Hand-sized things, in world units.
constexpr float kLargestSide = 1.5f;

class Circling final : public Component {
  void OnCreated() override { centre = GetNode()->Position(); }
  void OnUpdate() override {
    const float angle = Time::Now() + centre.x;
    GetNode()->SetPosition(centre + Vector3{std::cos(angle), std::sin(angle), 0});
  }

  Vector3 centre{0};
};

/// The game's own art, so that textures change as often as in a room.
std::vector<Ref<Sprite>> SmallSprites() {
  std::vector<Ref<Sprite>> sprites;
  for (const std::string& path : Assets::Mount("game")->AssetPaths()) {
    const Ref<Sprite> sprite = path.starts_with("art/") ? LoadAsset<Sprite>(path) : nullptr;
    if (sprite && std::max(sprite->Size().x, sprite->Size().y) <= kLargestSide) {
      sprites.push_back(sprite);
    }
  }
  return sprites;
}

void FillStage() {
  const Rect view = Camera::Main()->View();
  const auto backdrop = CreateNode("Backdrop")->AddComponent<SpriteRenderer>();
  backdrop->SetSprite(LoadAsset<Sprite>("art/shapes/flag"));
  backdrop->SetSize(view.Size());
  const std::vector<Ref<Sprite>> sprites = SmallSprites();
  for (int i = 0; i < kSprites; ++i) {
    const Ref<Node> node = CreateNode("Thing");
    const Vector2 place = view.min + view.Size() * Vector2{Random::Value(), Random::Value()};
    node->SetPosition({place, -Random::Value()});
    node->AddComponent<SpriteRenderer>()->SetSprite(Random::Pick(sprites));
    node->AddComponent<Circling>();
    for (int k = 0; k < kCollidersEach; ++k) node->AddComponent<BoxCollider>();
  }
}

/// Colliders follow their nodes only when asked, so a fair step asks.
void StepAndQuery(zorpa::Player& player) {
  player.Wait();
  for (int i = 0; i < kFingers; ++i) benchmark::DoNotOptimize(CollidersAt({i, 0}));
}

void EngineStep(benchmark::State& state) {
  zorpa::Player player{zorpa::Fixture("stage")};
  FillStage();
  zorpa::Stopwatch stopwatch;
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) StepAndQuery(player);
  }
  zorpa::Report(state, "mean_ms", stopwatch.Lap() / kSteps, 0.5);
}
BENCHMARK(EngineStep)->Apply(zorpa::PlayedOnce);

void EngineFrame(benchmark::State& state) {
  zorpa::Player player{zorpa::Fixture("stage")};
  FillStage();
  zorpa::Watch([&] { player.Wait(); });
  zorpa::Stopwatch stopwatch;
  for (auto _ : state) {
    zorpa::Watch([&] {
      for (int i = 0; i < kSteps; ++i) StepAndQuery(player);
    });
  }
  zorpa::Report(state, "mean_ms", stopwatch.Lap() / kSteps, 10);
}
BENCHMARK(EngineFrame)->Apply(zorpa::PlayedOnce);

/// A press over stickers pinned side by side at one depth, of which the last are under the finger.
/// What it costs should follow those under the finger, and not the rest.
void PressOverStickers(benchmark::State& state) {
  constexpr int kPresses = 20;
  const auto stickers = static_cast<int>(state.range(0));
  const auto underFinger = static_cast<int>(state.range(1));
  zorpa::Player player{zorpa::Fixture("stage")};
  const Ref<Node> board = CreateNode("Board");
  for (int i = 0; i < stickers; ++i) {
    const Ref<Node> sticker = CreateNode("Sticker", board);
    sticker->SetPosition({i < stickers - underFinger ? 50 : 0, 0, -1});
    sticker->AddComponent<SortingGroup>();
    sticker->AddComponent<BoxCollider>();
  }
  player.Wait();
  zorpa::Stopwatch stopwatch;
  for (auto _ : state) {
    for (int i = 0; i < kPresses; ++i) benchmark::DoNotOptimize(CollidersAt({0, 0}));
  }
  const double each = stopwatch.Lap() / kPresses;
  state.counters["ms"] = each;
  zorpa::Report(state, "us_per_sticker_under_finger", 1000 * each / underFinger, 2);
}
BENCHMARK(PressOverStickers)
    ->Args({1000, 1000})
    ->Args({3000, 3000})
    ->Args({3000, 300})
    ->Apply(zorpa::PlayedOnce);

}  // namespace
