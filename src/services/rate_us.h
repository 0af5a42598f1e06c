#pragma once

#include <string>
#include <vector>

#include "app/ui_screen.h"

namespace engine {
class Button;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace zorpa {

/// The screen "RateUS": the happiest face leads to the store, the others to the feedback form.
class RateUs : public UIScreen {
 public:
  static void Describe(engine::Schema<RateUs>& schema);

  void Init() override;

  void Star(int index);
  /// Both ways lead out of the child's game, so the parental check comes first.
  void Submit();
  void NotNow();
  /// Closes without an answer.
  void Background();

  /// True when the player went to the store.
  engine::Event<bool> handler;

 private:
  void ShowFace(int index, Ref<engine::Sprite> sprite, float size) const;
  void EnableButton() const;
  void Rate();
  void Feedback();

  std::vector<Ref<engine::UiImage>> ratingImages;
  std::vector<Ref<engine::Sprite>> unSelectedSprites;
  std::vector<Ref<engine::Sprite>> selectedSprites;
  std::vector<std::string> answerFeedbacks;  ///< Also their ids in the localisation table.
  Ref<engine::Text> feedbackText;
  Ref<engine::Text> submit;
  Ref<engine::Text> title;
  Ref<engine::Button> submitButton;

  int selectedRatingIndex = -1;
  int starsGiven = 0;
};

}  // namespace zorpa
