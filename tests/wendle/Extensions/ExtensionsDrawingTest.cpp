/*
 * Checks the helpers that measure what is drawn: camera edges, sprite pivots and texture
 * coordinates, renderer bounds and clip lengths. Objects are spawned from text with simple sizes,
 * so the expected numbers can be worked out by hand.
 */
#include "platform/device/Screen.h"
#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Extensions/ExtensionsAnimator.h"
#include "wendle/Runtime/Extensions/ExtensionsCamera.h"
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"
#include "wendle/Runtime/Extensions/ExtensionsSprite.h"
#include "wendle/Runtime/Extensions/ExtensionsSpriteView.h"

namespace Wendle {
namespace {

using namespace Platform;
using ExtensionsDrawingTest = Testing::EngineTest;

TEST_F(ExtensionsDrawingTest, ACameraGivenAWidthShowsThatMuchAroundItself) {
    Screen::SetSize({1000, 500});
    Camera& camera = *Spawn("{at: [1, 2, 0], Camera: {_lens: {isOrthographic: true}}}")->GetComponent<Camera>();
    // The screen is twice as wide as high, so a width of 12 makes a height of 6. Around (1, 2)
    // that reaches from -5 to 7 and from -1 to 5.
    ExtensionsCamera::SetWidth(camera, 12.f);

    const Vector3 topLeft{ExtensionsCamera::Left(camera), ExtensionsCamera::Top(camera), 4.f};
    const Vector3 bottomRight{ExtensionsCamera::Right(camera), ExtensionsCamera::Bottom(camera), 4.f};
    EXPECT_EQ(topLeft, Vector3(-5.f, 5.f, 4.f));
    EXPECT_LT(Distance(camera.WorldToScreenPoint(topLeft), {0.f, 500.f, 4.f}), 0.01f);
    EXPECT_LT(Distance(camera.WorldToScreenPoint(bottomRight), {1000.f, 0.f, 4.f}), 0.01f);
}

TEST_F(ExtensionsDrawingTest, ASpriteIsMeasuredAroundItsPivot) {
    const Sprite& sprite =
        *Spawn("SpriteView: {_sprite: {use: Pictures/Skins/Pip.png, _pivot: [0.25, 1], _pixelsPerUnit: 64}}")
             ->GetComponent<SpriteView>()
             ->sprite();
    // Taken from the width and used for both axes, as the picture is square.
    const float side = sprite.size().x / 64.f;
    EXPECT_EQ(ExtensionsSprite::NormalizedPivot(sprite), Vector2(0.25f, 1.f));
    EXPECT_EQ(ExtensionsSprite::GetScale(sprite, side * 2.f, side * 3.f, false), Vector3(2.f, 3.f, 1.f));
    // With the last argument true, both axes take the larger ratio: 3 and not 2.
    EXPECT_EQ(ExtensionsSprite::GetScale(sprite, side * 2.f, side * 3.f, true), Vector3(3.f, 3.f, 1.f));

    float left = 0.f, top = 4.f, right = 8.f, bottom = 0.f;
    // Shifts the box by its size times the pivot's distance from the middle: 8 * (0.5 - 0.25) = 2
    // across. Upwards it would be 4 * (0.5 - 1) = -2, which the flip turns into 2.
    ExtensionsSprite::FixPosByPivot(sprite, left, top, right, bottom, false, true);
    EXPECT_EQ(Vector4(left, top, right, bottom), Vector4(2.f, 6.f, 10.f, 2.f));

    // The flip across swaps left and right; a sprite without a picture gives zeros.
    ExtensionsSprite::GetUVs(sprite, left, top, right, bottom, true, false);
    EXPECT_EQ(Vector4(left, top, right, bottom), Vector4(1.f, 1.f, 0.f, 0.f));
    ExtensionsSprite::GetUVs(Sprite(), left, top, right, bottom);
    EXPECT_EQ(Vector4(left, top, right, bottom), Vector4());
}

TEST_F(ExtensionsDrawingTest, RendererBoundsEncloseActiveChildrenOnly) {
    // The mirrored part lies at 3 and -3 around x 10, so with half its size it spans 6 to 14. The
    // turned mesh has its length of 4 along z. The inactive child would lift the top beyond 50.
    const Bounds bounds = ExtensionsSceneObject::GetRendererBounds(Spawn(R"(
        at: [10, 0, 0]
        children:
          - {rotate: 90, scale: [4, 2, 2], MeshRenderer: {}}
          - {at: [0, 5, 0], ModelRenderer: {_parts: [{at: [3, 0, 0], size: 2, mirror: true}]}}
          - {at: [0, 50, 0], active: false, MeshRenderer: {}})"));
    EXPECT_LT(Distance(bounds.min, {6.f, -1.f, -2.f}), 1e-4f);
    EXPECT_LT(Distance(bounds.max, {14.f, 6.f, 2.f}), 1e-4f);
    // Without a renderer the bounds are zero and do not take the object's position.
    EXPECT_EQ(ExtensionsSceneObject::GetRendererBounds(Spawn("at: [1, 2, 3]")).max, Vector3());
}

TEST_F(ExtensionsDrawingTest, AClipIsFoundByItsExactName) {
    const Animator& animator = *Spawn(R"(
        Animator: {_controller: {_layers: [{states: [{name: A, clip: Animations/Idle, blendClip: Animations/Run}]}]}})")
                                    ->GetComponent<Animator>();
    // The blend clip is searched too. A name in another case finds nothing and gives 0.
    EXPECT_EQ(ExtensionsAnimator::GetLength(animator, "Run"), animator.controller()->clips().back()->length);
    EXPECT_EQ(ExtensionsAnimator::GetLength(animator, "run"), 0.f);
}

}  // namespace
}  // namespace Wendle
