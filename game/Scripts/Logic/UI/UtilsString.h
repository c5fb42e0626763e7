#pragma once

#include <string>
#include <string_view>

namespace Game {

class UtilsString {
public:
    /// "TheFloorIsLava" gives "The Floor Is Lava", and a blank text the empty one.
    static std::string AddSpacesToSentence(std::string_view text);
};

}  // namespace Game
