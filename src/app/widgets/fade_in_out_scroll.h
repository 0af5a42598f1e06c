#pragma once

#include <string>
#include <vector>

#include "common/vocabulary.h"
#include "engine/scene/assets.h"
#include "engine/ui/pointer.h"

namespace engine {
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace zorpa {

enum class SwipeDir { Left = -1, Right = 1 };

/// A carousel: a swipe or a tap fades the next or the previous page in.
class FadeInOutScroll : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  struct DisplayData {
    static void Describe(engine::Schema<DisplayData>& schema);

    /// Each piece is followed by a space.
    std::string GetDisplayText() const;

    Ref<engine::Sprite> bgImage;
    Ref<engine::Sprite> displayImage;
    std::string textLocalizationKey;  ///< Ids joined by " ~ ".
  };

  static void Describe(engine::Schema<FadeInOutScroll>& schema);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnStarted() override { ShowPage(); }

 private:
  engine::Routine ChangePanel(SwipeDir dir);
  void ShowPage();

  Ref<engine::UiImage> scrollBg;
  Ref<engine::UiImage> displayImage;
  Ref<engine::Text> displayText;
  Ref<Node> selectedPage;
  float lerpSpeed = 3;  ///< Fades a second.
  std::vector<Ref<Node>> unselectedPageTransforms;
  std::vector<DisplayData> displayData;
  std::vector<Color> bgColors;  ///< One for each page.

  int currentIndex = 0;
  Vector2 startPos{0};
  Vector2 swipeDir{0};
  engine::RoutineHandle pageChangeRoutine;
};

/// What a landing page shows.
class LandingPage_Scriptable : public engine::Asset {
 public:
  static void Describe(engine::Schema<LandingPage_Scriptable>& schema);

  std::vector<Ref<engine::Sprite>> images;
  std::string descriptionKey;
};

}  // namespace zorpa
