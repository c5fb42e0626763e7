/*
 * Runs a collect effect from spawn to finish. The helper finds the destination and creates an
 * effect object beside it; a sequence then spawns the items as children of that object. Once
 * spawning is over, the effect watches its child count, and when no child is left it tells the
 * destination, calls the callback and destroys itself.
 */
#include "wendle/Runtime/Collect/WCollect.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Collect/WCollectConfig.h"
#include "wendle/Runtime/Collect/WCollectDestination.h"
#include "wendle/Runtime/Collect/WCollectItem.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"

namespace Wendle {

using namespace Platform;

const Registration<WCollect> kRegistration;

void WCollectHelper::Spawn(Ref<WCollectConfig> config, int count, const Vector3& position, Callback<> onComplete) {
    const Ref<WCollectDestination> destination = WCollectDestinationHelper::Get(config);
    if (!destination) {
        onComplete();
        return;
    }
    const Ref<SceneObject> effect = SceneObject::Create(config->name(), destination->transform()->parent());
    effect->AddComponent<UiRect>();
    // Set after parenting, as a world position, so the effect appears at the requested point
    // wherever the destination's parent is.
    effect->transform()->SetPosition(position);
    effect->AddComponent<WCollect>()->Construct(config, destination, count, std::move(onComplete));
}

void WCollect::Construct(Ref<WCollectConfig> config, Ref<WCollectDestination> destination, int count,
                         Callback<> onComplete) {
    _config = config;
    _destination = destination;
    _onComplete = std::move(onComplete);

    const int itemCount = config->GetSpawnCount(count);
    // There is one gap fewer than there are items: 6 items over 0.5 seconds are 0.1 apart. Fewer
    // than two items have no gap, and the check avoids dividing by zero.
    const float interval = itemCount < 2 ? 0.f : config->spawnDuration() / static_cast<float>(itemCount - 1);
    const Sequence spawning = Tweens::NewSequence(this);
    for (int index = 0; index < itemCount; ++index) {
        spawning.AppendCall({this, [this, index] { SpawnItem(index); }}).AppendWait(interval);
    }
    _tween.Kill();
    _tween = spawning.OnComplete({this, &WCollect::StartEmptyCheck});
    // The destination divides by the expected number as items arrive, so it has to be told before
    // the first one lands.
    destination->ReturnBegin(count, itemCount);
}

void WCollect::SpawnItem(int index) {
    const Ref<WCollectItem> item = Instantiate<WCollectItem>(_config->spawnTemplate(), transform());
    // Positions are reused in a loop: with 10 of them, index 12 takes the one at index 2. The item
    // is placed before `Construct` applies its steps.
    item->transform()->SetLocalPosition(ExtensionsList::GetLoop(_config->spawnSamplePositions(), index));
    item->Construct(_config, _destination);
}

// Begins only after the last spawn, because a fast item could leave the effect empty between two
// spawns. The endless wait merely keeps updates coming, and the check runs on each of them.
void WCollect::StartEmptyCheck() {
    _tween = Tweens::NewSequence(this).AppendWait(1.f).Looped(Tween::kEndless).OnUpdate({this, &WCollect::EndIfEmpty});
}

void WCollect::EndIfEmpty() {
    if (transform()->childCount() > 0) {
        return;
    }
    // The destination may have gone while items were flying; the callback is still due.
    if (_destination) {
        _destination->ReturnEnd();
    }
    _onComplete();
    Destroy(sceneObject());
}

}  // namespace Wendle
