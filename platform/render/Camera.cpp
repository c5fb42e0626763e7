/*
 * Keeps a run-wide list of enabled cameras in the order they were enabled; OnEnable and OnDisable
 * maintain it, and main() searches it on each call. ViewOn joins the transform and the lens into a
 * Viewpoint, which WorldToScreenPoint uses for its projection.
 */
#include "platform/render/Camera.h"

#include "platform/device/Screen.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

std::vector<Camera*>& Enabled() {
    return RunState<std::vector<Camera*>>::Get();
}

}  // namespace

const Registration<Camera> kRegistration;

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("_lens", &Camera::_lens);
    fields.Add("_priority", &Camera::_priority);
}

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : Enabled()) {
        // Greater-or-equal lets a later camera win a tie: priorities 0, 1, 1 give the third.
        if (!best || camera->_priority >= best->_priority) {
            best = camera;
        }
    }
    return best;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Viewpoint Camera::ViewOn(const Vector2Int& pixels) const {
    return {transform()->position(), transform()->rotation(), _lens, Vector2{pixels}};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Viewpoint view = ViewOn(Screen::size());
    const Vector4 clip = view.toClipSpace() * Vector4{point, 1.f};
    // A w of 0 cannot be divided by; such a point lands mid-screen. Otherwise 0.5 across 1920
    // pixels becomes 1440.
    const Vector2 onScreen = clip.w == 0.f ? Vector2{} : Vector2{clip} / clip.w;
    return {(onScreen + 1.f) / 2.f * view.pixels(), Dot(point - view.position(), transform()->forward())};
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Platform
