#pragma once

#include <vector>

#include "platform/math/Bounds.h"

namespace Platform {

/// Triangles made at run time, for a `MeshRenderer`. A triangle faces the side from which its corners run clockwise.
/// Change the lists freely between frames: the renderer reads them each time it draws.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  ///< One for each vertex; leave it empty for flat faces.
    std::vector<int> triangles;    ///< Three indices into `vertices` each.

    Bounds bounds() const {
        Bounds box = vertices.empty() ? Bounds{} : Bounds{vertices.front(), vertices.front()};
        for (const Vector3& vertex : vertices) {
            box.Enclose({vertex, vertex});
        }
        return box;
    }
};

}  // namespace Platform
