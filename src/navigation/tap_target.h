#pragma once

#include "entities/unmovable.h"

namespace engine {
class AudioClip;
}

namespace zorpa {

/// A part of the scenery that answers taps. It stays where it is and takes no pointer, so a drag
/// that starts on it scrolls the view.
class TapTarget : public Unmovable<IObject> {
 public:
  TapTarget() { isStatic = true; }

  static void Describe(engine::Schema<TapTarget>& schema);

 protected:
  /// A squash and a sound.
  void AnswerTap() const;

 private:
  /// Played as a button's is: the sound manager's effects end when a switch starts.
  Ref<engine::AudioClip> tapSound;
};

}  // namespace zorpa
