#include "wendle/Runtime/Views/ViewHelper.h"

#include "platform/flow/Wait.h"
#include "wendle/Runtime/Views/ViewContainer.h"

namespace Wendle {

using namespace Platform;

Flow<Ref<View>> ViewHelper::PushAsync(AssetRef asset) {
    return ViewContainer::instance()->PushAsync(std::move(asset));
}

Flow<Ref<View>> ViewHelper::PushWhenFreeAsync(Ref<const Object> owner, AssetRef asset) {
    co_await OwnedBy(*owner);
    while (ViewContainer::instance()->isTransiting()) {
        co_await NextFrame();
    }
    co_return co_await PushAsync(asset);
}

}  // namespace Wendle
