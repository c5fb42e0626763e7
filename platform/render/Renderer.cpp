/*
 * Keeps the list of showing renderers for the current run. Each one remembers its own place there,
 * so leaving needs no search.
 */
#include "platform/render/Renderer.h"

#include "platform/core/RunState.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

std::vector<Renderer*>& Showing() {
    return RunState<std::vector<Renderer*>>::Get();
}

}  // namespace

std::span<const Renderer* const> Renderer::all() {
    return Showing();
}

Bounds Renderer::bounds() const {
    return Bounds::Around(transform()->position(), {});
}

Bounds Renderer::BoundsOfCube(const Matrix& toWorld) {
    Vector3 size;
    // Adds up how far each edge reaches: a cube turned 45 degrees about y measures 1.414 along x
    // and z.
    for (int axis = 0; axis < 3; ++axis) {
        size[axis] = std::abs(toWorld[0][axis]) + std::abs(toWorld[1][axis]) + std::abs(toWorld[2][axis]);
    }
    return Bounds::Around(Vector3{toWorld[3]}, size / 2.f);
}

void Renderer::OnEnable() {
    _index = Showing().size();
    Showing().push_back(this);
    OnShow();
}

void Renderer::OnDisable() {
    // The last one fills the gap and learns its new index before the list shrinks.
    Showing()[_index] = Showing().back();
    Showing()[_index]->_index = _index;
    Showing().pop_back();
}

}  // namespace Platform
