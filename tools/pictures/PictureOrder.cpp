/*
 * Turns one described picture into a bitmap. The field table ties the keys of a list to the
 * members, and drawing then goes through fixed stages: start the scene, add the objects, pose
 * their animators, run the clock, and photograph the world. The engine and the display belong to
 * the caller.
 */
#include "tools/pictures/PictureOrder.h"

#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/fields/Fields.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/render/Photographer.h"

namespace Pictures {

using namespace Platform;

void PictureOrder::Describe(Fields<PictureOrder>& fields) {
    fields.Add("file", &PictureOrder::file);
    fields.Add("size", &PictureOrder::size);
    fields.Add("scene", &PictureOrder::scene);
    fields.Add("objects", &PictureOrder::objects);
    fields.Add("pose", &PictureOrder::pose);
    fields.Add("parameters", &PictureOrder::parameters);
    fields.Add("seconds", &PictureOrder::seconds);
    fields.Add("from", &PictureOrder::from);
    fields.Add("to", &PictureOrder::to);
    fields.Add("fieldOfView", &PictureOrder::fieldOfView);
    fields.Add("sky", &PictureOrder::sky);
}

Bitmap PictureOrder::Draw(Engine& engine, OffscreenDisplay& display) const {
    if (!scene.empty()) {
        engine.Start(scene);
    }
    if (!objects.empty()) {
        // The text goes straight under the key, so it has to be a YAML list already.
        Assets::AddText("objects", "children:\n" + objects);
        const Ref<SceneObject> stage = Instantiate(Assets::Load<Template>("objects"));
        // Only animators under the new stage are posed; those of the started scene keep their own
        // state.
        for (const Ref<Animator>& animator : stage->GetComponentsInChildren<Animator>()) {
            animator->Play(Animator::Hash(pose));
            for (const auto& [name, value] : parameters) {
                animator->SetFloat(Animator::Hash(name), value);
            }
        }
    }
    // This compares with the engine's total time, not the time since the call. An engine that had
    // already run longer than `seconds` would not advance at all, hence the fresh one.
    while (Clock::unscaledTime() < seconds) {
        engine.Frame(1. / 60.);
    }

    // Drawn at twice the size and halved, which smooths patterns and shadows as well as edges.
    Photographer photographer;
    // A 480 x 270 order is drawn at 960 x 540.
    const Viewpoint view(from, LookRotation(to - from), {.fieldOfView = fieldOfView}, Vector2{size * 2});
    display.Draw({.size = size * 2, .world = &photographer.Take(view), .hasSky = sky});
    return display.Read().Halved();
}

}  // namespace Pictures
