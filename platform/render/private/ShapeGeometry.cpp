#include "platform/render/private/ShapeGeometry.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

/// The coarsest round shape is a speck: a sphere there is an octahedron, which no one can tell from a ball a few
/// pixels across.
constexpr std::array<int, kDetailLevels> kSides{4, 8, 12, 20, 36};
/// A box has no speck: its two coarsest levels are the same plain box.
constexpr std::array<int, kDetailLevels> kBevelSteps{0, 0, 1, 2, 4};
constexpr float kQuarterTurn = kPi / 2.f;

/// A point on the outline that is spun about the y axis; each pair is (outward, upward).
struct ProfilePoint {
    Vector2 position;
    Vector2 shift;
    Vector2 normal;
    float tilts = 1.f;
    float along = 0.f;
    bool isWrapped = true;
};

Vector2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Winds the triangle so that it faces the way of its normals, and leaves it out when it has no area.
void AddTriangle(ShapeGeometry& shape, int a, int b, int c) {
    const auto place = [&](int index) { return shape.vertices[index].position + shape.vertices[index].shift * 0.2f; };
    const Vector3 facing = Cross(place(b) - place(a), place(c) - place(a));
    if (Length(facing) < 1e-6f) {
        return;
    }
    if (Dot(facing, Vector3{shape.vertices[a].normal + shape.vertices[b].normal + shape.vertices[c].normal}) < 0.f) {
        std::swap(b, c);
    }
    for (const int index : {a, b, c}) {
        shape.indices.push_back(static_cast<uint16_t>(index));
    }
}

void AddQuad(ShapeGeometry& shape, int a, int b, int c, int d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

/// Joins vertices that were added row by row.
void AddGrid(ShapeGeometry& shape, int columns, bool closesRows) {
    for (int row = 0; row + columns < static_cast<int>(shape.vertices.size()); row += columns) {
        for (int column = 0; column < (closesRows ? columns : columns - 1); ++column) {
            const int next = (column + 1) % columns;
            AddQuad(shape, row + column, row + next, row + columns + next, row + columns + column);
        }
    }
}

/// A flat face of three or four corners of the unit cube, each given by the signs of its coordinates.
void AddFace(ShapeGeometry& shape, const Vector3& normal, std::initializer_list<Vector3> corners) {
    const int first = static_cast<int>(shape.vertices.size());
    for (const Vector3& corner : corners) {
        shape.vertices.push_back({.position = corner / 2.f, .normal = {Normalized(normal), 1.f}});
    }
    AddQuad(shape, first, first + 1, first + 2, first + static_cast<int>(corners.size()) - 1);
}

ShapeGeometry PlainBox() {
    ShapeGeometry box;
    const std::array axes{kRight, kUp, kForward};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3& u = axes[(axis + 1) % 3];
        const Vector3& v = axes[(axis + 2) % 3];
        for (const Vector3& out : {axes[axis], -axes[axis]}) {
            AddFace(box, out, {out - u - v, out + u - v, out + u + v, out - u + v});
        }
    }
    return box;
}

/// A sphere cut into eighths, each moved out to its corner of the cube.
ShapeGeometry BevelledBox(int steps) {
    const std::array<Vector2, 4> quadrants{{{1.f, 1.f}, {-1.f, 1.f}, {-1.f, -1.f}, {1.f, -1.f}}};
    ShapeGeometry box;
    for (const float side : {-1.f, 1.f}) {
        for (int row = 0; row <= steps; ++row) {
            const Vector2 rise = OnCircle((Share(row, steps) + std::min(side, 0.f)) * kQuarterTurn);
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                const Vector3 corner{quadrants[quadrant].x, side, quadrants[quadrant].y};
                for (int column = 0; column <= steps; ++column) {
                    const Vector2 around = OnCircle(Share(quadrant * steps + column, steps) * kQuarterTurn) * rise.x;
                    const Vector3 normal{around.x, rise.y, around.y};
                    box.vertices.push_back({corner / 2.f, normal - corner, {normal, 0.f}});
                }
            }
        }
    }
    const int stride = steps + 1;
    AddGrid(box, 4 * stride, true);
    for (const int cap : {0, static_cast<int>(box.vertices.size()) - 4 * stride}) {
        AddQuad(box, cap, cap + stride, cap + 2 * stride, cap + 3 * stride);
    }
    return box;
}

ShapeGeometry Wedge() {
    ShapeGeometry wedge;
    AddFace(wedge, kUp - kForward, {{-1, -1, -1}, {1, -1, -1}, {1, 1, 1}, {-1, 1, 1}});
    AddFace(wedge, -kUp, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}});
    AddFace(wedge, kForward, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}});
    for (const float side : {-1.f, 1.f}) {
        AddFace(wedge, kRight * side, {{side, -1, -1}, {side, -1, 1}, {side, 1, 1}});
    }
    return wedge;
}

