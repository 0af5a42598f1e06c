#pragma once

#include <string_view>

#include "common/vocabulary.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace zorpa {

/// The properties of the material "Paper".
namespace PaperShader {

inline constexpr std::string_view NewTex = "_NewTex";
inline constexpr std::string_view MainTex = "_MainTex";
inline constexpr std::string_view ColorNewTex = "_Color_NewTex";
inline constexpr std::string_view MainColor = "_Color_MainTex";
inline constexpr std::string_view MaskPos = "_MaskPos";
inline constexpr std::string_view MaskSize = "_MaskSize";

/// Shows `paper` on the surface in a circle, `maskSize` across, about a point in the world.
void ShowInMask(engine::SpriteRenderer& surface, const engine::Sprite& paper, float maskSize,
                Vector3 worldPoint);

}  // namespace PaperShader

/// The circle in which a held paper shows on a surface. It grows while the finger rests, and
/// shrinks while it moves.
class PaperMask {
 public:
  struct Tuning {
    float growth;     ///< World units a second.
    float shrinkage;  ///< World units a second.
    float restTime;   ///< Seconds before it grows.
  };

  explicit PaperMask(Tuning tuning) : tuning(tuning) {}

  float Size() const { return maskSize; }
  /// The paper has come over a surface, on which the circle stays within these sizes.
  void Enter(float smallest, float largest);
  void Exit() { maskSize = kStartSize; }
  void OnMoved(Vector2 moveVector);
  void Step(bool isDragged);

 private:
  static constexpr float kStartSize = 1.5f;

  Tuning tuning;
  float maskSize = kStartSize;
  float minSize = 0;
  float maxSize = 0;
  float staticHoldTimer = 0;
};

}  // namespace zorpa
