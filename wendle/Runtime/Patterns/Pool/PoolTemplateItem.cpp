/*
 * Subscribes to scene changes if its config keeps instances across them, and at each change hands
 * its object back to the global pool if it is still active.
 */
#include "wendle/Runtime/Patterns/Pool/PoolTemplateItem.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Components/AppEventHub.h"
#include "wendle/Runtime/Patterns/Pool/PoolTemplateGlobal.h"

namespace Wendle {

using namespace Platform;

const Registration<PoolTemplateItem> kRegistration;

void PoolTemplateItem::Describe(Fields<PoolTemplateItem>& fields) {
    fields.Add("_config", &PoolTemplateItem::_config);
}

void PoolTemplateItem::OnStart() {
    if (_config->keepAcrossScenes()) {
        AppEventHub::instance()->eventActiveSceneChanged.Add(this,
                                                             &PoolTemplateItem::AppEventHub_EventActiveSceneChanged);
    }
}

void PoolTemplateItem::AppEventHub_EventActiveSceneChanged() {
    // An instance already returned is inactive. Releasing it again could enter it twice, because
    // the pool is built without a collection check.
    if (sceneObjectCached()->activeInHierarchy()) {
        PoolTemplateGlobal::Release(_config, sceneObjectCached());
    }
}

}  // namespace Wendle