ShapeGeometry Spin(const std::vector<ProfilePoint>& profile, int sides) {
    ShapeGeometry shape;
    for (const ProfilePoint& point : profile) {
        for (int side = 0; side <= sides; ++side) {
            const Vector2 around = OnCircle(Share(side, sides) * 2.f * kPi);
            const auto turned = [&](const Vector2& pair) {
                return Vector3{around.x * pair.x, pair.y, around.y * pair.x};
            };
            shape.vertices.push_back({turned(point.position),
                                      turned(point.shift),
                                      {turned(point.normal), point.tilts},
                                      point.isWrapped ? Vector3{Share(side, sides), point.along, 1.f} : Vector3{}});
        }
    }
    AddGrid(shape, sides + 1, false);
    return shape;
}

std::vector<ProfilePoint> Profile(Solid shape, int detail) {
    std::vector<ProfilePoint> profile;
    // Calls `add` with the direction and angle of each step along an arc given in quarter turns.
    const auto arc = [](float from, float to, int steps, auto add) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = Lerp(from, to, Share(step, steps)) * kQuarterTurn;
            add(OnCircle(angle), angle);
        }
    };
    const auto flat = [&](float radius, float side, float shift) {
        profile.push_back(
            {.position = {radius, side / 2.f}, .shift = {shift, 0.f}, .normal = {0.f, side}, .isWrapped = false});
    };
    const int quarter = (kSides[detail] + 2) / 4;

    switch (shape) {
        case Solid::Sphere:
            arc(-1.f, 1.f, 2 * quarter, [&](const Vector2& out, float angle) {
                profile.push_back({.position = out / 2.f, .normal = out, .along = angle / 2.f});
            });
            break;
        case Solid::Dome:
            flat(0.f, -1.f, 0.f);
            flat(0.5f, -1.f, 0.f);
            arc(0.f, 1.f, quarter, [&](const Vector2& out, float angle) {
                profile.push_back(
                    {.position = {out.x / 2.f, out.y - 0.5f}, .normal = {out.x, out.y / 2.f}, .along = angle});
            });
            break;
        case Solid::Capsule:
            for (const float side : {-1.f, 1.f}) {
                arc(std::min(side, 0.f), std::max(side, 0.f), quarter, [&](const Vector2& out, float) {
                    profile.push_back(
                        {Vector2{out.x, side} / 2.f, {0.f, out.y - side}, out, 0.f, (side + out.y) / 4.f});
                });
            }
            break;
        case Solid::Cylinder:
            flat(0.f, -1.f, 0.f);
            for (const float side : {-1.f, 1.f}) {
                const Vector2 corner{1.f, side};
                arc(std::min(side, 0.f), std::max(side, 0.f), std::max(1, detail - 1), [&](const Vector2& out, float) {
                    profile.push_back({corner / 2.f, out - corner, out, 0.f, side / 2.f, std::abs(out.y) < 0.99f});
                });
            }
            flat(0.f, 1.f, 0.f);
            break;
        case Solid::Cone:
            flat(0.f, -1.f, 0.f);
            flat(0.5f, -1.f, 0.f);
            // A ring near the tip keeps the shading smooth, which one row of triangles would not.
            for (const float height : {0.f, 0.8f, 1.f}) {
                profile.push_back(
                    {.position = {(1.f - height) / 2.f, height - 0.5f}, .normal = {1.f, 0.5f}, .along = height});
            }
            break;
        default:
            arc(-2.f, 2.f, 2 + 2 * std::max(detail, 1), [&](const Vector2& out, float) {
                profile.push_back({{0.5f, 0.f}, {out.x - 1.f, out.y}, out, 0.f});
            });
            break;
    }
    return profile;
}

int CountPassed(float value, std::initializer_list<float> thresholds) {
    return static_cast<int>(std::ranges::count_if(thresholds, [value](float threshold) { return value > threshold; }));
}

}  // namespace

ShapeGeometry BuildShape(Solid shape, int detail) {
    if (shape == Solid::Box) {
        return kBevelSteps[detail] == 0 ? PlainBox() : BevelledBox(kBevelSteps[detail]);
    }
    return shape == Solid::Wedge ? Wedge() : Spin(Profile(shape, detail), kSides[detail]);
}

int DetailFor(Solid shape, float radiusPixels, float bevelPixels) {
    // Each level keeps the outline within about a pixel and a half of the true curve: the smooth shading hides the
    // rest, and every triangle spared is one less for the game's own thread to set up.
    if (shape == Solid::Box) {
        return 1 + CountPassed(bevelPixels, {1.5f, 10.f, 27.f});
    }
    return shape == Solid::Wedge ? 0 : CountPassed(radiusPixels, {4.5f, 21.f, 57.f, 165.f});
}

float FitBevel(Solid shape, const Vector3& size, float wanted) {
    const float most = std::min({size.x, size.y, size.z}) / 2.f;
    return shape == Solid::Capsule || shape == Solid::Torus ? most : Clamp(wanted, 0.f, most);
}

}  // namespace Platform
