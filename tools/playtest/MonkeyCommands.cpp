// A player with no idea what it is doing.

#include <set>

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Fingers.h"

namespace Playtest {
namespace {

using namespace Platform;

constexpr int kFingerCount = 3;
// Apart from the fingers that Tap and HoldStick use, so random touches do not disturb a tap under
// way.
constexpr int kFirstFinger = 3000;
// Repeats are weights: W comes up 3 times in 13, Escape once.
constexpr const char* kKeys[] = {"W", "W", "W", "A", "S", "D", "Space", "Space", "F", "E", "Q", "R", "Escape"};
const Vector2Int kScreenSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}, {320, 200}};

// Plays at random through touches, keys, resizing, interruptions and button taps, all drawn from
// the playthrough's own generator. One object lasts for one run of the command.
class Monkey {
public:
    explicit Monkey(Playthrough& game) : _game(game), _random(game.random()) {}

    // Also runs when a frame throws, so the next command does not inherit held fingers, held keys
    // or an odd screen size.
    ~Monkey() {
        Input::ReleaseAll();
        Screen::SetSize(_screenSize);
    }

    void PlayOneFrame() {
        if (OnceIn(0.15)) {
            const Vector2 anywhere = Vector2{Screen::size()} * Vector2{_random.Value(), _random.Value()};
            // Two times in three the finger moves; otherwise any of the first four phases comes
            // up, with no regard to whether that finger is down.
            const auto phase = _random.Next(3) > 0 ? Touch::Phase::Move : static_cast<Touch::Phase>(_random.Next(4));
            Input::PushTouch(kFirstFinger + _random.Next(kFingerCount), phase, anywhere);
        }
        if (OnceIn(0.2)) {
            // Down and up are equally likely and independent, so keys may be held for long or
            // released without a press.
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
    // Turns an average interval into a chance per frame: at 60 frames a second, once in 0.2
    // seconds is 1 in 12. Intervals shorter than a frame would come out as every frame.
    bool OnceIn(double seconds) { return _random.Value() < _game.frameSeconds() / seconds; }

    // No frame runs in between, so the game has to cope with leaving and coming back at once. Half
    // of the interruptions only take the focus.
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
        // Goes on with a chance of 1 in 3, which makes 1.5 rounds on average.
        do {
            TapAnyButton(_game);
        } while (_random.Next(3) == 0);
    }

    Playthrough& _game;
    RandomGenerator& _random;
    // Taken at construction, before the monkey can resize anything, for the destructor to restore.
    const Vector2Int _screenSize = Screen::size();
};

const Command kMonkey("monkey", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    Monkey monkey(game);
    std::set<std::string> visited;
    // Counts one frame per round. The frames that button taps run come on top, so the game plays
    // somewhat longer than asked.
    for (double played = 0., seconds = arguments.Number(0); played < seconds; played += game.frameSeconds()) {
        monkey.PlayOneFrame();
        // The set drops repeats and sorts the names, so the reply does not tell the order of the
        // visits.
        visited.insert(World::activeScene().name);
    }
    Data scenes = Data::List();
    for (const std::string& scene : visited) {
        scenes.items.push_back(Data::Text(scene));
    }
    reply.Set("scenes", std::move(scenes));
});

}  // namespace
}  // namespace Playtest
