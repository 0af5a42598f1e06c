/*
 * Runs the game on the desktop: it turns SDL's events into engine input, advances the app at a
 * fixed step rate and draws into the window. Each round of Run waits for due steps, drains the
 * events, then steps the app and shows one picture. Mouse and finger events meet in SendTouch,
 * which gives each contact a slot in held and maps its place through the letterbox that is also
 * used for drawing.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/time.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Clock::duration kStep = Clock::duration(1s) / Time::kStepsPerSecond;
/// A machine that is further behind than this plays slowly rather than blindly.
constexpr int kMaxStepsPerPicture = 6;
constexpr auto kPausedNap = 50ms;

// A signal handler may do very little; it sets this flag, and Run looks at it once a round.
volatile std::sig_atomic_t isSignalled = 0;

/// Says how many steps the wall clock has earned.
class Pacer {
 public:
  /// Sleeps until there is one.
  int AwaitSteps() {
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const auto earned = 1 + (now - due) / kStep;
    // With a 10 ms step, due at 100 and now at 125, earned is 1 + 2 = 3 and the next is due at
    // 130, so the odd 5 ms are not lost. Beyond the limit the debt is dropped and timing starts
    // afresh from now.
    due = earned > kMaxStepsPerPicture ? now + kStep : due + earned * kStep;
    return std::min<int>(earned, kMaxStepsPerPicture);
  }

 private:
  Clock::time_point due = Clock::now();
};

}  // namespace

Window::Window(const char* title, ScreenSize size, bool fullscreen)
    : window(gl::OpenOnDisplay(size.width, size.height)), size(size) {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The offscreen driver is accepted only when a hint asks for it; otherwise nobody could see the
  // window.
  if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("there is no display to open a window on");
  }
  SDL_SetWindowTitle(window, title);
  SDL_DisplayMode desktop;
  // If the display's mode can't be read, the window keeps the size asked for and isn't made full
  // screen.
  if (fullscreen && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0) {
    this->size = ScreenSize{desktop.w, desktop.h}.Fitted();
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isSignalled = 1; });
}

void Window::Run(App& app) {
  SDL_ShowWindow(window);
  SDL_GL_SetSwapInterval(1);
  Pacer pacer;
  while (!isSignalled && !App::IsQuitRequested()) {
    const int steps = pacer.AwaitSteps();
    // Drained before stepping, so that input reaches the coming step, and also while paused, since
    // the event that ends the pause arrives here.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
    if (app.IsPaused()) {
      std::this_thread::sleep_for(kPausedNap);
      continue;
    }
    // If three steps are due, two run without drawing and the last one draws, so a slow machine
    // catches up on game time without extra pictures.
    for (int i = 1; i < steps; ++i) app.Step();
    app.Step([this] { DrawScreenToWindow(Letterbox()); });
    SDL_GL_SwapWindow(window);
  }
}

void Window::Handle(const SDL_Event& event, App& app) {
  using enum Touch::Phase;
  switch (event.type) {
    case SDL_QUIT:
      return App::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event, app);
    case SDL_KEYDOWN:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return Input::SendText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return HandleMouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.which,
                         event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return HandleMouse(Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return HandleFinger(Down, event);
    case SDL_FINGERMOTION:
      return HandleFinger(Move, event);
    case SDL_FINGERUP:
      return HandleFinger(Up, event);
  }
}

void Window::HandleWindowEvent(int kind, App& app) {
  if (kind == SDL_WINDOWEVENT_MINIMIZED) {
    // Fingers lifted while the window is minimized might go unreported, so they are let go now, or
    // the game would take them as held after the pause.
    ReleaseTouches();
    app.SetPaused(true);
  } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
             kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
    app.SetPaused(false);
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  // Holding the key counts as one press of back, whereas a held backspace goes on deleting through
  // its repeats.
  if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) Input::SendBack();
  if (key == SDLK_BACKSPACE) Input::SendText({&Input::kBackspace, 1});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::SendText({&Input::kEnter, 1});
}

void Window::HandleMouse(Touch::Phase phase, std::uint32_t device, int x, int y) {
  // A finger also arrives dressed as the mouse.
  if (device == SDL_TOUCH_MOUSEID) return;
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // Mouse events count in window points, which can differ from drawable pixels, so they are
  // divided by the window's size in points. One fixed contact stands for the mouse.
  SendTouch(phase, {SDL_MOUSE_TOUCHID, 0}, Vector2(x, y) / Vector2(points));
}

void Window::HandleFinger(Touch::Phase phase, const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A laptop's touch pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  SendTouch(phase, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
}

// A Down takes the lowest free slot, whose index is the touch's id. A second Down of a held
// contact is dropped, as is a Move or Up of one that isn't held, which covers mouse motion with no
// button pressed. When all slots are taken, a new finger is ignored until it is put down again.
void Window::SendTouch(Touch::Phase phase, Contact contact, Vector2 place) {
  auto slot = std::ranges::find_if(
      held, [&](const auto& touch) { return touch && touch->contact == contact; });
  if (phase == Touch::Phase::Down) {
    if (slot != held.end()) return;
    slot = std::ranges::find_if(held, std::logical_not{});
  }
  if (slot == held.end()) return;

  const Rect box = Letterbox();
  // SDL's y runs down and the engine's up: (0.5, 0.25) in 800 by 600 pixels becomes (400, 450).
  // The clamp below puts a touch on the black bars at the screen's nearest edge.
  const Vector2 pixel = Vector2(place.x, 1 - place.y) * DrawableSize();
  const Vector2 position = glm::clamp((pixel - box.min) / box.Size(), 0.f, 1.f) * Screen::Size();
  *slot = HeldTouch{contact, position};
  Input::SendTouch({phase, int(slot - held.begin()), position});
  // Freed only after the Up is sent, since the slot gives the id.
  if (phase == Touch::Phase::Up) slot->reset();
}

void Window::ReleaseTouches() {
  for (int id = 0; id < Input::kMaxTouches; ++id) {
    if (held[id]) Input::SendTouch({Touch::Phase::Up, id, held[id]->position});
  }
  held = {};
}

Vector2 Window::DrawableSize() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  return pixels;
}

Rect Window::Letterbox() const {
  const Vector2 room = DrawableSize();
  const Vector2 scales = room / Screen::Size();
  // A 400 by 300 screen in 1000 by 600 pixels has scales 2.5 and 2; the smaller one shows it at
  // 800 by 600, with 100 pixels free on either side. At least one pixel is kept, so SendTouch
  // never divides by zero.
  const Vector2 shown = glm::max(glm::round(Screen::Size() * std::min(scales.x, scales.y)), 1.f);
  return Rect::FromSize(glm::floor((room - shown) / 2.f), shown);
}

}  // namespace engine
