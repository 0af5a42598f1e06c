#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/vocabulary.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace zorpa {

/// A keypad that a grown-up must pass. It sits on the root of its own overlay.
class Gate : public engine::Component {
 public:
  static void Describe(engine::Schema<Gate>& schema);

  /// False when no gate was open.
  static bool ExitOpenGate();
  /// Gives up.
  void Exit();

  /// Called once, with whether the gate was passed. May be empty.
  std::function<void(bool)> handler;

 protected:
  static constexpr float kPauseSeconds = 0.5f;

  static void Report(std::string_view outcome);
  engine::Routine Pass(Color color);
  /// Shakes the answer in `color`.
  engine::Routine Refuse(Color color);

  Ref<engine::Text> answerText;
  Ref<engine::Text> questionText;
  engine::RoutineHandle checkRoutine;

 private:
  void Close(bool passed);
};

/// Asks a question whose answer is a number.
class ParentalGate : public Gate {
 public:
  static void Describe(engine::Schema<ParentalGate>& schema);

  void ButtonPressed(std::string num);
  void SetAnswerText(Ref<engine::Text> text);
  void SetQuestionText(Ref<engine::Text> text);
  void SetMessageText(std::string msg);
  void UpdateText();

 private:
  engine::Routine Check();

  std::string answer;
  std::string question;  ///< Also its id in the localisation table.
  Ref<engine::Text> message;
  std::string typed;
};

/// These two hand the label on their node to the `ParentalGate` above.
class AnswerText : public engine::Component {
 protected:
  void OnStarted() override;
};
class QuestionText : public engine::Component {
 protected:
  void OnStarted() override;
};

/// A key of a `ParentalGate`. Its node's name is its digit.
class PGButton : public engine::Component {
 public:
  static void Describe(engine::Schema<PGButton>& schema);

  void Pressed();

 protected:
  void OnStarted() override;

 private:
  Ref<ParentalGate> parentalGate;
};

/// Asks for the year of birth, which is not kept.
class ParentalGateAge : public Gate {
 public:
  static constexpr int kDeleteKey = -1;

  static void Describe(engine::Schema<ParentalGateAge>& schema);

  /// With `delayExitPopup` the close button comes only after a while.
  void Init(std::function<void(bool)> onAnswer, bool delayExitPopup);
  /// A digit, or `kDeleteKey`.
  void ButtonPressed(int num);

  int Input() const { return input; }
  void SetInput(int value);

 private:
  void DelayCloseButton() const;
  engine::Routine Check();

  Color wrongAnswerColor;
  Color rightAnswerColor;
  Ref<engine::Text> subtitleText;
  Ref<engine::RectTransform> closeTransform;
  std::vector<Ref<Node>> buttonTransforms;  ///< The digits in order, then the delete key.
  int input = 0;
};

/// A button that opens a screen once its gate has been passed.
class GatedScreenButton : public engine::Component {
 public:
  static void Describe(engine::Schema<GatedScreenButton>& schema);

 protected:
  void OnCreated() override;

 private:
  void Ask();

  Ref<Gate> gate;  ///< A template.
  std::string screen;
};

}  // namespace zorpa
