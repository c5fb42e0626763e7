#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct Data;

/// The names of the layers (32 at most) and the tags that objects can have. The engine's settings list them.
class Layers {
public:
    static void Define(std::vector<std::string> layers, std::vector<std::string> tags);

    /// Throws for a name that is not listed.
    static int Index(std::string_view name);

    // For data files: each throws a `DataError` for a name that is not listed.
    static int ReadLayer(const Data& name);
    static const std::string& ReadTag(const Data& name);
};

/// A set of layers. In a data file: `[Default, Ladder]`, or `Everything`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask FromData(const Data& data);
    Data ToData() const;

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Platform
