/*
 * Feeds the governor simulated frame loads that depend on the quality it has chosen, and checks
 * where it settles.
 */
#include "platform/host/QualityGovernor.h"

#include <gtest/gtest.h>

#include <array>

namespace Platform {
namespace {

TEST(QualityGovernor, SettlesOnTheBestQualityThatFitsAndIgnoresHitches) {
    // A load of 1.1 at plain still counts as fitting, while 1.2 at smooth is too much.
    const struct {
        std::array<float, 3> loads;  // Coarse, plain, smooth.
        PictureQuality expected;
    } machines[] = {
        {{0.1f, 0.2f, 0.3f}, PictureQuality::Smooth},
        {{0.3f, 0.4f, 1.2f}, PictureQuality::Plain},
        {{0.7f, 1.1f, 3.f}, PictureQuality::Plain},
        {{0.9f, 2.f, 5.f}, PictureQuality::Coarse},
    };
    for (const auto& machine : machines) {
        QualityGovernor governor(PictureQuality::Smooth);
        int framesAsExpected = 0;
        for (int frame = 1; frame <= 10'000; ++frame) {
            // Every 500th frame is a hitch. The index needs the qualities numbered from 0 in the
            // order of the loads.
            governor.NoteFrame(frame % 500 == 0 ? 20.f : machine.loads[static_cast<int>(governor.quality())]);
            framesAsExpected += governor.quality() == machine.expected;
        }
        // Leaves at most 299 frames in 10,000 for settling and for trying other qualities.
        EXPECT_GT(framesAsExpected, 9'700) << machine.loads[1];
    }
}

TEST(QualityGovernor, NeverGoesAboveTheBestItWasGiven) {
    QualityGovernor governor(PictureQuality::Plain);
    for (int frame = 0; frame < 1'000; ++frame) {
        governor.NoteFrame(0.1f);
    }
    EXPECT_EQ(governor.quality(), PictureQuality::Plain);
}

}  // namespace
}  // namespace Platform
