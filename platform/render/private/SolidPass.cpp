/*
 * Renders the solids of a draw list in three rounds: a depth map seen from the sun, the opaque
 * solids, then the see-through ones. `DrawShadows` has to come first, because both lit rounds
 * sample its map, and the caller must bind its own target and viewport again afterwards. All
 * rounds go through `Draw`, which gathers every instance into one buffer and then makes one call
 * for each run of neighbouring items that can share it. Built-in shapes sit in static buffers
 * filled once, while meshes are unrolled into a buffer that is refilled at each round.
 */
#include "platform/render/private/SolidPass.h"

#include <algorithm>

#include "platform/render/Mesh.h"
#include "platform/render/Surface.h"
#include "platform/render/private/SkyPass.h"
#include "platform/render/private/WorldShaders.h"

namespace Platform {
namespace {

using namespace WorldShaders;

// Locations 0 to 3 hold the members of `SolidVertex`, and the instance follows at 4 to 11,
// matching the layout in `kPlaceSolid`.
constexpr GLuint kFirstInstanceAttribute = 4;
/// Enough to keep the rasteriser's threads busy while the next part is being set up.
constexpr int kTrianglesPerPart = 5000;
/// The rasteriser waits with nothing to do for the first part of the shadow map, and again for the first part of
/// the lit solids, since the first of them is set up only once that map is finished. Both parts are smaller.
constexpr int kTrianglesInFirstShadowPart = 800;
constexpr int kTrianglesInFirstLitPart = 1500;
constexpr GLuint kInstanceAttributes = 8;

// An element array binding is stored in the vertex array bound at the time, so `_layout` must be
// bound before the indices are uploaded.
template <class T>
void Upload(GLenum target, const Gl::Buffer& buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

// The start goes into the attribute offsets rather than the draw call, because the mesh vertices
// and the instance records of one run can begin at different places in their buffers.
void PointAtVertices(const Gl::Buffer& buffer, size_t first) {
    const size_t start = first * sizeof(SolidVertex);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::PointAttribute(0, 3, GL_FLOAT, sizeof(SolidVertex), start + offsetof(SolidVertex, position));
    Gl::PointAttribute(1, 3, GL_FLOAT, sizeof(SolidVertex), start + offsetof(SolidVertex, shift));
    Gl::PointAttribute(2, 4, GL_FLOAT, sizeof(SolidVertex), start + offsetof(SolidVertex, normal));
    Gl::PointAttribute(3, 3, GL_FLOAT, sizeof(SolidVertex), start + offsetof(SolidVertex, wrap));
}

/// With a divisor of 1 each record serves one copy of a shape; with 0, one vertex.
void PointAtInstances(const Gl::Buffer& buffer, size_t first, GLuint divisor) {
    constexpr size_t kStride = sizeof(DrawList::Instance);
    // Seven groups of four floats and one of three, 124 bytes in all. Padding or a new member
    // would shift what the shader reads, so it stops the build here.
    static_assert(kStride == (kInstanceAttributes - 1) * sizeof(Vector4) + sizeof(Vector3));
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint index = 0; index < kInstanceAttributes; ++index) {
        Gl::PointAttribute(kFirstInstanceAttribute + index, index + 1 < kInstanceAttributes ? 4 : 3, GL_FLOAT, kStride,
                           first * kStride + index * sizeof(Vector4));
        glVertexAttribDivisor(kFirstInstanceAttribute + index, divisor);
    }
}

// The marks come before the patterns because their `#define` steers the `#if` lines there. The
// gradient is in both stages: the vertex shader calls `SkyColor` for the fog, and the fragment
// shader reads its `horizon` uniform.
Gl::Program LitProgram(int marks) {
    return {{kPlaceSolid, kSkyGradient, kSolidVertex}, {kMarks[marks], kSkyGradient, kPatterns, kSolidFragment}};
}

/// The marks that a solid's pattern needs.
int MarksOf(const DrawList::Instance& instance) {
    switch (static_cast<Pattern>(instance.pattern.x)) {
        case Pattern::None:
            return 0;
        case Pattern::Stripes:
        case Pattern::Chevrons:
        case Pattern::Swirls:
            return 2;
        default:
            return 1;
    }
}

// Meshes can share a call whatever their triangles, as they are unrolled one after another. Shapes
// need the same index range.
bool ShareACall(const DrawList::Item& a, const DrawList::Item& b) {
    return a.mesh || b.mesh ? a.mesh && b.mesh : a.shape == b.shape && a.detail == b.detail;
}

/// Whole triangles only.
size_t CornerCount(const Mesh& mesh) {
    // Rounds down, so 7 indices count as 6 and a triangle left incomplete at the end is dropped.
    return mesh.triangles.size() / 3 * 3;
}

}  // namespace

SolidPass::SolidPass(bool handsOverInParts)
    : _handsOverInParts(handsOverInParts),
      _shadowProgram({kPlaceSolid, kShadowVertex}, {kShadowFragment}),
      _litPrograms{LitProgram(0), LitProgram(1), LitProgram(2)} {
    Gl::Allocate(_shadowMap, GL_DEPTH_COMPONENT16, DrawList::kShadowMapSize, DrawList::kShadowMapSize);
    // Makes a lookup compare depths and return how lit the point is, which `sampler2DShadow` in
    // the fragment shader relies on. It applies to the texture bound at this moment, so the map
    // must still be bound from its allocation.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    UploadShapes();
}

void SolidPass::UploadShapes() {
    ShapeGeometry all;
    for (int shape = 0; shape < kSolidCount; ++shape) {
        for (int detail = 0; detail < kDetailLevels; ++detail) {
            const ShapeGeometry one = BuildShape(static_cast<Solid>(shape), detail);
            _shapes[shape][detail] = {all.indices.size(), static_cast<GLsizei>(one.indices.size())};
            for (const uint16_t index : one.indices) {
                // Indices are shifted to the joined vertex list, so every shape can be drawn with
                // the attributes pointing at its start. The vertices of all shapes and details
                // together must therefore fit 16 bits, or the cast would wrap.
                all.indices.push_back(static_cast<uint16_t>(all.vertices.size() + index));
            }
            all.vertices.insert(all.vertices.end(), one.vertices.begin(), one.vertices.end());
        }
    }
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _shapeVertices, all.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _shapeIndices, all.indices, GL_STATIC_DRAW);
}

