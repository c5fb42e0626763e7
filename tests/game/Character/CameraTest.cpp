/*
 * Drives a spawned player with simulated fingers, a stick and levels written as text, then checks
 * where the follow camera ends up and which way it looks. The fixture asks the player's camera
 * manager for the transform at each call, so a test sees the state after the last frame run. Drag
 * leaves its finger down, so the test that drags twice lifts it with Up in between, at the point
 * where the first drag ended.
 */
#include "game/Scripts/Logic/Camera/CameraManager.h"
#include "game/Scripts/Logic/Camera/CameraThirdPerson.h"
#include "game/Scripts/Logic/Camera/CameraTutorial.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "platform/physics/Physics.h"
#include "tests/game/Character/RigTest.h"

namespace Game {
namespace {

using namespace Platform;

class PlayerCamera : public RigTest {
protected:
    const Transform& camera() const { return *player->cameraManager()->cameraTransform(); }
    // The yaw is folded into a signed angle, so a camera turned to 270 degrees reads as -90.
    float heading() const { return DeltaAngle(0.f, camera().eulerAngles().y); }

    /// A third finger, which stays down.
    void Drag(
        const Vector2& pixels, int frames, const std::function<void()>& eachFrame = [] {}) {
        const Vector2 start{400, 500};
        Down(0, start);
        for (int frame = 1; frame <= frames; ++frame) {
            // The offset is measured from the start and not added up, so the last move lands on
            // start + pixels whatever the frame count; with 40 frames, frame 10 is a quarter of
            // the way.
            Move(0, start + pixels * (static_cast<float>(frame) / static_cast<float>(frames)));
            eachFrame();
        }
    }
};

TEST_F(PlayerCamera, ADragTurnsItEquallyFarAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        framesPerSecond = rate;
        Enter(kFloor);
        Drag({320, 0}, rate / 2);
        RunSeconds(0.5);
        // This is 80 degrees for 320 pixels, a quarter of a degree per pixel. The later drags
        // follow from it: 360 pixels make a right angle, 720 a half turn and 1440 a full one.
        EXPECT_NEAR(heading(), 2.f * 20.f * 2.f, 0.5f) << "two inches at " << rate;
    }
}

TEST_F(PlayerCamera, MovingLookingAndJumpingWorkAtOnce) {
    Enter(kFloor);
    Stick({0, 1});
    PressAction();
    Drag({360, 0}, 15);
    RunFrames(3);
    EXPECT_GT(position().y, 1.f);
    // The stick still points forward, but the view has turned by 90 degrees, so the full walking
    // speed shows along x.
    EXPECT_NEAR(character->motor()->baseVelocity().x, 4.5f, 0.3f);
}

TEST_F(PlayerCamera, StartsBehindWhereverTheCharacterIsFirstPlaced) {
    Enter(kFloor);
    character->motor()->Place({0, 0.5f, 0}, AngleAxis(90.f, kUp));
    RunFrames();
    EXPECT_NEAR(heading(), 90.f, 0.1f);
    EXPECT_NEAR(camera().position().x, -7.f, 0.01f);
}

TEST_F(PlayerCamera, SwoopsInFromAboveAndBehindAfterARevival) {
    Enter(kFloor);
    character->Revive({30, 0, 0}, AngleAxis(90.f, kUp));
    RunFrames();
    // The character faces +x at x = 30, so this is 20 behind and 10 above it. The camera then
    // settles 7 behind and 4.6 above; at size 2 both double to 14 and 9.2, hence x = 16.
    EXPECT_LT(Distance(camera().position(), {10, 10, 0}), 0.01f);
    RunSeconds(2);
    EXPECT_LT(Distance(camera().position(), {23, 4.6f, 0}), 0.05f);

    character->scale()->SetScale(2.f);
    RunSeconds(2);
    EXPECT_LT(Distance(camera().position(), {16, 9.2f, 0}), 0.05f);
}

TEST_F(PlayerCamera, IgnoresAZoomFromBeforeItsStart) {
    Enter(kFloor);
    RunSeconds(2);
    const Vector3 unzoomed = camera().position();

    SpawnLevel(kFloor);
    // No frame is run between spawning the level and this call, so the zoom comes before the
    // camera has begun to follow.
    player->cameraManager()->cameraThirdPerson()->Zoom(3.f);
    RunSeconds(2.2);
    EXPECT_LT(Distance(camera().position(), unzoomed), 0.01f);
}

TEST_F(PlayerCamera, IsNeverInsideOrBehindAWall) {
    Enter(kFloor +
          R"({use: Kit/Block, at: [0.7, 9, 0], size: [0.4, 9, 30]}, {use: Kit/Block, at: [-3, 9, 2], size: [1, 9, 1]},
        {use: Kit/Block, at: [0, 3, 8], size: [12, 1, 8]})");
    // The ray stops at the camera, so walls beyond it do not count. A failed ASSERT leaves just
    // this lambda, and the drag goes on to its next frame.
    const auto check = [&] {
        const Vector3 eye = camera().position();
        const Vector3 head = position() + kUp * 1.4f;
        ASSERT_FALSE(Physics::Raycast(head, eye - head, Distance(eye, head), LayerMask::Only(0)));
        ASSERT_TRUE(Physics::OverlapSphere(eye, 0.19f, LayerMask::Only(0)).empty());
    };
    Drag({1440, 200}, 40, check);
    Up(0, {1840, 700});
    Stick({0, 1});
    Drag({0, -300}, 200, check);
}

TEST_F(PlayerCamera, DucksIntoATunnelInsteadOfClosingIn) {
    Enter(kFloor + "{use: Kit/Block, at: [0, 3, 0], size: [4, 1, 40]}");
    RunSeconds(2);
    // A block's position gives its top, so this one spans heights 2 to 3 and the camera has to
    // stay below 2 while keeping its distance behind.
    EXPECT_LT(camera().position().y, 2.f);
    EXPECT_LT(camera().position().z, -6.f);
}

TEST_F(PlayerCamera, SwingsBehindWhenAWallLeavesItNoRoom) {
    // A wall a step ahead of the character, which faces it; the camera is turned round to the wall's side.
    Enter(kFloor + "{use: Kit/Block, at: [0, 8, 1.2], size: [20, 8, 1]}");
    // Half a turn puts the camera on the wall's side, where the near face at z = 0.7 leaves it
    // hardly any room.
    Drag({720, 0}, 30);
    Up(0, {1120, 500});
    RunFrames(2);
    ASSERT_LT(Distance(camera().position(), position()), 2.f) << "pressed against the wall";

    RunSeconds(0.5);
    EXPECT_LT(Distance(camera().position(), position()), 2.f) << "it waits for the player";
    RunSeconds(3);
    EXPECT_LT(camera().position().z, -5.f);
    EXPECT_NEAR(heading(), 0.f, 5.f);
}

TEST_F(PlayerCamera, FliesOutAndBackAndFollowsAgain) {
    Enter(kFloor);
    const Vector3 home = camera().position();
    const Sequence flight = player->cameraManager()->cameraTutorial()->Play({9, 20, 9}, {60, 90, 0});
    RunSeconds(2.5);
    EXPECT_LT(Distance(camera().position(), {9, 20, 9}), 1e-3f);
    EXPECT_NEAR(heading(), 90.f, 0.01f);
    RunSeconds(1.6);
    EXPECT_FALSE(flight.isAlive());
    EXPECT_LT(Distance(camera().position(), home), 0.01f);

    Stick({0, 1});
    RunSeconds(1);
    EXPECT_GT(camera().position().z, home.z + 3.f);

    Stick({});
    // The camera has to come to rest first, or the position noted here would not be the one the
    // second flight returns to.
    RunSeconds(1);
    const Vector3 behind = camera().position();
    const Sequence again = player->cameraManager()->cameraTutorial()->Play({-9, 15, 0}, {45, -90, 0});
    RunSeconds(2.5);
    EXPECT_LT(Distance(camera().position(), {-9, 15, 0}), 1e-3f) << "a second flight goes where it is sent";
    EXPECT_NEAR(heading(), -90.f, 0.01f);
    RunSeconds(1.6);
    EXPECT_FALSE(again.isAlive());
    EXPECT_LT(Distance(camera().position(), behind), 0.01f) << "and comes back to where it began";
}

}  // namespace
}  // namespace Game
