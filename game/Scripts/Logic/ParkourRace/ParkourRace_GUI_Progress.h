#pragma once

#include <vector>

#include "platform/assets/Template.h"
#include "platform/flow/Flow.h"

namespace Platform {
class Image;
class UiRect;
}  // namespace Platform

namespace Game {

class ParkourRace_Character;

/// One racer's face on the bar. Its rectangle is anchored to the left end of the track.
class ParkourRace_GUI_Progress_Item : public Platform::Component {
public:
    static void Describe(Platform::Fields<ParkourRace_GUI_Progress_Item>& fields);

    void Construct(Platform::Ref<ParkourRace_Character> character);

    Platform::Ref<ParkourRace_Character> character() const { return _character; }
    Platform::Ref<Platform::UiRect> uiRect() const { return _uiRect; }

private:
    void OnWake() override;

    Platform::Ref<Platform::Image> _imgAvatar;
    Platform::Ref<Platform::SceneObject>
        _objPlayerMark;  ///< Shown only for the player, who may wear the same skin as an opponent.
    Platform::Ref<ParkourRace_Character> _character;
    Platform::Ref<Platform::UiRect> _uiRect;
};

/// The bar that shows where each racer is between the start and the finish, as the crow flies.
class ParkourRace_GUI_Progress : public Platform::Component {
public:
    static void Describe(Platform::Fields<ParkourRace_GUI_Progress>& fields);

    void Add(Platform::Ref<ParkourRace_Character> racer);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void StaticBus_ParkourRace_Gameplay_Start() { UpdateProgressTask().Forget(); }
    Platform::Flow<> UpdateProgressTask();

    Platform::Ref<Platform::UiRect> _root;  ///< The track.
    Platform::Ref<Platform::Template> _itemTemplate;
    float _width = 0.f;
    std::vector<Platform::Ref<ParkourRace_GUI_Progress_Item>> _items;
};

}  // namespace Game
