/*
 * Checks the small helpers for lists, transforms, vectors and log text, mostly at their edges:
 * indices out of range, empty lists, halves and repeated names. The tests share no data and lean
 * on the engine fixture for spawned objects and for collecting logged errors.
 */
#include <gmock/gmock.h>

#include <climits>
#include <numeric>

#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Diagnostics/WDebug.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"
#include "wendle/Runtime/Extensions/ExtensionsTransform.h"
#include "wendle/Runtime/Extensions/ExtensionsVector.h"

namespace Wendle {
namespace {

using namespace Platform;
using ExtensionsTest = Testing::EngineTest;

TEST_F(ExtensionsTest, IndicesWrapOrClampAndAnEmptyListIsRefused) {
    std::vector<int> list{10, 20, 30};
    // Looping must give a remainder that is not negative, even for the extreme integers: INT_MAX
    // leaves 1, and INT_MIN leaves -2, which becomes 1, so both reach 20. GetTry answers an index
    // outside the list with a default value.
    for (const auto& [index, looped, clamped] :
         {std::tuple{-1, 30, 10}, {-3, 10, 10}, {3, 10, 30}, {INT_MAX, 20, 30}, {INT_MIN, 20, 10}}) {
        EXPECT_EQ(ExtensionsList::GetLoop(list, index), looped) << index;
        EXPECT_EQ(ExtensionsList::GetClamp(list, index), clamped) << index;
        EXPECT_EQ(ExtensionsArray::GetTry(list, index), 0) << index;
    }
    EXPECT_EQ(ExtensionsList::Pop(list), 30);
    list.clear();
    // Popping an empty list gives a default value, whereas a random pick from it throws.
    EXPECT_EQ(ExtensionsList::Pop(list), 0);
    EXPECT_THROW(ExtensionsList::GetRandom(list), std::out_of_range);
}

TEST_F(ExtensionsTest, TheArrayShuffleEndsAndIsFairAtAnyLength) {
    for (const int length : {2, 200, 256, 700}) {
        int landedInFirstHalf = 0;
        for (int round = 0; round < 400; ++round) {
            std::vector<int> array(length);
            std::iota(array.begin(), array.end(), 0);
            ExtensionsArray::Shuffle(array);
            // A fair shuffle puts a value from the lower half last in about half of the 400
            // rounds. The standard deviation is 10, so the tolerance of 35 allows three and a half
            // of them.
            landedInFirstHalf += array.back() < length / 2;
        }
        EXPECT_NEAR(landedInFirstHalf, 200, 35) << length;
    }
}

TEST_F(ExtensionsTest, AxisEditsLeaveTheOtherAxes) {
    using namespace ExtensionsTransform;
    const auto child = Spawn("{at: [10, 0, 0], children: [{at: [1, 2, 3], scale: [1, 3, 1]}]}")->transform()->child(0);
    // Sets world axes: under a parent at x 10, a world x of 5 is a local x of -5.
    SetXZ(child, 5, 6);
    TranslateLocalY(child, 1);
    EXPECT_EQ(child->localPosition(), (Vector3{-5, 3, 6}));
    ScaleByXY(child, 2);
    EXPECT_EQ(child->localScale(), (Vector3{2, 6, 1}));
    // Sets the scale outright, unlike ScaleByXY, which multiplies: (2, 6, 1) becomes (2, 2, 2) and
    // not (4, 12, 2).
    ScaleByXYZ(child, 2, 2, 2);
    EXPECT_EQ(child->localScale(), Vector3{2});
}

TEST_F(ExtensionsTest, ChildrenAreSortedCopiedAndAllDestroyed) {
    const auto parent = Spawn("children: [{name: C}, {name: A, at: [0, 1, 0]}, {name: B}]");
    // The copy keeps the name A, hence the two in the expected text.
    ExtensionsSceneObject::Create(parent->transform()->child(1), parent->transform());
    ExtensionsTransform::SortAlphabetically(parent->transform());
    std::string names;
    // Visits the parent before its children, so its name comes first.
    ExtensionsTransform::RecursiveAction(parent->transform(), [&](Ref<Transform> each) { names += each->name(); });
    EXPECT_EQ(names, parent->name() + "AABC");
    ExtensionsSceneObject::DestroyChildrenImmediate(parent);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(ExtensionsTest, AnglesReadAsACompassAndHalvesRoundToEven) {
    // Angles run clockwise from up, so left is 270, while Rotate turns counterclockwise.
    EXPECT_FLOAT_EQ(ExtensionsVector2::ToAngle({-1, 0}), 270.f);
    EXPECT_LT(Distance(ExtensionsVector2::Rotate({1, 0}, 90), Vector2{0, 1}), 1e-6f);
    EXPECT_EQ(ExtensionsVector3::RoundToInt({0.5f, 1.5f, -2.5f}), (Vector3Int{0, 2, -2}));
}

TEST_F(ExtensionsTest, EachLogHeaderKeepsAHueOfItsOwnAndOnlyDevelopmentBuildsWrite) {
    const std::string first = WDebug::GetLog("Ads", "x");
    EXPECT_EQ(WDebug::GetLog("Shop", "y"), "[<color=#FF9900>Shop</color>] y");
    // Asked for again after another header, so the colour must have been remembered or derived
    // from the name.
    EXPECT_EQ(WDebug::GetLog("Ads", "x"), first);
    WDebug::LogError<WDebug>("oops");
    EXPECT_EQ(TakeErrors().size(), WDebug::kIsDevelopmentBuild ? 1u : 0u);
}

}  // namespace
}  // namespace Wendle
