#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/platform/app.h"
#include "engine/platform/input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game's window on the desktop, and the loop that keeps it in time.
class Window {
 public:
  /// Stays hidden until `Run`. Throws when there is no display or no OpenGL ES 3.
  Window(const char* title, ScreenSize size, bool fullscreen);

  /// What the app's screen should measure: as asked, or in full screen, the display's size.
  ScreenSize GameSize() const { return size; }
  /// Plays until the window is closed, the game quits, or SIGINT or SIGTERM arrives.
  void Run(App& app);

 private:
  /// A device and its number for one finger.
  using Contact = std::pair<std::int64_t, std::int64_t>;
  struct HeldTouch {
    Contact contact;
    Vector2 position;
  };

  void Handle(const SDL_Event& event, App& app);
  void HandleWindowEvent(int kind, App& app);
  void HandleKey(const SDL_Event& event);
  void HandleMouse(Touch::Phase phase, std::uint32_t device, int x, int y);
  void HandleFinger(Touch::Phase phase, const SDL_Event& event);
  /// `place` runs from (0, 0) at the window's top left to (1, 1).
  void SendTouch(Touch::Phase phase, Contact contact, Vector2 place);
  void ReleaseTouches();

  Vector2 DrawableSize() const;
  /// The window's pixels that show the game.
  Rect Letterbox() const;

  SDL_Window* window;
  ScreenSize size;
  std::array<std::optional<HeldTouch>, Input::kMaxTouches> held;
};

}  // namespace engine
