/*
 * Holds the game-wide table of pools, keyed by template path, so a config and its bare template
 * lead to the same pool. A start-up hook subscribes to scene changes, which empty pools but leave
 * them in the table.
 */
#include "wendle/Runtime/Patterns/Pool/PoolTemplateGlobal.h"

#include <map>

#include "platform/scene/StartupHook.h"
#include "wendle/Runtime/Components/AppEventHub.h"

namespace Wendle {

using namespace Platform;

namespace {

const StartupHook kStartup(&PoolTemplateGlobal::Init);

std::map<std::string, PoolTemplate>& _poolLookup() {
    return RunState<std::map<std::string, PoolTemplate>>::Get();
}

void AppEventHub_EventActiveSceneChanged() {
    for (auto& [path, pool] : _poolLookup()) {
        // A pool without a config counts as not surviving, and the null test must come before the
        // read.
        if (!pool.config() || !pool.config()->keepAcrossScenes()) {
            pool.Clear();
        }
    }
}

}  // namespace

void PoolTemplateGlobal::Init() {
    AppEventHub::instance()->eventActiveSceneChanged.Add(&AppEventHub_EventActiveSceneChanged);
}

void PoolTemplateGlobal::Construct(std::span<const Ref<PoolTemplateConfig>> configs) {
    for (const Ref<PoolTemplateConfig>& config : configs) {
        GetPool(config);
    }
}

// `try_emplace` builds a pool only for a new path, so the starting instances are not spawned again
// on later calls.
PoolTemplate& PoolTemplateGlobal::GetPool(Ref<PoolTemplateConfig> config) {
    return _poolLookup().try_emplace(config->template_()->path(), config).first->second;
}

PoolTemplate& PoolTemplateGlobal::GetPool(Ref<Template> original) {
    return _poolLookup().try_emplace(original->path(), original).first->second;
}

}  // namespace Wendle
