/*
 * Keeps a list of stops, read from YAML or built from waypoints, and sends the runner along it one
 * frame at a time. `Follow` first finds its place again if the player is lost, then skips stops
 * already reached, then waits for the right size, and only then runs. `_index` is the stop being
 * headed for, and the list must hold at least one before `Follow` is called.
 */
#include "tools/playtest/autoplay/Route.h"

#include <algorithm>
#include <limits>

#include "game/Scripts/Logic/AI/Waypoint/AIWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "platform/assets/Yaml.h"
#include "platform/motor/Motor.h"
#include "platform/scene/World.h"

namespace Playtest {

using namespace Platform;
using Waypoints = std::vector<Ref<Game::AIWaypoint>>;

namespace {

constexpr float kTeleportDistance = 3.f;  ///< No frame of running or falling is this long.
constexpr float kLostBelow = 2.2f;
constexpr size_t kStopsLookedAhead = 4;

Vector3 ReadPoint(const Data& data) {
    if (data.AsList().size() != 3) {
        data.FailExpecting("[x, y, z]");
    }
    return {data.items[0].AsFloat(), data.items[1].AsFloat(), data.items[2].AsFloat()};
}

Ref<Transform> FindAnchor(const Data& data) {
    const std::string& path = data.AsText();
    const size_t slash = path.find('/');
    // "Lift/Plate" looks up Lift in the world, then Plate beneath it; without a slash, `substr`
    // takes the whole text.
    Ref<SceneObject> object = World::FindNamed(path.substr(0, slash));
    if (object && slash != std::string::npos) {
        object = object->FindChild(path.substr(slash + 1));
    }
    if (!object) {
        data.FailExpecting("the name of an object in the scene");
    }
    return object->transform();
}

/// The shortest of the ways that go on from `way` without coming back to it; empty when there is none.
Waypoints ShortestWayOn(Waypoints way, float length, float& shortest) {
    const Game::AIWaypoint& last = *way.back();
    // No step has negative length, so a way already as long as the best can't win. `shortest` is
    // shared by all branches: once a way of 12 is found, another is dropped on reaching 12.
    if (length >= shortest) {
        return {};
    }
    if (last.next().empty()) {
        shortest = length;
        return way;
    }
    Waypoints best;
    for (const Ref<Game::AIWaypoint>& next : last.next()) {
        if (std::ranges::find(way, next) == way.end()) {
            way.push_back(next);
            const float step = Distance(last.transform()->position(), next->transform()->position());
            if (Waypoints found = ShortestWayOn(way, length + step, shortest); !found.empty()) {
                best = std::move(found);
            }
            way.pop_back();
        }
    }
    return best;
}

}  // namespace

Route Route::Load(const std::string& name) {
    Route route;
    const Data stops = ReadYamlFile(ROUTES_FOLDER "/" + name + ".yaml");
    for (const Data& entry : stops.AsList()) {
        Stop& stop = route._stops.emplace_back();
        if (entry.isList()) {
            stop.goal.offset = ReadPoint(entry);
            continue;
        }
        for (const Data& value : entry.AsMap()) {
            if (value.key == "at") {
                stop.goal.offset = ReadPoint(value);
            } else if (value.key == "on") {
                stop.goal.anchor = FindAnchor(value);
            } else if (value.key == "reach") {
                stop.goal.reach = value.AsFloat();
            } else if (value.key == "size") {
                stop.size = value.AsFloat();
            } else {
                value.Fail(value.key + " is not one of at, on, reach, size");
            }
        }
    }
    return route;
}

void Route::AddWaypoints(Ref<Game::AIWaypoint> first) {
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<Game::AIWaypoint>& waypoint : ShortestWayOn({first}, 0.f, shortest)) {
        Add({.anchor = waypoint->transform()});
    }
}

bool Route::Follow(Runner& runner, Hands& hands) {
    const Motor& motor = *PlayerCharacter().motor();
    const Vector3 position = motor.transientPosition();
    // Also true on the first call, so a route starts from the nearest stop, not necessarily the
    // first.
    if (IsLost(position, runner.sight())) {
        _index = NearestStop(position, runner.sight());
        runner.Forget();
    }
    _lastPosition = position;
    // The last stop is left out, since arriving there is for `RunTo` to report. The limit moves
    // with `_index`: in a long list, starting from 2, finding stop 4 reached makes it 5 and lets
    // the search go on to 8.
    for (size_t ahead = _index; ahead < std::min(_index + kStopsLookedAhead, _stops.size() - 1); ++ahead) {
        const Goal& passed = _stops[ahead].goal;
        if (motor.grounding().isStable && IsOnGoal(position, passed.point(runner.sight()), passed.reach)) {
            _index = ahead + 1;
        }
    }
    if (!TakeSize(hands)) {
        runner.Stay();
        return false;
    }
    const bool isThere = runner.RunTo(goal());
    const bool isLast = _index + 1 == _stops.size();
    // On the last stop the index stays put, so `goal()` remains valid.
    _index += isThere && !isLast;
    return isThere && isLast;
}

bool Route::IsLost(const Vector3& position, const Sight& sight) const {
    if (!_lastPosition || Distance(position, *_lastPosition) > kTeleportDistance) {
        return true;
    }
    const Motor& motor = *PlayerCharacter().motor();
    // The lower end of this leg counts, so a way down isn't taken for a fall: between heights 5
    // and 1, lost means standing below -1.2.
    const float lowest = std::fmin(goal().point(sight).y, _stops[_index - (_index > 0)].goal.point(sight).y);
    return motor.grounding().isStable && motor.up().y > 0.999f && position.y < lowest - kLostBelow;
}

size_t Route::NearestStop(const Vector3& position, const Sight& sight) const {
    const auto effort = [&](const Stop& stop) {
        // A climb of over 1.5 weighs ten times as much as other height: a stop 1 away and 2 up
        // costs 41, while one 10 away on the level costs 10 and wins.
        const Vector3 way = stop.goal.point(sight) - position;
        return Length(Level(way)) + std::abs(way.y) * (way.y > 1.5f ? 20.f : 2.f);
    };
    return static_cast<size_t>(std::ranges::min_element(_stops, {}, effort) - _stops.begin());
}

bool Route::TakeSize(Hands& hands) const {
    // A size holds until a later stop names another: with 1.5 on stop 0 and none on 1 or 2, stop 2
    // still needs 1.5.
    for (size_t index = _index + 1; index-- > 0;) {
        if (const float size = _stops[index].size; size > 0.f) {
            const bool hasIt = std::abs(PlayerCharacter().scale()->scaleCurrent() - size) < 0.03f;
            if (!hasIt) {
                // A slider that already stands there, after a refusal, has to be moved before it asks again.
                hands.ChooseSize(size + hands.random().Range(-0.02f, 0.02f));
            }
            return hasIt;
        }
    }
    return true;
}

}  // namespace Playtest
