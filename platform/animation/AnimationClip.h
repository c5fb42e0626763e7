#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/math/Vector.h"

namespace Platform {

template <class T>
class Fields;

/// How far a bone is from its rest pose. Skeletons of any proportions can therefore share a clip.
struct BonePose {
    Vector3 move;
    Vector3 turn;  ///< Euler angles.
    Vector3 grow;  ///< Added to a scale of 1.

    static BonePose Blend(const BonePose& from, const BonePose& to, float t) {
        return {Lerp(from.move, to.move, t), Lerp(from.turn, to.turn, t), Lerp(from.grow, to.grow, t)};
    }
};

/// A movement of named bones. The keys of a track are spread evenly over the clip and joined by a smooth curve; in a
/// clip that loops, the last leads back to the first.
///
///     type: AnimationClip
///     length: 0.6
///     tracks:
///       - {bone: LegLeft, turn: [[-40, 0, 0], [40, 0, 0]]}
class AnimationClip : public Asset {
public:
    struct Track {
        static void Describe(Fields<Track>& fields);

        std::string bone;
        std::vector<Vector3> move;
        std::vector<Vector3> turn;
        std::vector<Vector3> grow;
    };

    static void Describe(Fields<AnimationClip>& fields);

    /// `progress` counts lengths of the clip. One that does not loop holds its last key.
    BonePose Sample(const Track& track, float progress) const;

    float length = 1.f;  ///< Seconds.
    bool loops = true;
    std::vector<Track> tracks;

private:
    void OnLoaded() override;
};

}  // namespace Platform
