/*
 * Builds the text of log lines: a plain or coloured message, or one behind a bracketed header
 * whose name is coloured. Headers that come without a colour share a table kept in `RunState`, so
 * their hues depend on the order in which they first appear.
 */
#include "wendle/Runtime/Diagnostics/WDebug.h"

#include <map>

#include "platform/core/RunState.h"
#include "platform/math/Scalar.h"

namespace Wendle {

using namespace Platform;

namespace {

constexpr float s_headerColorStepStart = 0.05f;
constexpr float s_headerColorStep = 0.05f;

struct HeaderColors {
    int s_headerColorCount = 0;
    std::map<std::string, Color> s_headerColorDict;
};

Color ColorOf(std::string_view header) {
    HeaderColors& colors = RunState<HeaderColors>::Get();
    const auto [entry, isNew] = colors.s_headerColorDict.try_emplace(std::string(header));
    if (isNew) {
        const float turns =
            s_headerColorStepStart + s_headerColorStep * static_cast<float>(colors.s_headerColorCount++);
        // The first header gets hue 0.05 and the second 0.1; past 1 `PingPong` runs back down, so
        // the 21st gets 0.95.
        entry->second = Color::FromHsv(PingPong(turns, 1.f), 1.f, 1.f);
    }
    return entry->second;
}

}  // namespace

std::string WDebug::GetLog(std::string_view message, OptionalColor color) {
    return color ? fmt::format("<color=#{0}>{1}</color>", color->ToHexRgb(), message) : std::string(message);
}

std::string WDebug::GetLog(std::string_view header, std::string_view message, OptionalColor headerColor) {
    const Color color = headerColor ? *headerColor : ColorOf(header);
    return fmt::format("[<color=#{0}>{1}</color>] {2}", color.ToHexRgb(), header, message);
}

}  // namespace Wendle
