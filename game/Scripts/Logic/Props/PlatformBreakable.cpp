/*
 * Breaks a pane into loose triangles cut from a grid of randomly shifted points. The points come
 * first, then one splinter for each triangle, either hidden at the start or at the moment of the
 * break. Contacts, triggers and outside callers all meet in breakWindow, which shatters the pane
 * once. Shattering shows the splinters, sets them tumbling, starts their timers and removes the
 * pane's own collider and renderer.
 */
#include "game/Scripts/Logic/Props/PlatformBreakable.h"

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<PlatformBreakable> kRegistration;

// For each axis on its own, so the whole torque can be longer than this.
constexpr float kLargestTorque = 50.f;

/// From -1 to 1: a side, then a size.
float RandomSigned() {
    const bool isPositive = Random::Value() > 0.5f;
    return isPositive ? Random::Value() : -Random::Value();
}

}  // namespace

void PlatformBreakable::Describe(Fields<PlatformBreakable>& fields) {
    fields.Add("layer", &PlatformBreakable::layer);
    fields.Add("partsX", &PlatformBreakable::partsX);
    fields.Add("partsY", &PlatformBreakable::partsY);
    fields.Add("preCalculate", &PlatformBreakable::preCalculate);
    fields.Add("addTorques", &PlatformBreakable::addTorques);
    fields.Add("hideSplintersInHierarchy", &PlatformBreakable::hideSplintersInHierarchy);
    fields.Add("useCollision", &PlatformBreakable::useCollision);
    fields.Add("health", &PlatformBreakable::health);
    fields.Add("destroyPhysicsTime", &PlatformBreakable::destroyPhysicsTime);
    fields.Add("destroyColliderWithPhysics", &PlatformBreakable::destroyColliderWithPhysics);
    fields.Add("destroySplintersTime", &PlatformBreakable::destroySplintersTime);
    fields.Add("breakingSound", &PlatformBreakable::breakingSound);
    fields.Show("isBroken", &PlatformBreakable::isBroken);
}

std::vector<Ref<SceneObject>> PlatformBreakable::breakWindow() {
    // Shattering destroys the pane's collider and renderer, which a second run would need again.
    if (!isBroken) {
        Shatter();
    }
    if (breakingSound) {
        const Ref<AudioSource> source = GetComponent<AudioSource>();
        source->SetClip(breakingSound);
        source->Play();
    }
    return splinters;
}

// Fills (partsX + 1) * (partsY + 1) points, 25 for a 4 by 4 grid, in the row order that
// GridTriangles counts on. Both part counts must be at least 1, as they are divided by.
void PlatformBreakable::bakeVertices(bool trianglesToo) {
    vertices.clear();
    for (int row = 0; row <= partsY; ++row) {
        for (int column = 0; column <= partsX; ++column) {
            // Each point shifts by up to one cell either way. Column 1 of 4 with a shift of 0.5
            // gives 1.5 / 4 - 0.5 = -0.125.
            const float x = (static_cast<float>(column) + RandomSigned()) / static_cast<float>(partsX);
            const float y = (static_cast<float>(row) + RandomSigned()) / static_cast<float>(partsY);
            vertices.emplace_back(x - 0.5f, y - 0.5f, 0.f);
        }
    }
    normals.assign(vertices.size(), -kForward);
    if (trianglesToo) {
        tris.clear();
        for (const Triangle& triangle : GridTriangles()) {
            tris.insert(tris.end(), triangle.begin(), triangle.end());
        }
    }
}

// Needs the points of bakeVertices, which the triangles index.
void PlatformBreakable::bakeSplinters() {
    splinters.clear();
    splinterParent = SceneObject::Create("Splinters", transform());
    splinterParent->transform()->SetWorldScale(Vector3{1.f});  // Or the pane's shape would skew them as they tumble.
    // Splinters built ahead stay hidden until Shatter switches their parent on.
    splinterParent->SetActive(!preCalculate);
    for (const Triangle& triangle : GridTriangles()) {
        generateSingleSplinter(triangle, splinterParent->transform());
    }
}

