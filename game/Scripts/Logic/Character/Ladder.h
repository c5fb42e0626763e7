#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Material;
class Template;
}  // namespace Platform

namespace Game {

/// Marks a collider of the ladder layers as climbable. Its origin is at its foot, and its +z points into the wall.
class Ladder : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<Ladder>& fields);

    float height() const { return _height; }

private:
    // Of these, only the height counts in play; the others describe its look.
    Platform::Ref<Platform::Transform> _modelTransform;
    float _height = 0.f;  ///< In its own frame.
    Platform::Ref<Platform::Material> _modelMaterial;
    float _modelHeight = 0.f;
    Platform::Ref<Platform::Template> _modelTemplate;
};

}  // namespace Game
