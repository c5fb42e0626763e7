/*
 * Shows one sample ad over the game until its countdown ends and the player closes it. `Open`
 * picks the format's next template, and the component then holds the clock, the sound and the keys
 * from waking until it is destroyed.
 */
#include "platform/services/offline/SampleAdScreen.h"

#include <map>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/RunState.h"
#include "platform/device/Input.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"

namespace Platform {

const Registration<SampleAdScreen> kRegistration;

namespace {

/// A format's ads are "Services/Sample<Format>", then the same with 2, 3 and so on after it, shown in turn.
std::string NextAd(AdFormat format) {
    struct Shown {
        std::map<AdFormat, int> counts;
    };
    const std::string first = "Services/Sample" + std::string(NameOf(format));
    int ads = 1;
    // Stops at the first gap: with 2 and 4 but no 3, only two ads take turns.
    while (Assets::Exists(first + std::to_string(ads + 1))) {
        ++ads;
    }
    // With three ads, turns 0, 1 and 2 give the plain name, then the names ending in 2 and 3, and
    // the fourth showing starts over.
    const int turn = RunState<Shown>::Get().counts[format]++ % ads;
    return turn == 0 ? first : first + std::to_string(turn + 1);
}

}  // namespace

void SampleAdScreen::Describe(Fields<SampleAdScreen>& fields) {
    fields.Add("_secondsLeft", &SampleAdScreen::_secondsLeft);
    fields.Add("_closeButton", &SampleAdScreen::_closeButton);
    fields.Add("_wait", &SampleAdScreen::_wait);
    fields.Add("_countdown", &SampleAdScreen::_countdown);
    fields.Method("Close", &SampleAdScreen::Close);
}

void SampleAdScreen::Open(AdFormat format, AdHandler<> onClosed) {
    const Ref<Template> layout = Assets::Load<Template>(NextAd(format));
    Instantiate<SampleAdScreen>(layout)->_onClosed = std::move(onClosed);
}

void SampleAdScreen::OnWake() {
    sceneObject()->KeepAcrossScenes();
    Clock::Hold();
    Audio::Mute();
    Input::ReleaseAll();
    Input::BlockKeys();
    ShowTimeLeft();
}

void SampleAdScreen::OnFrame() {
    // Unscaled, because scaled time stands still and the countdown would never end.
    _secondsLeft -= Clock::unscaledDeltaTime();
    ShowTimeLeft();
}

void SampleAdScreen::OnDestroy() {
    // Undone here and not in `Close`, so that it also happens when the screen is destroyed in
    // another way.
    Input::UnblockKeys();
    Audio::Unmute();
    Clock::Release();
}

void SampleAdScreen::ShowTimeLeft() {
    _closeButton->SetActive(_secondsLeft <= 0.f);
    _wait->SetActive(_secondsLeft > 0.f);
    // Rounded up, so 2.3 shows 3, and the last second shows 1 until the button appears.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

void SampleAdScreen::Close() {
    _onClosed();
    DestroyImmediate(sceneObject());
}

}  // namespace Platform
