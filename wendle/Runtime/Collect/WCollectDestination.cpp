/*
 * Tracks which enabled destination receives each config, and counts items in as they arrive.
 * Enabling pushes a destination onto its config's stack and disabling removes it, so the one
 * enabled before it takes over again. Effects announce their items with `ReturnBegin`, and each
 * landing item calls `Return`.
 */
#include "wendle/Runtime/Collect/WCollectDestination.h"

#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Collect/WCollectConfig.h"

namespace Wendle {

using namespace Platform;

namespace {

const Registration<WCollectDestination> kRegistration;

using Stack = std::vector<Ref<WCollectDestination>>;

// Looking up a config that has no stack yet creates an empty one, so callers need no check.
Stack& StackFor(Ref<WCollectConfig> config) {
    auto& destinationDict = RunState<std::map<const WCollectConfig*, Stack>>::Get();
    return destinationDict[config.get()];
}

}  // namespace

void WCollectDestination::Describe(Fields<WCollectDestination>& fields) {
    fields.Add("_target", &WCollectDestination::_target);
    fields.Add("_config", &WCollectDestination::_config);
}

void WCollectDestination::ReturnBegin(int valueCount, int spawnCount) {
    // Added, not assigned, because effects can overlap: 3 more items while 5 are expected make 8.
    _returnExpect += spawnCount;
    eventReturnBegin.Raise(valueCount);
}

void WCollectDestination::Return() {
    ++_returnCount;
    // Worked out before the reset below, which would leave 0/0. The second of 5 items gives 0.4,
    // the fifth gives 1.
    const float arrived = static_cast<float>(_returnCount) / static_cast<float>(_returnExpect);
    if (_returnCount == _returnExpect) {
        _returnCount = _returnExpect = 0;
    }
    // Raised after the reset, so a handler that begins another effect starts from cleared
    // counters.
    eventReturn.Raise(arrived);
}

void WCollectDestination::OnEnable() {
    WCollectDestinationHelper::Push(*this);
}

void WCollectDestination::OnDisable() {
    WCollectDestinationHelper::Pop(*this);
}

void WCollectDestinationHelper::Push(WCollectDestination& destination) {
    StackFor(destination.config()).push_back(&destination);
}

void WCollectDestinationHelper::Pop(WCollectDestination& destination) {
    // The stack is found through the current config, so that must be the same as when the
    // destination was pushed.
    std::erase(StackFor(destination.config()), &destination);
}

Ref<WCollectDestination> WCollectDestinationHelper::Get(Ref<WCollectConfig> config) {
    const Stack& stack = StackFor(config);
    return stack.empty() ? nullptr : stack.back();
}

}  // namespace Wendle
