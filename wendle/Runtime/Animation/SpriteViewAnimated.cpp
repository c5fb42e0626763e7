/*
 * Plays a list of sprites as a looping sequence of calls and waits. Waking finds the sprite view
 * and builds the sequence, enabling restarts it from the first frame, and disabling pauses it.
 */
#include "wendle/Runtime/Animation/SpriteViewAnimated.h"

#include <algorithm>

#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"

namespace Wendle {

using namespace Platform;

const Registration<SpriteViewAnimated> kRegistration;

void SpriteViewAnimated::Describe(Fields<SpriteViewAnimated>& fields) {
    fields.Add("_frames", &SpriteViewAnimated::_frames);
    fields.Add("_fps", &SpriteViewAnimated::_fps);
    fields.Add("_loopCount", &SpriteViewAnimated::_loopCount);
    fields.Add("_loopType", &SpriteViewAnimated::_loopType);
}

// Frame count and rate are read when the sequence is built, so later changes to them do not alter
// one that is still alive.
Sequence SpriteViewAnimated::sequence() {
    if (!_sequence.isAlive()) {
        _sequence = Tweens::NewSequence(this);
        for (int index = 0; index < std::ssize(_frames); ++index) {
            _sequence.AppendCall({this, [this, index] { SetFrame(index); }});
            // The wait follows its frame, so the last one is also held before the next pass. At 30
            // frames per second it is about 0.033 seconds; a rate of 0 or less counts as 1, which
            // avoids dividing by zero.
            _sequence.AppendWait(1.f / static_cast<float>(std::max(_fps, 1)));
        }
        _sequence.Looped(_loopCount, _loopType).Kept();
    }
    return _sequence;
}

void SpriteViewAnimated::SetFrame(int frameIndex) {
    _spriteView->SetSprite(_frames.at(frameIndex));
}

void SpriteViewAnimated::OnWake() {
    // Must be found before any frame is set, because `SetFrame` uses it unchecked.
    _spriteView = GetComponentInChildren<SpriteView>();
    sequence();
}

void SpriteViewAnimated::OnEnable() {
    sequence().Restart();
}

void SpriteViewAnimated::OnDisable() {
    _sequence.Pause();
}

}  // namespace Wendle
