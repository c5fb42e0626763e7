#pragma once

namespace Platform {

/// What one picture took.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountCall(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace Platform
