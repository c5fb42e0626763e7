#pragma once

#include <vector>

#include "tools/sounds/Recipe.h"

namespace Sounds {

constexpr int kSampleRate = 24000;

/// Renders a recipe to mono samples whose peak is the recipe's. The same recipe always gives the same samples.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace Sounds
