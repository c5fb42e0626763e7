#pragma once

#include "platform/render/Viewpoint.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Looks along its object's +z. The world is drawn through the main one, over the whole screen.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// Of the enabled cameras, the one of highest priority, and of those the last enabled. Absent when there is none.
    static Ref<Camera> main();

    const Lens& lens() const { return _lens; }
    Lens& lens() { return _lens; }

    /// The screen's width over its height.
    float aspect() const;

    /// What it sees on a picture of that many pixels.
    Viewpoint ViewOn(const Vector2Int& pixels) const;

    /// Pixels from the screen's bottom left, and in z the distance ahead of the camera: negative behind it.
    Vector3 WorldToScreenPoint(const Vector3& point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Lens _lens;
    int _priority = 0;
};

}  // namespace Platform
