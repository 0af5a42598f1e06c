// The engine in a real window, for the window test: a white square on black that follows a
// pointer, and a line of output for the hooks that end a run.

#include <iostream>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer.h"

namespace {

using namespace engine;

class Follower final : public Component, public IScenePointerHandler {
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override {
    GetNode()->SetPosition(Camera::Main()->ScreenToWorldPoint(event.position));
  }
  void OnPaused(bool) override { std::cout << "paused" << std::endl; }
  void OnQuitting() override { std::cout << "quitting" << std::endl; }
};

}  // namespace

/// On a machine without a session bus, SDL never frees the bus library's error text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

int main(int, char** argv) {
  Window window("Probe", {320, 180}, false);
  App app({.dataFolder = argv[1], .size = window.GameSize()});
  CreateNode("Camera")->AddComponent<Camera>();
  const Ref<Node> square = CreateNode("Square");
  square->AddComponent<Follower>();
  square->AddComponent<SpriteRenderer>()->SetSprite(
      Sprite::Create(MakeAsset<Texture>(square, Image(200, 200, kWhite))));
  window.Run(app);
}
