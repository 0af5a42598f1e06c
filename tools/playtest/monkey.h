#pragma once

#include <array>
#include <optional>
#include <random>

#include "common/vocabulary.h"
#include "engine/platform/app.h"

namespace zorpa {

/// A small child: five fingers that tap and drag whatever they see. Its chance is its own, so it
/// doesn't disturb the game's.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random(seed) {}

  /// Sends the input of one step. On the last, every finger lets go.
  void Act(engine::App& app, bool isLast);

 private:
  struct Gesture {
    Vector2 at;
    Vector2 goal;
    int stepsLeft;
  };

  using AreaOf = std::optional<Rect> (*)(const Node&);

  void Begin(int finger);
  void Continue(int finger);
  void End(int finger);
  /// Mostly into the area of some node in view.
  Vector2 Aim(AreaOf areaOf);
  Vector2 PointIn(const Rect& area);
  bool OneIn(int times) { return Between(1, times) == 1; }
  int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

  std::mt19937_64 random;
  std::array<std::optional<Gesture>, 5> gestures;
};

}  // namespace zorpa
