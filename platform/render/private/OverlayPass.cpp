/*
 * Draws an overlay's runs of triangles in few calls, by sorting them into batches that alternate
 * between a plain program and one that reads the atlas. Each run is first given a place in the
 * atlas, then a batch late enough to stay above what it overlaps, and its vertices are copied
 * there with their texture coordinates remapped. Flush uploads and draws the batches in order. It
 * also runs midway when the atlas is full, because waiting vertices refer to the places about to
 * be forgotten.
 */
#include "platform/render/private/OverlayPass.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 toClipSpace;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 offset;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec2 ramp;
out vec4 vUvOffset;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vRamp;

void main() {
    vUvOffset = vec4(uv, offset);
    vColor = color;
    vShape = shape;
    vRamp = ramp;
    gl_Position = toClipSpace * vec4(position, 1.0);
}
)";

/// What a pixel shows of its picture. A plain shape's picture is white, which needs nothing read.
constexpr std::array<std::string_view, 2> kPictures{
    R"(
vec4 Picture(vec2 uv, vec2 ramp) { return vec4(clamp(ramp.x + ramp.y, 0.0, 1.0)); }
)",
    R"(
uniform sampler2D atlas;
vec4 Picture(vec2 uv, vec2 ramp) { return clamp(texture(atlas, uv) * ramp.x + ramp.y, 0.0, 1.0); }
)"};

// The shape is a rounded box: xy is the half extent of its core, z the rounding radius and w the
// thickness of the band kept inside the edge. With a core of 10 by 10, a radius of 2 and a large
// w, offset (12, 0) has depth 0 and coverage 0.5, while (13, 0) has depth -1 and coverage 0. The
// last factor smooths the step.
constexpr std::string_view kFragmentShader = R"(
in vec4 vUvOffset;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vRamp;
out vec4 result;

void main() {
    vec2 beyond = abs(vUvOffset.zw) - vShape.xy;
    float depth = vShape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float coverage = clamp(min(depth, vShape.w - depth) + 0.5, 0.0, 1.0);
    result = Picture(vUvOffset.xy, vRamp) * vColor * (coverage * coverage * (3.0 - 2.0 * coverage));
}
)";

// Rectangles that merely touch count as overlapping, which keeps their order.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.max().x && b.x <= a.max().x && a.y <= b.max().y && b.y <= a.max().y;
}

}  // namespace

OverlayPass::OverlayPass()
    : _programs{Gl::Program({kVertexShader}, {kPictures[0], kFragmentShader}),
                Gl::Program({kVertexShader}, {kPictures[1], kFragmentShader})} {
    using Vertex = Overlay::Vertex;
    // The vertex array records these pointers along with the buffer, so later uploads into the
    // same buffer need no new setup.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::PointAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::PointAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    Gl::PointAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, offset));
    Gl::PointAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, shape));
    Gl::PointAttribute(5, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, ramp));
}

void OverlayPass::Draw(const Overlay& overlay, const Matrix& toClipSpace, DrawStats& stats) {
    _toClipSpace = toClipSpace;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // These states stay set after the call, and the blend function is used as found. A later pass
    // that writes or clears depth has to turn the depth mask on again.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    _atlas.Bind();

    const std::span<const Overlay::Vertex> vertices = overlay.vertices();
    size_t next = 0;
    for (const Overlay::Run& run : overlay.runs()) {
        std::optional<Rect> area = _atlas.Place(run.texture, run.level);
        while (!area) {
            // What is waiting must be drawn before the atlas is emptied, or it would show whatever
            // is painted there next.
            Flush(stats);
            _atlas.MakeRoom();
            area = _atlas.Place(run.texture, run.level);
        }
        const auto triangles = vertices.subspan(next, static_cast<size_t>(run.vertexCount));
        // Runs carry a vertex count and no offset: their vertices lie back to back, in the order
        // of the runs.
        next += triangles.size();
        std::vector<Overlay::Vertex>& batch = BatchFor(triangles, run.texture != nullptr);
        for (const Overlay::Vertex& vertex : triangles) {
            batch.emplace_back(vertex).uv = area->min() + vertex.uv * area->size();
        }
    }
    Flush(stats);
}

std::vector<Overlay::Vertex>& OverlayPass::BatchFor(std::span<const Overlay::Vertex> run, bool hasPicture) {
    const Rect bounds = ScreenBounds(run);
    size_t after = 0;
    for (const Placed& placed : _placed) {
        if (placed.batch > after && Overlap(placed.bounds, bounds)) {
            after = placed.batch;
        }
    }
    // Even batches are plain and odd ones have pictures, so a run of the wrong kind moves one
    // further. A panel goes to batch 0, a picture on it to 1, a shape over that picture to 2, and
    // a shape off to the side back to 0.
    const size_t batch = after % 2 == static_cast<size_t>(hasPicture) ? after : after + 1;
    _placed.push_back({bounds, batch});
    if (_batches.size() <= batch) {
        _batches.resize(batch + 1);
    }
    return _batches[batch];
}

// The bounds are in clip space after the division by w, where the picture spans -1 to 1, not in
// pixels.
Rect OverlayPass::ScreenBounds(std::span<const Overlay::Vertex> run) const {
    Vector2 least{std::numeric_limits<float>::max()};
    Vector2 most{std::numeric_limits<float>::lowest()};
    for (const Overlay::Vertex& vertex : run) {
        const Vector4 clip = _toClipSpace * Vector4{vertex.position, 1.f};
        if (clip.w <= 0.f) {
            // Beside or behind the eye it could cover anything.
            return Rect::Between(Vector2{std::numeric_limits<float>::lowest()},
                                 Vector2{std::numeric_limits<float>::max()});
        }
        const Vector2 point = Vector2{clip} / clip.w;
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return Rect::Between(least, most);
}

void OverlayPass::Flush(DrawStats& stats) {
    for (size_t index = 0; index < _batches.size(); ++index) {
        std::vector<Overlay::Vertex>& batch = _batches[index];
        if (batch.empty()) {
            continue;
        }
        const Gl::Program& program = _programs[index % 2];
        program.Use();
        program.Set("toClipSpace", _toClipSpace);
        const auto count = static_cast<GLsizei>(batch.size());
        // Each upload replaces the buffer's whole contents, so every batch starts at vertex 0.
        glBufferData(GL_ARRAY_BUFFER, count * sizeof(Overlay::Vertex), batch.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, count);
        stats.CountCall(count / 3);
        batch.clear();
    }
    // Whatever comes next is drawn over all of this anyway, so it may start again from batch 0.
    _placed.clear();
}

}  // namespace Platform
