/*
 * Draws from a weighted list and compares its text dump to see how it treats proportions, weights
 * below one and refused calls.
 */
#include "game/Scripts/Logic/Collections/WeightedList.h"

#include <gmock/gmock.h>

#include <climits>

namespace Game {
namespace {

using List = WeightedList<char>;

TEST(WeightedList, DrawsInProportionEvenWithHugeWeights) {
    // The larger unit brings the total of 8 units to just under INT_MAX. In both cases 1:3:4 over
    // 8000 draws should give about 1000, 3000 and 4000.
    for (const int unit : {1, INT_MAX / 8}) {
        List list({{'a', unit}, {'b', 3 * unit}, {'c', 4 * unit}}, Platform::RandomGenerator(1));
        std::string draws;
        for (int draw = 0; draw < 8000; ++draw) {
            draws += list.Next();
        }
        EXPECT_NEAR(std::ranges::count(draws, 'a'), 1000, 120);
        EXPECT_NEAR(std::ranges::count(draws, 'b'), 3000, 180);
    }
}

TEST(WeightedList, BadWeightsBecomeOneByDefault) {
    List list(List::Collection{{'a', 5}, {'b', 3}});
    list.SubtractWeightFromAll(3);
    list.Insert(0, 'c', -5);
    // Subtracting 3 leaves 2 and 0, and the 0 is raised to 1. The inserted -5 also becomes 1, so
    // the total is 1 + 2 + 1 = 4.
    EXPECT_EQ(list.ToString(), "WeightedList<char>: TotalWeight:4, Min:1, Max:2, Count:3, {c:1, a:2, b:1}");
    list.Clear();
    EXPECT_EQ(list.Next(), '\0');
}

TEST(WeightedList, WhatIsRefusedChangesNothing) {
    List list(List::Collection{{'a', 5}, {'b', 3}});
    list.BadWeightErrorHandling = WeightErrorHandlingType::ThrowExceptionOnAdd;
    const std::string before = list.ToString();
    EXPECT_THROW(list.Add({{'c', 1}, {'d', 0}}), std::invalid_argument);
    EXPECT_THROW(list.SubtractWeightFromAll(3), std::invalid_argument);
    EXPECT_THROW(list.SetWeightOfAll(0), std::invalid_argument);
    // The weights total 8, so this goes past INT_MAX by exactly one.
    EXPECT_THROW(list.Add('c', INT_MAX - 7), std::overflow_error);
    EXPECT_THROW(list.AddWeightToAll(INT_MAX), std::overflow_error);
    EXPECT_THROW(list.Remove('z'), std::out_of_range);
    EXPECT_THROW(list.SetWeight('z', 1), std::out_of_range);
    EXPECT_EQ(list.ToString(), before);
    EXPECT_THROW(List(List::Collection{{'a', 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace Game