void PlatformBreakable::generateSingleSplinter(const Triangle& corners, Ref<Transform> parent) {
    const auto corner = [&](size_t index) { return vertices.at(static_cast<size_t>(corners[index])); };
    const auto mesh = std::make_shared<Mesh>();
    // The first corner becomes the splinter's origin, and the other two are stored relative to it.
    mesh->vertices = {{}, corner(1) - corner(0), corner(2) - corner(0)};
    mesh->normals.assign(3, -kForward);
    // The same triangle in both windings, so it can be seen from either side.
    mesh->triangles = {0, 1, 2, 2, 1, 0};

    const Transform& pane = *transform();
    const Ref<SceneObject> splinter = SceneObject::Create("Glass Splinter", preCalculate ? parent : nullptr);
    splinter->SetLayer(layer);
    splinter->transform()->SetPositionAndRotation(pane.TransformPoint(corner(0)), pane.rotation());
    // The parent has a world scale of 1, and without a parent local is world, so the pane's world
    // scale fits both cases.
    splinter->transform()->SetLocalScale(pane.worldScale());
    // The centroid, with the first corner at zero, scaled like the pane. Corners at (0.25, 0, 0)
    // and (0, 0.25, 0) on a pane scaled by (3, 3, 1) give (0.25, 0.25, 0).
    splinter->AddComponent<Body>()->SetCenterOfMass((mesh->vertices[1] + mesh->vertices[2]) / 3.f * pane.worldScale());

    const Ref<MeshRenderer> renderer = splinter->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetMaterial(GetComponent<MeshRenderer>()->material());
    splinters.push_back(splinter);
}

void PlatformBreakable::OnStart() {
    // A pane can be broken before its start. Baking then would replace the list of splinters that
    // are already loose.
    if (preCalculate && !allreadyCalculated && !isBroken) {
        bakeVertices(false);
        bakeSplinters();
        allreadyCalculated = true;
    }
}

void PlatformBreakable::OnContact(const Contact& contact) {
    if (!useCollision) {
        return;
    }
    if (health > 0.f) {
        health -= Length(contact.impulse);
        // With health 5, two impulses of 3 leave 2 and then -1, so the second one breaks the pane.
        // An impulse of exactly 5 leaves 0 and does not break it, but the next contact does,
        // however light.
        if (health >= 0.f) {
            return;
        }
        health = 0.f;
    }
    breakWindow();
}

void PlatformBreakable::OnTriggerBegin(Collider&) {
    breakWindow();
}

std::vector<PlatformBreakable::Triangle> PlatformBreakable::GridTriangles() const {
    std::vector<Triangle> triangles;
    for (int row = 0; row < partsY; ++row) {
        for (int column = 0; column < partsX; ++column) {
            const int here = row * (partsX + 1) + column;
            const int above = here + partsX + 1;
            // The two triangles share the diagonal from here + 1 to above. With 4 cells across,
            // row 1, column 2 has here = 7 and above = 12, which gives (7, 8, 12) and (12, 8, 13).
            triangles.push_back({here, here + 1, above});
            triangles.push_back({above, here + 1, above + 1});
        }
    }
    return triangles;
}

void PlatformBreakable::Shatter() {
    // Listeners run while the pane is still whole, with isBroken false and its collider and
    // renderer in place.
    onBreak.Raise();
    if (!allreadyCalculated) {
        bakeVertices(false);
        bakeSplinters();
    }
    // Also needed for a pane that is broken before its start, as its parent was created hidden
    // just now.
    splinterParent->SetActive(true);
    for (const Ref<SceneObject>& splinter : splinters) {
        Release(*splinter);
    }
    // Keeps the splinters from pushing each other apart. It holds for everything on that layer,
    // not just for this pane's splinters.
    Physics::IgnoreLayerCollision(layer, layer);
    Destroy(GetComponent<Collider>());
    // Only after the baking, which reads the pane's material from this renderer.
    Destroy(GetComponent<MeshRenderer>());
    isBroken = true;
}

void PlatformBreakable::Release(SceneObject& splinter) const {
    const Ref<Body> body = splinter.GetComponent<Body>();
    if (addTorques) {
        body->AddTorque(Vector3{RandomSigned(), RandomSigned(), RandomSigned()} * kLargestTorque);
    }
    if (destroyPhysicsTime > 0.f) {
        // Takes just the body away, so the triangle stays visible where it came to rest.
        Destroy(body, destroyPhysicsTime);
    }
    if (destroySplintersTime > 0.f) {
        Destroy(Ref<SceneObject>{&splinter}, destroySplintersTime);
    }
}

}  // namespace Game
