/*
 * Turns each wish into touches pushed to `Input`: one finger holds the stick from frame to frame,
 * another drags the view, and each tap gets a finger of its own. Taps gather in `_taps` until
 * `EndFrame` lifts them, so it has to run after each frame, while the stick finger stays down
 * until `LetGo`.
 */
#include "tools/playtest/autoplay/Hands.h"

#include "game/Scripts/Logic/Camera/CameraManager.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Player/PlayerGUI.h"
#include "game/Scripts/Logic/Player/PlayerGUIScale.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/motor/Motor.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"
#include "tools/playtest/Fingers.h"

namespace Playtest {

using namespace Platform;
using Game::Player;

namespace {

constexpr int kStickFinger = 2000;
constexpr int kLookFinger = 2001;
// Has to stay the highest, as further taps in the same frame count up from it: 2002, 2003 and so
// on.
constexpr int kFirstTapFinger = 2002;

}  // namespace

Game::Character& PlayerCharacter() {
    return *Player::instance()->character();
}

bool IsPlayerInControl() {
    return Player::hasInstance() && PlayerCharacter().motor()->isActiveAndEnabled();
}

void Hands::Steer(const Vector3& direction) {
    _steering = ClampLength(direction, 1.f);
    const Vector3 up = PlayerCharacter().motor()->up();
    const Vector3 view = Player::instance()->cameraManager()->cameraTransform()->forward();
    // The stick is read relative to the camera, so the world direction is turned into the camera's
    // frame, flattened against the character's up. With the camera facing +x, steering (1, 0, 0)
    // becomes (0, 0, 1), fully forward.
    const Vector3 onScreen = Inverse(LookRotation(ProjectOnPlane(view, up), up)) * _steering;

    const Ref<Joystick> stick = Player::instance()->gui()->joystickMove();
    if (stick->deflection() == Vector2{}) {
        // The finger may have been lost to an ad or a screen.
        Input::PushTouch(kStickFinger, Touch::Phase::Up, stick->PixelFor({}));
        Input::PushTouch(kStickFinger, Touch::Phase::Down, stick->PixelFor({onScreen.x, onScreen.z}));
    } else {
        Input::PushTouch(kStickFinger, Touch::Phase::Move, stick->PixelFor({onScreen.x, onScreen.z}));
    }
}

void Hands::Jump() {
    Tap(Player::instance()->gui()->objAction());
}

void Hands::Look(const Vector2& pixels) {
    const Vector2 start = Vector2{Screen::size()} * Vector2{0.62f, 0.5f};
    Input::PushTouch(kLookFinger, Touch::Phase::Down, start);
    Input::PushTouch(kLookFinger, Touch::Phase::Move, start + pixels);
}

void Hands::ChooseSize(float scale) {
    Tap(Player::instance()->guiScale()->GetComponentInChildren<Slider>()->PixelFor(scale));
}

void Hands::Tap(const Vector2& pixel) {
    Input::PushTouch(kFirstTapFinger + static_cast<int>(_taps.size()), Touch::Phase::Down, pixel);
    _taps.push_back(pixel);
}

void Hands::Tap(Ref<SceneObject> control) {
    Tap(control->GetComponent<UiRect>()->pixelCenter());
}

bool Hands::TapLabel(const std::string& label) {
    const std::optional<Vector2> pixel = Locate(label);
    if (pixel) {
        Tap(*pixel);
    }
    return pixel.has_value();
}

void Hands::LetGo() {
    _steering = {};
    Input::PushTouch(kStickFinger, Touch::Phase::Cancel, {});
    EndFrame();
}

void Hands::EndFrame() {
    for (; !_taps.empty(); _taps.pop_back()) {
        // `Tap` took its number before the list grew, hence the - 1: two taps are lifted as 2003,
        // then 2002.
        Input::PushTouch(kFirstTapFinger + static_cast<int>(_taps.size()) - 1, Touch::Phase::Up, _taps.back());
    }
    // Ends a drag after one frame, so the next `Look` can put the finger down at its starting
    // point again.
    Input::PushTouch(kLookFinger, Touch::Phase::Cancel, {});
}

}  // namespace Playtest
