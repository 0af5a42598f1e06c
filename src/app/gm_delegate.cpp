/*
 * Gives content a single action, Play, which opens the selection screen through GameManager
 * without any config.
 */
#include "app/gm_delegate.h"

#include "app/game_manager.h"
#include "engine/scene/schema.h"

namespace zorpa {

void GM_Delegate::Describe(engine::Schema<GM_Delegate>& schema) {
  schema.Action("Play", &GM_Delegate::Play);
}

void GM_Delegate::Play() { GameManager::LoadScene("SelectionScreen"); }

}  // namespace zorpa
