#pragma once

// Reading the screen and touching it, as a person does.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiRect.h"
#include "tools/playtest/Playthrough.h"

namespace Platform {
class Button;
class Component;
}  // namespace Platform

namespace Playtest {

/// Of the visible labels, from the bottom up and without their colour tags.
std::vector<std::string> VisibleTexts();

/// Whether a visible label contains that text.
bool IsTextVisible(const std::string& text);

/// The topmost visible label with that text, else the UI object of that name.
Platform::Ref<Platform::UiRect> FindControl(const std::string& label);

/// The pixel in the middle of that.
std::optional<Platform::Vector2> Locate(const std::string& label);

/// Of a UI object, in pixels.
Platform::Vector2 CentreOf(const Platform::Component& component);

/// Those that a finger on their middle would press now.
std::vector<Platform::Ref<Platform::Button>> ReachableButtons();

/// One of those at random, if there is any.
void TapAnyButton(Playthrough& game);

/// A finger goes down there, and up a frame later.
void Tap(Playthrough& game, const Platform::Vector2& pixel);

/// Puts a finger on the joystick from the next frame on, or takes it off for zero. False when no joystick shows.
bool HoldStick(const Platform::Vector2& deflection);

}  // namespace Playtest
