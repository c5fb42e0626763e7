/*
 * Defines the steps that each put one thing on an item's tween sequence. An action step builds its
 * tween in GetTween and schedules it with the timing it inherits, while the audio and interval
 * steps add a call or a wait to the sequence directly. Moves share StartOf and EndOf, which answer
 * in the parent's frame for a spawn journey and in the world for a return, so each GetTween has to
 * pick the tween of the matching frame. The steps are const, so what changes is the item and its
 * sequence.
 */
#include "wendle/Runtime/Collect/WCollectStep.h"

#include <fmt/core.h>

#include "platform/core/TypeName.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioConfig.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Collect/WCollectDestination.h"
#include "wendle/Runtime/Collect/WCollectItem.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"

namespace Wendle {

using namespace Platform;

const Registration<WCollectStepActionMoveStraight, WCollectStepActionMovePath, WCollectStepActionScale,
                   WCollectStepAudio, WCollectStepInterval>
    kRegistration;

void WCollectStepAction::Describe(Fields<WCollectStepAction>& fields) {
    DescribeTiming(fields);
}

// Uses the dynamic type, so a subclass that has no name of its own shows its class name.
std::string WCollectStepAction::displayName() const {
    return ShortName(typeid(*this));
}

void WCollectStepAction::Apply(WCollectItem& item) const {
    Schedule(GetTween(item), item.sequence());
}

void WCollectStepActionMove::Describe(Fields<WCollectStepActionMove>& fields) {
    fields.Base<WCollectStepAction>();
    fields.Add("_journey", &WCollectStepActionMove::_journey);
    fields.Add("_startAtCenter", &WCollectStepActionMove::_startAtCenter);
    fields.Add("_startOffset", &WCollectStepActionMove::_startOffset);
}

// The local position is where the item was put, and the offset is turned from pixels into units
// before it is added: at x = 10, an offset of 50 with 0.01 units per pixel starts at 10.5.
Vector3 WCollectStepActionMove::StartOf(WCollectItem& item) const {
    if (_journey == Journey::Return) {
        return item.transform()->position();
    }
    if (_startAtCenter) {
        return {};
    }
    return item.transform()->localPosition() + _startOffset * ExtensionsUiRect::GetUnitPerPixel(*item.uiRect());
}

// A spawn ends where the item stands when the tween is built, so the item must not have been moved
// from its place before that.
Vector3 WCollectStepActionMove::EndOf(const WCollectItem& item) const {
    return _journey == Journey::Spawn ? item.transform()->localPosition() : item.destination()->position();
}

std::string WCollectStepActionMoveStraight::displayName() const {
    return fmt::format("Move Straight ({0})", NameOf(_journey));
}

Tween WCollectStepActionMoveStraight::GetTween(WCollectItem& item) const {
    // The world-space tween is given no start, unlike the local one below, which has to set out
    // from somewhere other than the item's present place.
    if (_journey == Journey::Return) {
        return Tweens::Move(item.transform(), EndOf(item), _duration);
    }
    return Tweens::MoveLocal(item.transform(), EndOf(item), _duration).StartingAt(StartOf(item));
}

void WCollectStepActionMovePath::Describe(Fields<WCollectStepActionMovePath>& fields) {
    fields.Base<WCollectStepActionMove>();
    fields.Add("_pathType", &WCollectStepActionMovePath::_pathType);
    fields.Add("_points", &WCollectStepActionMovePath::_points);
}

Tween WCollectStepActionMovePath::GetTween(WCollectItem& item) const {
    const Vector3 start = StartOf(item);
    const Vector3 end = EndOf(item);
    const bool isBezier = _pathType == PathType::CubicBezier;
    // A cubic Bezier path lists its end first and then the two control points, with the start left
    // out. Other paths run from the start through the points to the end.
    std::vector<Vector3> path{isBezier ? end : start};
    for (const Vector3& fractions : _points) {
        // Each axis is scaled separately: from (0, 0, 0) to (100, 200, 0), the fractions (0.5, 1,
        // 0) give (50, 200, 0). Fractions below 0 or above 1 lie beyond the ends.
        path.push_back(start + (end - start) * fractions);
    }
    if (!isBezier) {
        path.push_back(end);
    }
    if (_journey == Journey::Return) {
        return Tweens::FollowPath(item.transform(), path, _duration, _pathType);
    }
    return Tweens::FollowLocalPath(item.transform(), path, _duration, _pathType).StartingAt(start);
}

void WCollectStepActionScale::Describe(Fields<WCollectStepActionScale>& fields) {
    fields.Base<WCollectStepAction>();
    fields.Add("_value", &WCollectStepActionScale::_value);
}

Tween WCollectStepActionScale::GetTween(WCollectItem& item) const {
    return Tweens::Scale(item.transform(), _value, _duration);
}

void WCollectStepAudio::Describe(Fields<WCollectStepAudio>& fields) {
    fields.Add("_isInserted", &WCollectStepAudio::_isInserted);
    fields.Add("_insertTime", &WCollectStepAudio::_insertTime);
    fields.Add("_audio", &WCollectStepAudio::_audio);
}

void WCollectStepAudio::Apply(WCollectItem& item) const {
    // Captures the step and not the item, so the audio field is read when the call fires.
    const Callback<> play{this, [this] { AudioManager::Play(_audio, false); }};
    if (_isInserted) {
        item.sequence().InsertCall(_insertTime, play);
    } else {
        item.sequence().AppendCall(play);
    }
}

void WCollectStepInterval::Describe(Fields<WCollectStepInterval>& fields) {
    fields.Add("_duration", &WCollectStepInterval::_duration);
}

void WCollectStepInterval::Apply(WCollectItem& item) const {
    item.sequence().AppendWait(_duration);
}

}  // namespace Wendle
