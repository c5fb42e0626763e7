#pragma once

#include <vector>

#include "platform/assets/AssetRef.h"
#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Wendle {

class View;

/// The stack of open screens, which are its children. It outlasts scenes, and closes every screen when one changes.
class ViewContainer : public SingletonComponent<ViewContainer> {
public:
    static void Describe(Platform::Fields<ViewContainer>& fields);

    /// Gives the view once its opening has begun, or nothing, at once, while another push is loading.
    Platform::Flow<Platform::Ref<View>> PushAsync(Platform::AssetRef asset);

    /// True while a push is loading.
    bool isTransiting() const { return _isTransiting; }

    Platform::Ref<View> GetTopView() const;
    void PopTopView();
    void RevealTopView();
    void BlockTopView();

private:
    void OnEnable() override;
    void OnDisable() override;
    void View_OnCloseStart(View& view);
    void CloseAll();

    std::vector<Platform::Ref<View>> _views;  ///< The last is on top.
    bool _isTransiting = false;
};

}  // namespace Wendle
