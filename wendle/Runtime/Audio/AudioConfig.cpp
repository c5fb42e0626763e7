/*
 * Registers the sound asset and exposes its clip, volume group, 3D settings and volume scale as
 * named fields, which the audio player reads when it starts a sound.
 */
#include "wendle/Runtime/Audio/AudioConfig.h"

#include "platform/audio/AudioClip.h"
#include "platform/fields/Fields.h"

namespace Wendle {

const Platform::Registration<AudioConfig> kRegistration;

void AudioConfig::Describe(Platform::Fields<AudioConfig>& fields) {
    fields.Add("_clip", &AudioConfig::_clip);
    fields.Add("_type", &AudioConfig::_type);
    fields.Add("_is3D", &AudioConfig::_is3D);
    fields.Add("_distance", &AudioConfig::_distance);
    fields.Add("_volumeScale", &AudioConfig::_volumeScale);
}

}  // namespace Wendle
