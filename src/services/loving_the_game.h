#pragma once

#include <string_view>

#include "common/vocabulary.h"

namespace zorpa {

class InteractiveSystem;

/// The timer that opens the rate-us prompt after some play: once a run, until the game is rated.
class LovingTheGame : public engine::Component {
 public:
  static constexpr std::string_view RATE_THE_APP = "RATE_THE_APP";

  static void Describe(engine::Schema<LovingTheGame>& schema);

  static bool IsRated();
  static void SetIsRated(bool value);

  /// Starts counting, or carries on. Not when no answer would have anywhere to go.
  void TryShowDialog();
  /// Leaves at least half a minute of play before the prompt.
  void StopTimer();

  Ref<InteractiveSystem> interactiveSystem;

 private:
  engine::Routine CountAndAsk();
  bool IsQuietMoment() const;

  float time = 0;             ///< Seconds played in rooms.
  float timeToDisplay = 180;  ///< Seconds.
  engine::RoutineHandle timer;
};

}  // namespace zorpa
