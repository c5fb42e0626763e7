/*
 * Sets up an object pool whose instances are copies of one template, switched on when handed out
 * and off when returned. A pool made from a bare template uses fixed sizes and does not keep its
 * instances across scenes, while one made from a config reads both from it and fills itself in its
 * constructor.
 */
#include "wendle/Runtime/Patterns/Pool/PoolTemplate.h"

namespace Wendle {

using namespace Platform;

namespace {

PoolTemplate::Settings PoolSettings(Ref<Template> original, bool keepAcrossScenes, int capacity, int maxSize) {
    const auto create = [original, keepAcrossScenes] {
        const Ref<SceneObject> instance = Instantiate(original);
        if (keepAcrossScenes) {
            instance->KeepAcrossScenes();
        }
        return instance;
    };
    return {.create = create,
            .onGet = [](SceneObject& instance) { instance.SetActive(true); },
            .onRelease = [](SceneObject& instance) { instance.SetActive(false); },
            .collectionCheck = false,
            .capacity = capacity,
            .maxSize = maxSize};
}

}  // namespace

PoolTemplate::PoolTemplate(Ref<Template> original) : ObjectPool(PoolSettings(original, false, 10, 10000)) {}

PoolTemplate::PoolTemplate(Ref<PoolTemplateConfig> config)
    : ObjectPool(PoolSettings(config->template_(), config->keepAcrossScenes(), config->spawnCapacity(),
                              config->spawnCapacityMax())),
      _config(config) {
    // All are taken before any goes back, since an instance released at once could be handed out
    // again by the next `Get`. With a count of 3 this makes three instances, not one used three
    // times.
    std::vector<Ref<SceneObject>> spawned;
    while (std::ssize(spawned) < config->spawnAtStart()) {
        spawned.push_back(Get());
    }
    for (const Ref<SceneObject>& instance : spawned) {
        Release(instance);
    }
}

}  // namespace Wendle
