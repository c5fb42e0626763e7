#pragma once

#include "platform/assets/AssetRef.h"
#include "wendle/Runtime/Views/View.h"

namespace Wendle {

/// How code opens a screen.
class ViewHelper {
public:
    /// Gives the view once its opening has begun. Refused, with nothing, while another push is loading.
    static Platform::Flow<Platform::Ref<View>> PushAsync(Platform::AssetRef asset);

    /// For a screen that must come: waits until no other push is loading, so it always gives a view. It ends silently,
    /// and opens nothing, when `owner` is destroyed first.
    ///
    ///     const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _winView);
    static Platform::Flow<Platform::Ref<View>> PushWhenFreeAsync(Platform::Ref<const Platform::Object> owner,
                                                                 Platform::AssetRef asset);
};

}  // namespace Wendle
