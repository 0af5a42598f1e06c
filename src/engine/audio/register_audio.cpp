/*
 * Registers the sound and video assets and the components that play them.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio.h"
#include "engine/audio/video_player.h"
#include "engine/scene/schema.h"

namespace engine {

void RegisterAudioClasses() { Register<AudioClip, AudioSource, VideoClip, VideoPlayer>(); }

}  // namespace engine
