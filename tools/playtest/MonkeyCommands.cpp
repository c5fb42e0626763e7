// A player with no idea what it is doing, and the way home afterwards.

#include <set>

#include "game/Scripts/Data/GameConstants.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Fingers.h"

namespace Playtest {
namespace {

using namespace Platform;

constexpr int kFingerCount = 3;
constexpr int kFirstFinger = 3000;
constexpr const char* kKeys[] = {"W", "W", "W", "A", "S", "D", "Space", "Space", "F", "E", "Q", "R", "Escape"};
const Vector2Int kScreenSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}, {320, 200}};

bool IsReachable(const Vector2& pixel, Ref<Button> button = {}) {
    const UiHit hit = Ui::HitTest(pixel);
    const Ref<Button> reached = hit.target ? hit.target->GetComponentInParent<Button>() : nullptr;
    return hit.isInteractable && reached && (!button || reached == button);
}

/// The middle of one of the buttons that a finger can press now.
std::optional<Vector2> AnyButton(RandomGenerator& random) {
    std::vector<Vector2> pixels;
    for (const Ref<Button>& button : World::FindAll<Button>()) {
        if (const Vector2 pixel = button->GetComponent<UiRect>()->pixelBounds().center(); IsReachable(pixel, button)) {
            pixels.push_back(pixel);
        }
    }
    return pixels.empty() ? std::nullopt : std::optional(pixels[random.Next(static_cast<int>(pixels.size()))]);
}

class Monkey {
public:
    explicit Monkey(Playthrough& game) : _game(game), _random(game.random()) {}

    ~Monkey() {
        Input::ReleaseAll();
        Screen::SetSize(_screenSize);
    }

    void PlayOneFrame() {
        if (OnceIn(0.15)) {
            const Vector2 anywhere = Vector2{Screen::size()} * Vector2{_random.Value(), _random.Value()};
            const auto phase = _random.Next(3) > 0 ? Touch::Phase::Move : static_cast<Touch::Phase>(_random.Next(4));
            Input::PushTouch(kFirstFinger + _random.Next(kFingerCount), phase, anywhere);
        }
        if (OnceIn(0.2)) {
            Input::PushKey(kKeys[_random.Next(std::size(kKeys))], _random.Next(2) == 0);
        }
        if (OnceIn(150.)) {
            Input::PushKey("F1", true);
            Input::PushKey("F1", false);
        }
        if (OnceIn(30.)) {
            Screen::SetSize(kScreenSizes[_random.Next(std::size(kScreenSizes))]);
        }
        if (OnceIn(25.)) {
            Interrupt();
        }
        if (OnceIn(3.)) {
            TapButtons();
        }
        _game.RunFrame();
    }

private:
    bool OnceIn(double seconds) { return _random.Value() < _game.frameSeconds() / seconds; }

    void Interrupt() {
        _game.engine().SetFocused(false);
        if (_random.Next(2) == 0) {
            _game.engine().SetPaused(true);
            _game.engine().SetPaused(false);
        }
        _game.engine().SetFocused(true);
    }

    /// Often several in a row, faster than screens can open and close.
    void TapButtons() {
        do {
            if (const std::optional<Vector2> pixel = AnyButton(_random)) {
                Tap(_game, *pixel);
            }
        } while (_random.Next(3) == 0);
    }

    Playthrough& _game;
    RandomGenerator& _random;
    const Vector2Int _screenSize = Screen::size();
};

const Command kMonkey("monkey", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    Monkey monkey(game);
    std::set<std::string> visited;
    for (double played = 0., seconds = arguments.Number(0); played < seconds; played += game.frameSeconds()) {
        monkey.PlayOneFrame();
        visited.insert(World::activeScene().name);
    }
    Data scenes = Data::List();
    for (const std::string& scene : visited) {
        scenes.items.push_back(Data::Text(scene));
    }
    reply.Set("scenes", std::move(scenes));
});

/// Gets to the home screen, with nothing over it, by pressing buttons.
const Command kHome("home", [](Playthrough& game, const Arguments& arguments, Data&) {
    constexpr double kSecondsBetweenTaps = 0.5;
    const auto reachable = [](const char* label) {
        const std::optional<Vector2> pixel = Locate(label);
        return pixel && IsReachable(*pixel) ? pixel : std::nullopt;
    };
    const auto isHome = [&] {
        const std::optional<Vector2> skins = Locate("Skins");
        const Ref<Graphic> target = skins ? Ui::HitTest(*skins).target : nullptr;
        return World::activeScene().buildIndex == Game::GameConstants::sceneHome && target &&
               !target->sceneObject()->isKeptAcrossScenes();
    };
    for (double waited = 0.; !isHome(); waited += kSecondsBetweenTaps) {
        if (waited > arguments.Number(0, 60.f)) {
            throw std::runtime_error("there is no way home from " + World::activeScene().name);
        }
        std::optional<Vector2> pixel;
        for (const char* label : {"Close", "Home", "CloseButton", "SettingsButton"}) {
            pixel = pixel ? pixel : reachable(label);
        }
        if (!pixel || game.random().Next(5) == 0) {
            pixel = AnyButton(game.random());
        }
        if (pixel) {
            Tap(game, *pixel);
        }
        game.RunSeconds(kSecondsBetweenTaps);
    }
});

}  // namespace
}  // namespace Playtest
