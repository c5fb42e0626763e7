/*
 * Moves one avatar per racer along a track to show how far each has come. Racers are added while
 * the race is being built and their items wait at the left end. The gameplay start event launches
 * a task that then recomputes each position once a frame for as long as the level lives. Progress
 * is measured from the racer's distances to the two end pads, not from the checkpoints passed.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI_Progress.h"

#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Factory/CharacterSkinConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

const Registration<ParkourRace_GUI_Progress, ParkourRace_GUI_Progress_Item> kRegistration;

// The share of the distance to the start in the sum of both distances: 30 from the start and 90
// from the finish give 30 / 120 = 0.25. Moving back lowers it.
float ProgressOf(const ParkourRace_Character& racer, const ParkourRace_Level& level) {
    // A racer's checkpoint never falls back, so once the finish is reached the result stays at 1
    // wherever the racer goes next.
    if (racer.checkpoint() == level.finish()) {
        return 1.f;
    }
    const Vector3 position = racer.transform()->position();
    const float behind = Distance(position, level.start()->transform()->position());
    const float ahead = Distance(position, level.finish()->transform()->position());
    return Clamp01(behind / (behind + ahead));
}

}  // namespace

void ParkourRace_GUI_Progress_Item::Describe(Fields<ParkourRace_GUI_Progress_Item>& fields) {
    fields.Add("_imgAvatar", &ParkourRace_GUI_Progress_Item::_imgAvatar);
    fields.Add("_objPlayerMark", &ParkourRace_GUI_Progress_Item::_objPlayerMark);
}

void ParkourRace_GUI_Progress_Item::Construct(Ref<ParkourRace_Character> character) {
    _character = character;
    // Goes through the racer to its `Character`, so the racer must already have woken.
    _imgAvatar->SetSprite(character->character()->rendererComp()->skinConfig()->avatar());
    _objPlayerMark->SetActive(character->character()->isPlayer());
}

void ParkourRace_GUI_Progress_Item::OnWake() {
    // Fetched on waking because `Add` uses the rectangle right after creating the item.
    _uiRect = GetComponent<UiRect>();
}

void ParkourRace_GUI_Progress::Describe(Fields<ParkourRace_GUI_Progress>& fields) {
    fields.Add("_root", &ParkourRace_GUI_Progress::_root);
    fields.Add("_itemTemplate", &ParkourRace_GUI_Progress::_itemTemplate);
}

void ParkourRace_GUI_Progress::Add(Ref<ParkourRace_Character> racer) {
    const auto item = Instantiate<ParkourRace_GUI_Progress_Item>(_itemTemplate, _root->transform());
    item->Construct(racer);
    // Sets the item at the left end, where it stays until the gameplay starts.
    item->uiRect()->SetAnchoredPosition({});
    _items.push_back(item);
}

void ParkourRace_GUI_Progress::OnWake() {
    StaticBus<Event_ParkourRace_Gameplay_Start>::Subscribe(
        this, &ParkourRace_GUI_Progress::StaticBus_ParkourRace_Gameplay_Start);
}

void ParkourRace_GUI_Progress::OnStart() {
    // Measured once, so the track is expected to keep this width during the race.
    _width = _root->width();
}

void ParkourRace_GUI_Progress::OnDestroy() {
    StaticBus<Event_ParkourRace_Gameplay_Start>::Unsubscribe(
        this, &ParkourRace_GUI_Progress::StaticBus_ParkourRace_Gameplay_Start);
}

// Holds its own reference to the level, so it keeps following the one it began with even if the
// static slot is given another.
Flow<> ParkourRace_GUI_Progress::UpdateProgressTask() {
    // The screen outlasts its scene by the length of its close.
    for (const Ref<ParkourRace_Level> level = ParkourRace_Static::level(); level;) {
        for (const Ref<ParkourRace_GUI_Progress_Item>& item : _items) {
            // An item whose racer is gone is skipped and stays where it was.
            if (item->character()) {
                // On a track 400 wide, a progress of 0.25 puts the item at x = 100.
                ExtensionsUiRect::SetAnchoredPositionX(*item->uiRect(),
                                                       _width * ProgressOf(*item->character(), *level));
            }
        }
        co_await NextFrame();
    }
}

}  // namespace Game
