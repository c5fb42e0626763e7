#pragma once

// Reading the screen and touching it, as a person does.

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// Of the visible labels, from the bottom up and without their colour tags.
std::vector<std::string> VisibleTexts();

/// Whether a visible label contains that text.
bool IsTextVisible(const std::string& text);

/// The pixel in the middle of the topmost visible label with that text, else of the UI object of that name.
std::optional<Platform::Vector2> Locate(const std::string& label);

/// A finger goes down there, and up a frame later.
void Tap(Playthrough& game, const Platform::Vector2& pixel);

/// Puts a finger on the joystick from the next frame on, or takes it off for zero. False when no joystick shows.
bool HoldStick(const Platform::Vector2& deflection);

}  // namespace Playtest
