#include "platform/render/private/OverlayPass.h"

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

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec4 vUvOffset;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vRamp;
out vec4 result;

void main() {
    vec2 beyond = abs(vUvOffset.zw) - vShape.xy;
    float depth = vShape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float coverage = clamp(min(depth, vShape.w - depth) + 0.5, 0.0, 1.0);
    vec4 picture = clamp(texture(atlas, vUvOffset.xy) * vRamp.x + vRamp.y, 0.0, 1.0);
    result = picture * vColor * (coverage * coverage * (3.0 - 2.0 * coverage));
}
)";

}  // namespace

OverlayPass::OverlayPass() : _program({kVertexShader}, {kFragmentShader}) {
    using Vertex = Overlay::Vertex;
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
    _program.Use();
    _program.Set("toClipSpace", toClipSpace);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    _atlas.Bind();

    auto next = overlay.vertices().begin();
    for (const Overlay::Run& run : overlay.runs()) {
        std::optional<Rect> area = _atlas.Place(run.texture, run.level);
        while (!area) {
            Flush(stats);
            _atlas.MakeRoom();
            area = _atlas.Place(run.texture, run.level);
        }
        for (const auto end = next + run.vertexCount; next != end; ++next) {
            _pending.emplace_back(*next).uv = area->min() + next->uv * area->size();
        }
    }
    Flush(stats);
}

void OverlayPass::Flush(DrawStats& stats) {
    if (_pending.empty()) {
        return;
    }
    const auto count = static_cast<GLsizei>(_pending.size());
    glBufferData(GL_ARRAY_BUFFER, count * sizeof(Overlay::Vertex), _pending.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    stats.CountCall(count / 3);
    _pending.clear();
}

}  // namespace Platform
