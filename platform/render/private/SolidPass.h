#pragma once

#include <array>

#include "platform/render/DrawList.h"
#include "platform/render/DrawStats.h"
#include "platform/render/private/Gl.h"
#include "platform/render/private/ShapeGeometry.h"

namespace Platform {

/// Draws the solids of a list: one call for each run of the same shape and detail, and one for each run of meshes.
class SolidPass {
public:
    /// A rasteriser that runs on the processor starts on the pixels only once the commands are flushed. Handing them
    /// over in parts lets it fill one part while the corners of the next are being worked out; a graphics card may
    /// instead have to store and reload the whole picture at each flush.
    explicit SolidPass(bool handsOverInParts);

    /// Leaves the shadow map bound as the target.
    void DrawShadows(const DrawList& list, DrawStats& stats);
    void DrawOpaque(const DrawList& list, DrawStats& stats);
    void DrawSeeThrough(const DrawList& list, DrawStats& stats);

private:
    using Items = std::vector<DrawList::Item>;

    struct IndexRange {
        size_t first = 0;
        GLsizei count = 0;
    };

    void UploadShapes();
    void BeginLit(const DrawList& list);
    /// Switches to the lit program with these marks (as in `WorldShaders::kMarks`).
    void UseLit(int marks);
    /// With the shadow program when `isLit` is false.
    void Draw(const DrawList& list, const Items& items, bool isLit, DrawStats& stats);
    void AppendMesh(const Mesh& mesh, const DrawList::Instance& instance);
    /// The next part is handed over once this many more triangles have been drawn.
    void StartPart(int triangles);
    /// Counts what has been drawn, and flushes it in parts where that pays.
    void HandOver(int triangles);

    bool _handsOverInParts;
    int _trianglesKept = 0;  ///< Drawn since the last flush.
    int _partSize = 0;       ///< Triangles in the part being drawn.

    Gl::Program _shadowProgram;
    std::array<Gl::Program, 3> _litPrograms;  ///< By marks.
    const DrawList* _litList = nullptr;       ///< Whose light the lit programs are to show.
    int _litPass = 0;                         ///< Counts the lit passes, to tell when to set uniforms.
    std::array<int, 3> _litPassOf{};          ///< The pass for which each program's uniforms are set.
    Gl::Texture _shadowMap;
    Gl::Framebuffer _shadowTarget;
    Gl::VertexArray _layout;
    Gl::Buffer _shapeVertices;
    Gl::Buffer _shapeIndices;
    Gl::Buffer _meshBuffer;
    Gl::Buffer _instanceBuffer;
    std::array<std::array<IndexRange, kDetailLevels>, kSolidCount> _shapes;
    std::vector<SolidVertex> _meshVertices;
    std::vector<DrawList::Instance> _instances;  ///< One for each shape, and one for each vertex of a mesh.
};

}  // namespace Platform