void SolidPass::DrawShadows(const DrawList& list, DrawStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    glViewport(0, 0, DrawList::kShadowMapSize, DrawList::kShadowMapSize);
    // Clearing obeys the depth mask, which the sky and the see-through solids leave off, so it
    // must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    StartPart(kTrianglesInFirstShadowPart);
    _shadowProgram.Use();
    _shadowProgram.Set("toClipSpace", list.sunView().toClipSpace());
    // With only the far sides in the map, a lit face cannot shadow itself.
    glCullFace(GL_FRONT);
    Draw(list, list.shadowCasters(), false, stats);
    glCullFace(GL_BACK);
}

void SolidPass::DrawOpaque(const DrawList& list, DrawStats& stats) {
    BeginLit(list);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    StartPart(kTrianglesInFirstLitPart);
    Draw(list, list.opaque(), true, stats);
    // What is drawn after the solids covers few pixels, so they need not wait for it.
    if (_handsOverInParts) {
        glFlush();
    }
    StartPart(kTrianglesPerPart);
}

void SolidPass::DrawSeeThrough(const DrawList& list, DrawStats& stats) {
    BeginLit(list);
    glEnable(GL_BLEND);
    // See-through solids are still tested against the depth of the opaque ones but do not write
    // their own, so one does not cut out another behind it. They blend in the order of the list.
    glDepthMask(GL_FALSE);
    Draw(list, list.seeThrough(), true, stats);
}

void SolidPass::BeginLit(const DrawList& list) {
    _litList = &list;
    // The count begins at 1 while `_litPassOf` holds zeros, so each program gets its uniforms on
    // its first use. Later runs in the same round skip that work.
    ++_litPass;
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
}

void SolidPass::UseLit(int marks) {
    const Gl::Program& program = _litPrograms[marks];
    program.Use();
    if (_litPassOf[marks] == _litPass) {
        return;
    }
    _litPassOf[marks] = _litPass;
    const Atmosphere& air = _litList->atmosphere();
    const Vector3& eye = _litList->view().position();
    program.Set("toClipSpace", _litList->view().toClipSpace());
    program.Set("eye", eye);
    // Starts from a point relative to the eye, which is what the vertex shader has at hand, by
    // moving it back into the world first.
    program.Set("fromEyeToSun", _litList->sunView().toClipSpace() * Compose(eye, {}, Vector3{1.f}));
    // Worked out once here rather than for every pixel.
    program.Set("ambientLevel", (air.skyLight + air.groundLight) * 0.5f);
    // The shader adds this times the normal's y. With a sky light of 0.8 and a ground light of 0.4
    // the level is 0.6 and the rise 0.2, so a top gets 0.8, a side 0.6 and a bottom 0.4.
    program.Set("ambientRise", (air.skyLight - air.groundLight) * 0.5f);
    // Turns the fog into a slope and an offset: from 50 to 150 it gives 0.01 and -0.5, so a
    // distance of 100 is half hazed. The lower limit avoids a division by zero when both ends
    // coincide.
    const float thickening = 1.f / std::max(air.fogEnd - air.fogStart, 0.01f);
    program.Set("fog", Vector2{thickening, -air.fogStart * thickening});
    SetSkyUniforms(program, air);
}

