#pragma once

#include "platform/core/Callback.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Game {

class TheFloorIsLava_LevelConfig;

/// One card of the selector. It shows a level and, once armed, starts it.
class TheFloorIsLava_LevelSelection_Item : public Wendle::UIButtonBase {
public:
    using StartCallback = Platform::Callback<Platform::Ref<TheFloorIsLava_LevelConfig>>;

    static void Describe(Platform::Fields<TheFloorIsLava_LevelSelection_Item>& fields);

    Platform::Ref<TheFloorIsLava_LevelConfig> config() const { return _config; }

    void Construct(Platform::Ref<TheFloorIsLava_LevelConfig> config);

    /// Arms the card. With `isAds`, its level costs a rewarded ad.
    void ConstructStart(StartCallback onStart, bool isAds);

    void Button_OnClick() override;
    void StartLevel();

private:
    void OnStart() override;
    void OnReward(bool isSuccess);

    Platform::Ref<Platform::Image> _imgThumbnail;
    Platform::Ref<Platform::SceneObject> _objAds;
    Platform::Ref<Platform::SceneObject> _objCompleted;
    Platform::Ref<Platform::Label> _txtTitle;
    Platform::Ref<TheFloorIsLava_LevelConfig> _config;
    StartCallback _onStart;
    bool _isRewardPending = false;
};

}  // namespace Game
