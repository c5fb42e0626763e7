/*
 * Lays out short strings and checks where lines break, how text shrinks, what colour tags do and
 * where a capital sits. Expected widths come from WidthOf, which measures with the same layout and
 * a default style, so no glyph size is written into the tests.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

float WidthOf(std::string_view text) {
    TextLayout layout;
    layout.Set(text, {});
    return layout.extent().x;
}

TEST(TextLayout, BreaksLinesToKeepWithinTheBox) {
    // With room for two letters, "mmmmm" breaks inside the word as mm, mm, m. A box of no width
    // still takes one letter a line, and the empty line between two newlines counts.
    const struct {
        const char* text;
        float boxWidth;
        int lines;
        float width;
    } cases[] = {
        {"one two", WidthOf("one two") + 1.f, 1, WidthOf("one two")},
        {"one two three", WidthOf("one two") + 1.f, 2, WidthOf("one two")},
        {"one\n\nthree", 1000.f, 3, WidthOf("three")},
        {"mmmmm", WidthOf("mm") + 1.f, 3, WidthOf("mm")},
        {"mm", 0.f, 2, WidthOf("m")},
    };
    for (const auto& each : cases) {
        TextLayout layout;
        layout.Set(each.text, {.wraps = true}, {each.boxWidth, 500.f});
        EXPECT_EQ(layout.lineCount(), each.lines) << each.text;
        EXPECT_FLOAT_EQ(layout.extent().x, each.width) << each.text;
    }
}

TEST(TextLayout, ShrinksOnlyAsFarAsNeeded) {
    const float room = WidthOf("Monster Collection") * 0.6f;
    TextLayout layout;
    layout.Set("Monster Collection", {.shrinksToFit = true}, {room, 40.f});
    EXPECT_LE(layout.extent().x, room);
    EXPECT_GT(layout.extent().x, room * 0.9f);
}

TEST(TextLayout, TagsColourLettersAndTakeNoRoom) {
    // Closing the inner tag brings back the outer colour, so d is red again. The tag with an
    // unreadable colour stays as text, and letter 4 is its "<".
    const char* text = "a<color=#FF0000>b<color=#0000FF>é</color>d</color><color=x>";
    TextLayout layout;
    layout.Set(text, {});
    EXPECT_EQ(TextLayout::WithoutTags(text), "abéd<color=x>");
    EXPECT_FLOAT_EQ(layout.extent().x, WidthOf("abéd<color=x>"));
    EXPECT_FALSE(layout.letters()[0].color);
    EXPECT_EQ(layout.letters()[1].color, (Color{1.f, 0.f, 0.f}));
    EXPECT_EQ(layout.letters()[2].color, (Color{0.f, 0.f, 1.f}));
    EXPECT_EQ(layout.letters()[3].color, (Color{1.f, 0.f, 0.f}));
    EXPECT_FALSE(layout.letters()[4].color);
}

TEST(TextLayout, CentresCapitalsInTheBox) {
    TextLayout layout;
    layout.Set("H", {.size = 40.f}, {200.f, 100.f});
    EXPECT_LT(Distance(layout.letters()[0].quad.center(), {100.f, 50.f}), 1.f);
}

}  // namespace
}  // namespace Platform