void SolidPass::StartPart(int triangles) {
    _trianglesKept = 0;
    _partSize = triangles;
}

void SolidPass::HandOver(int triangles) {
    _trianglesKept += triangles;
    // Checked after a whole draw call, so a part may exceed its size but a call is never split.
    if (_handsOverInParts && _trianglesKept >= _partSize) {
        glFlush();
        StartPart(kTrianglesPerPart);
    }
}

void SolidPass::AppendMesh(const Mesh& mesh, const DrawList::Instance& instance) {
    // An index outside the mesh collapses its triangle instead of reading past the list.
    const auto pick = [&](const std::vector<Vector3>& values, size_t corner) {
        // The cast turns a negative index into a huge one, so the single comparison below catches
        // both ends.
        const auto index = static_cast<size_t>(mesh.triangles[corner]);
        return index < values.size() ? values[index] : Vector3{};
    };
    for (size_t corner = 0; corner < CornerCount(mesh); ++corner) {
        const size_t first = corner - corner % 3;
        const Vector3 origin = pick(mesh.vertices, first);
        // Without normals, all three corners take the triangle's own, which gives flat shading.
        // Its length does not matter, since the vertex shader normalises it.
        const Vector3 normal = mesh.normals.empty() ? Cross(pick(mesh.vertices, first + 1) - origin,
                                                            pick(mesh.vertices, first + 2) - origin)
                                                    : pick(mesh.normals, corner);
        _meshVertices.push_back({.position = pick(mesh.vertices, corner), .normal = {normal, 1.f}});
        // The record is repeated for every vertex because meshes are drawn with a divisor of 0.
        // This keeps `_instances` and `_meshVertices` in step within a mesh run.
        _instances.push_back(instance);
    }
}

void SolidPass::Draw(const DrawList& list, const Items& items, bool isLit, DrawStats& stats) {
    if (items.empty()) {
        return;
    }
    _instances.clear();
    _meshVertices.clear();
    for (const DrawList::Item& item : items) {
        if (item.mesh) {
            AppendMesh(*item.mesh, list.instances()[item.instance]);
        } else {
            _instances.push_back(list.instances()[item.instance]);
        }
    }
    // The sky pass turns culling off, and the shadow round depends on it to keep only the far
    // sides.
    glEnable(GL_CULL_FACE);
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, _meshBuffer, _meshVertices, GL_STREAM_DRAW);

    size_t nextInstance = 0;
    size_t nextMeshVertex = 0;
    // Only neighbours are joined: shapes in the order A A B A take three calls, so the order of
    // the list decides how many are made.
    for (auto first = items.begin(); first != items.end();) {
        // Counts copies in a run of shapes, but vertices in a run of meshes, which is also the
        // number of instance records the run uses.
        GLsizei records = 0;
        int marks = 0;
        auto last = first;
        for (; last != items.end() && ShareACall(*first, *last); ++last) {
            records += last->mesh ? static_cast<GLsizei>(CornerCount(*last->mesh)) : 1;
            // The whole run uses the program for its most demanding pattern, as each level of
            // marks also contains the kinds of the levels below.
            marks = std::max(marks, MarksOf(list.instances()[last->instance]));
        }
        if (isLit) {
            UseLit(marks);
        }
        PointAtInstances(_instanceBuffer, nextInstance, first->mesh ? 0 : 1);
        if (first->mesh) {
            PointAtVertices(_meshBuffer, nextMeshVertex);
            glDrawArrays(GL_TRIANGLES, 0, records);
            stats.CountCall(records / 3);
            HandOver(records / 3);
            nextMeshVertex += records;
        } else {
            const IndexRange& range = _shapes[static_cast<int>(first->shape)][first->detail];
            PointAtVertices(_shapeVertices, 0);
            glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_SHORT,
                                    reinterpret_cast<const void*>(range.first * sizeof(uint16_t)), records);
            // A plain box has 36 indices, so ten copies count as 120 triangles.
            stats.CountCall(range.count / 3 * records);
            HandOver(range.count / 3 * records);
        }
        // Moves on for both sorts of run, because shapes and meshes share the instance buffer,
        // while `nextMeshVertex` moves only past meshes.
        nextInstance += records;
        first = last;
    }
}

}  // namespace Platform
