#pragma once

#include <array>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {
class AudioClip;
}

namespace Game {

/// A pane of glass that shatters into triangles. It is the unit square of its own x-y plane, and has a collider and a
/// mesh renderer beside it.
class PlatformBreakable : public Platform::Component {
public:
    using Triangle = std::array<int, 3>;

    static void Describe(Platform::Fields<PlatformBreakable>& fields);

    /// Gives the splinters. A pane that is broken already only sounds again.
    std::vector<Platform::Ref<Platform::SceneObject>> breakWindow();

    /// Draws the grid of cracks.
    void bakeVertices(bool trianglesToo);
    void bakeSplinters();
    void generateSingleSplinter(const Triangle& corners, Platform::Ref<Platform::Transform> parent);

    int layer = 0;   ///< Of the splinters, from 0 to 31.
    int partsX = 4;  ///< Cells across; each breaks in two.
    int partsY = 4;
    bool preCalculate = true;  ///< Builds the splinters, hidden, at the start.
    bool addTorques = true;
    bool hideSplintersInHierarchy = true;
    bool useCollision = true;        ///< Whether a solid contact can break it. Entering its trigger always does.
    float health = 0.f;              ///< The impulse that it takes before it breaks.
    float destroyPhysicsTime = 5.f;  ///< Seconds from the break until the splinters stop; 0 for never.
    bool destroyColliderWithPhysics = true;
    float destroySplintersTime = 0.f;                  ///< Seconds from the break until they are gone; 0 for never.
    Platform::Ref<Platform::AudioClip> breakingSound;  ///< Optional; played by the audio source beside it.

    bool isBroken = false;
    std::vector<Platform::Ref<Platform::SceneObject>> splinters;
    std::vector<Platform::Vector3> vertices;  ///< Row by row.
    std::vector<Platform::Vector3> normals;
    bool allreadyCalculated = false;
    Platform::Ref<Platform::SceneObject> splinterParent;
    std::vector<int> tris;
    Platform::Event<> onBreak;

private:
    void OnStart() override;
    void OnContact(const Platform::Contact& contact) override;
    void OnTriggerBegin(Platform::Collider& other) override;

    std::vector<Triangle> GridTriangles() const;
    void Shatter();
    void Release(Platform::SceneObject& splinter) const;
};

}  // namespace Game
