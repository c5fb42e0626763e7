#pragma once

#include <string>

namespace Game {

class UtilsNumber {
public:
    /// Whole below 10000; from there with a unit and two decimals at most, cut off: "12.34K", "2.5M", "1aa".
    static std::string Format(float value);
};

}  // namespace Game
