/*
 * Declares pages that differ in their title and in the rows that `Initialize` adds. They hold no
 * state of their own and need no arguments, so a link can be made with `AddPageLink<TimePage>()`.
 * A link asks a page for its title without initializing it, so `Title` must not depend on the
 * rows.
 */
#pragma once

// The debug menu's own pages. Each shows the live state of one part of the engine.

#include "platform/debug/DebugPage.h"

namespace Platform {

// Facts about the device and its system, with the game's peak memory.
class SystemInfoPage final : public DebugPage {
public:
    std::string Title() const override { return "System Info"; }
    void Initialize() override;
};

class TimePage final : public DebugPage {
public:
    std::string Title() const override { return "Time"; }
    void Initialize() override;
};

class ApplicationPage final : public DebugPage {
public:
    std::string Title() const override { return "Application"; }
    void Initialize() override;
};

class ScreenPage final : public DebugPage {
public:
    std::string Title() const override { return "Screen"; }
    void Initialize() override;
};

class QualitySettingsPage final : public DebugPage {
public:
    std::string Title() const override { return "Quality Settings"; }
    void Initialize() override;
};

class InputPage final : public DebugPage {
public:
    std::string Title() const override { return "Input"; }
    void Initialize() override;
};

class PhysicsPage final : public DebugPage {
public:
    std::string Title() const override { return "Physics"; }
    void Initialize() override;
};

// Counts `Body2D` components, which `PhysicsPage` leaves out, and shows the same step length.
class Physics2DPage final : public DebugPage {
public:
    std::string Title() const override { return "Physics 2D"; }
    void Initialize() override;
};

class GraphicsPage final : public DebugPage {
public:
    std::string Title() const override { return "Graphics"; }
    void Initialize() override;
};

}  // namespace Platform
