// Commands that come back to the home screen.

#include <malloc.h>

#include "game/Scripts/Data/GameConstants.h"
#include "platform/audio/Audio.h"
#include "platform/flow/FlowState.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Fingers.h"
#include "wendle/Runtime/Audio/AudioScript.h"

namespace Playtest {
namespace {

using namespace Platform;

// Also the step by which the patience of GoHome is counted.
constexpr double kSecondsBetweenTaps = 0.5;
constexpr double kSecondsToSettle = 5.;
constexpr int kTripsToWarmUp = 4;
constexpr int64_t kKilobytesOfSlack = 256;  ///< The log's recent lines and lists' spare room come and go.

// The Skins control must be found, and the graphic hit at its centre must not belong to an object
// that is kept across scenes. Such an object would be an overlay lying over the home screen.
bool IsAtHomeWithNothingOverIt() {
    const std::optional<Vector2> skins = Locate("Skins");
    const Ref<Graphic> target = skins ? Ui::HitTest(*skins).target : nullptr;
    return World::activeScene().buildIndex == Game::GameConstants::sceneHome && target &&
           !target->sceneObject()->isKeptAcrossScenes();
}

Ref<Button> ButtonThatLeadsHome() {
    const std::vector<Ref<Button>> buttons = ReachableButtons();
    // The order is a priority: the outer loop runs over the names, so any reachable "Close" is
    // taken before a "Home", wherever the buttons stand in the list. A name matches either the
    // object or its label.
    for (const char* wanted : {"Close", "CloseDebugMenu", "Home", "CloseButton", "SettingsButton"}) {
        for (const Ref<Button>& button : buttons) {
            const Ref<Label> label = button->GetComponentInChildren<Label>();
            if (button->name() == wanted || (label && label->text() == wanted)) {
                return button;
            }
        }
    }
    return {};
}

void GoHome(Playthrough& game, double seconds) {
    // Home is checked first, so being there already costs no frame. Only the pauses count as
    // waiting, not the frames of the taps: with 60 seconds, 121 tries are made before it throws.
    for (double waited = 0.; !IsAtHomeWithNothingOverIt(); waited += kSecondsBetweenTaps) {
        if (waited > seconds) {
            throw std::runtime_error("there is no way home from " + World::activeScene().name);
        }
        if (const Ref<Button> leading = ButtonThatLeadsHome()) {
            Tap(game, CentreOf(*leading));
        } else {
            // With no known way out, a random button may still lead on to a screen that has one.
            TapAnyButton(game);
        }
        game.RunSeconds(kSecondsBetweenTaps);
    }
}

/// What is alive, but for the pool of sound players, which is as large as the loudest moment so far.
Data TakeCensus() {
    const auto players = std::ssize(World::FindAll<Wendle::AudioScript>(Search::All));
    // The keys matter to the trips command, which compares two censuses key by key. The kilobytes
    // are what malloc has handed out and not got back, from glibc's own statistics.
    return Data::Map()
        .Set("objects", Data::Integer(World::objectCount() - players))
        .Set("tweens", Data::Integer(TweenRunner::liveCount()))
        .Set("flows", Data::Integer(Flows::count()))
        .Set("sounds", Data::Integer(Audio::playingCount()))
        .Set("kilobytes", Data::Integer(static_cast<int64_t>(mallinfo2().uordblks / 1024)));
}

void MakeTrips(Playthrough& game, const std::string& title, int count) {
    for (int trip = 0; trip < count; ++trip) {
        GoHome(game, 60.);
        // The tile is looked up anew on every trip, since the home screen has been left in
        // between.
        const std::optional<Vector2> tile = Locate(title);
        if (!tile) {
            throw std::invalid_argument("no tile has that title");
        }
        Tap(game, *tile);
        game.RunSeconds(kSecondsToSettle);
        // Still being at home after settling means that the tap opened nothing, and such trips
        // would prove nothing about leaks.
        if (World::activeScene().buildIndex == Game::GameConstants::sceneHome) {
            throw std::runtime_error("the mode did not open");
        }
    }
    // Ends at home and settled, so that both censuses are taken in the same situation.
    GoHome(game, 60.);
    game.RunSeconds(kSecondsToSettle);
}

const Command kHome("home", [](Playthrough& game, const Arguments& arguments, Data&) {
    GoHome(game, arguments.Number(0, 60.f));
});

// Looks for leaks by counting what is alive before and after a number of trips into a mode and
// back.
const Command kTrips("trips", [](Playthrough& game, const Arguments& arguments, Data& reply) {
    // Physics sets half a megabyte aside when the first loose body falls, which could otherwise be on any trip.
    const Ref<SceneObject> pebble = SceneObject::Create("Pebble");
    pebble->AddComponent<SphereCollider>();
    pebble->AddComponent<Body>();
    // What is loaded once and then kept should be there before the first census, or it would look
    // like growth.
    MakeTrips(game, arguments.Text(0), kTripsToWarmUp);
    const Data before = TakeCensus();
    MakeTrips(game, arguments.Text(0), static_cast<int>(arguments.Number(1)));
    const Data after = TakeCensus();
    // Set before the comparison, so that a failing reply still shows both censuses.
    reply.Set("before", before).Set("after", after);
    for (const Data& count : after.items) {
        // Only growth fails. From 50,000 kilobytes, 50,256 passes and 50,257 does not, while one
        // more object is already too many.
        if (count.AsInt64() > before.Find(count.key)->AsInt64() + (count.key == "kilobytes" ? kKilobytesOfSlack : 0)) {
            throw std::runtime_error("the " + count.key + " pile up");
        }
    }
});

}  // namespace
}  // namespace Playtest
