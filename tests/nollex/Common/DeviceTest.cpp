/*
 * Checks camera shake, tilt detection and country lookup by feeding the engine fake device state
 * and stepping its clock by hand. Each test sets a state, lets time pass with RunSeconds where the
 * component needs it, then reads the result back.
 */
#include "nollex/Common/CameraShake.h"
#include "nollex/Common/CountryCodeUtils.h"
#include "nollex/Common/ShakeDetector.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "tests/support/EngineTest.h"

namespace Nollex {
namespace {

using namespace Platform;

struct SdkDevice : Testing::EngineTest, Object {};

// The second shake starts while the camera is already displaced. Had it taken that place as its
// rest, the camera would settle away from (1, 2, 3).
TEST_F(SdkDevice, OverlappingCameraShakesEndWhereTheFirstBegan) {
    const Ref<Transform> camera = Spawn("{at: [1, 2, 3], CameraShake: {}}")->transform();
    CameraShake::INSTANCE()->Shake();
    RunSeconds(0.1);
    EXPECT_GT(Distance(camera->position(), Vector3(1, 2, 3)), 0.1f);
    CameraShake::INSTANCE()->Shake();
    RunSeconds(0.4);
    EXPECT_LT(Distance(camera->position(), Vector3(1, 2, 3)), 1e-4f);
}

// The failing rows each break one condition: three swings instead of four, 0.6 seconds between
// them, swings of only 20 degrees, and steps of 40 degrees that never turn back.
TEST_F(SdkDevice, OnlyQuickWideSwingsBothWaysAreAShake) {
    const struct {
        std::vector<float> degrees;
        double seconds;
        bool isShake;
    } cases[] = {
        {{40, -40, 40, -40}, 0.1, true},  {{40, -40, 40}, 0.1, false},      {{40, -40, 40, -40}, 0.6, false},
        {{10, -10, 10, -10}, 0.1, false}, {{40, 80, 120, 160}, 0.1, false},
    };
    // Four swings of over 30 degrees, each within half a second of the one before.
    const std::string settings =
        "ShakeDetector: {numChangeAccelerationToShake: 4, maxTimeToChangeAcceleration: 0.5, "
        "minAngleChangeAcceleration: 30}";
    const Ref<ShakeDetector> detector = Spawn(settings)->GetComponent<ShakeDetector>();
    for (const auto& row : cases) {
        bool isShake = false;
        detector->WaitingShake({this, [&] { isShake = true; }});
        for (const float degrees : row.degrees) {
            // Tilting the phone is imitated by turning the downward pull about the forward axis.
            Input::SetAcceleration(AngleAxis(degrees, kForward) * -kUp);
            RunSeconds(row.seconds);
        }
        EXPECT_EQ(isShake, row.isShake) << &row - cases;
    }
}

TEST_F(SdkDevice, CountryFollowsTheLanguage) {
    // Only the first pair is spelled out, to give the list its type. Both iw and in are the old
    // codes for Hebrew and Indonesian.
    for (const auto& [language, country] :
         {std::pair{"cs", "cz"}, {"zh-Hant", "cn"}, {"hi", "us"}, {"iw", "il"}, {"in_ID", "id"}}) {
        Application::current().language = language;
        EXPECT_EQ(CountryCodeUtils::GetMyCountryCode(), country);
    }
}

}  // namespace
}  // namespace Nollex
