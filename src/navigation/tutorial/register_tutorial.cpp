/*
 * Registers the tutorial's scene classes with the engine through a single function; the step
 * classes derived from TutorialAction are not in its lists, while a new class of the listed kinds
 * has to be added to one of them.
 */
#include "navigation/tutorial/register_tutorial.h"

#include "engine/scene/schema.h"
#include "navigation/tutorial/highlight_ring.h"
#include "navigation/tutorial/tutorial_creator_palette.h"
#include "navigation/tutorial/tutorial_system.h"
#include "navigation/tutorial/tutorial_variants.h"

namespace zorpa {

void RegisterTutorialClasses() {
  engine::Register<TutorialSystem, TutorialCreatorPalette, TutorialCreatorContent, HighlightRing>();
  engine::Register<IOTutorialBgPaper, IOTutorialSimple, IOTutorialTableWrapper, IOTutorialWrapper,
                   IOTutorialChairWrapper>();
  engine::Register<TutorialCharacter, TutorialCharacterPalette, TutorialAnimationPalette,
                   TutorialSceneSelectionItem>();
}

}  // namespace zorpa
