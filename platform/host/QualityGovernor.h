#pragma once

#include "platform/render/Painter.h"

namespace Platform {

/// Picks the best picture quality that this machine draws in time.
class QualityGovernor {
public:
    /// It starts at `best`, and never goes above it.
    explicit QualityGovernor(PictureQuality best) : _best(best), _quality(best) {}

    PictureQuality quality() const { return _quality; }

    /// `load` is the time that a frame's work took, over the time that a frame may take.
    void NoteFrame(float load);

private:
    PictureQuality _best;
    PictureQuality _quality;
    int _slowFrames = 0;  ///< Less the others since, so that a lone hitch counts for nothing.
    int _easyFramesInARow = 0;
    int _patience = 60;  ///< Easy frames before a step up. It doubles at each step down, so that the picture settles.
};

}  // namespace Platform
