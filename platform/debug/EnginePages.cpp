/*
 * Fills the engine's debug pages with pairs of a title and a function that reads one value.
 * `Initialize` just stores these functions; the rows call them again in each frame, so a reading
 * should be cheap and free of side effects on the game. Values that are neither text, truth value
 * nor number are first formatted into a string here.
 */
#include "platform/debug/EnginePages.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/fields/EnumNames.h"
#include "platform/physics/Body.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

constexpr long kKilo = 1024;

std::string SpellVector(const Vector3& vector) {
    return fmt::format("{:.2f}, {:.2f}, {:.2f}", vector.x, vector.y, vector.z);
}

utsname System() {
    // Zeroed first, so the fields are empty strings if the call fails.
    utsname system{};
    uname(&system);
    return system;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, so one division is enough: 524288 becomes 512. It never
    // falls during the run.
    return usage.ru_maxrss / kKilo;
}

template <class T>
size_t CountActive() {
    // Searches the world anew on each call, which means once a frame for each row that shows a
    // count.
    return World::FindAll<T>().size();
}

}  // namespace

void SystemInfoPage::Initialize() {
    AddValue("System", [] { return fmt::format("{} {}", System().sysname, System().release); });
    // The copy matters: `machine` is an array inside a temporary, so a bare pointer to it would
    // dangle. A character pointer would also pick the truth value overload of `Spell` and show
    // "Yes".
    AddValue("Processor", [] { return std::string(System().machine); });
    // Counts the processors that are online at the moment, so the figure can change while the page
    // is open.
    AddValue("Cores", [] { return sysconf(_SC_NPROCESSORS_ONLN); });
    // Divides between the multiplications to keep the product small where a long has 32 bits. With
    // 2097152 pages of 4096 bytes: 2048, then 8388608, then 8192 MB; multiplying first would pass
    // through 8589934592.
    AddValue("Memory (MB)", [] { return sysconf(_SC_PHYS_PAGES) / kKilo * sysconf(_SC_PAGESIZE) / kKilo; });
    AddValue("Most used by the game (MB)", PeakMegabytes);
}

void TimePage::Initialize() {
    AddValue("Time", Clock::time);
    AddValue("Unscaled time", Clock::unscaledTime);
    AddValue("Time scale", Clock::timeScale);
    AddValue("Held", Clock::isHeld);
    AddValue("Frame", Clock::frame);
    // Seconds to milliseconds: 0.02 shows as "20.00".
    AddValue("Frame length (ms)", [] { return 1000.f * Clock::unscaledDeltaTime(); });
    AddValue("Unix time", [] { return Clock::unixMilliseconds() / 1000; });
}

void ApplicationPage::Initialize() {
    // The lambda returns a copy, so the row holds no reference into the application's state.
    AddValue("Identifier", [] { return Application::current().identifier; });
    AddValue("Version", Application::version);
    AddValue("Language", [] { return Application::current().language; });
    AddValue("Scene", [] { return World::activeScene().name; });
    AddValue("Sounds playing", Audio::playingCount);
    AddValue("Data folder", [] { return Paths::current().persistentData; });
}

void ScreenPage::Initialize() {
    AddValue("Size", [] { return fmt::format("{} x {}", Screen::width(), Screen::height()); });
    AddValue("Safe area", [] {
        const Rect area = Screen::safeArea();
        return fmt::format("{} x {} from {}, {}", area.width, area.height, area.x, area.y);
    });
    AddValue("Dots per inch", Screen::dpi);
    AddValue("Pixels per UI unit", UiRect::pixelsPerUnit);
    AddValue("Orientation", [] { return std::string(NameOf(Screen::orientation())); });
}

void QualitySettingsPage::Initialize() {
    AddValue("Picture quality", [] { return std::string(NameOf(LastPicture::current().quality)); });
    AddValue("Target frame rate", [] { return Application::current().targetFrameRate; });
    AddValue("Vertical sync", [] { return Application::current().verticalSync; });
}

void InputPage::Initialize() {
    AddValue("Touch screen", Input::hasTouchScreen);
    // Shared, because the item is copied into its row and the row may be rebuilt: all copies of
    // the function write to the one text. It starts again at "None" when the page is made anew.
    AddValue("Last touch", [last = std::make_shared<std::string>("None")] {
        // With several touches the last in the list wins; with none, the text of an earlier frame
        // stays.
        for (const Touch& touch : Input::touches()) {
            *last = fmt::format("{} at {:.0f}, {:.0f}", NameOf(touch.phase), touch.position.x, touch.position.y);
        }
        return *last;
    });
    AddValue("Acceleration", [] { return SpellVector(Input::acceleration()); });
}

void PhysicsPage::Initialize() {
    AddValue("Gravity", [] { return SpellVector(Body::kGravity); });
    // A constant cannot be called, so a lambda wraps it to serve as a reader.
    AddValue("Step (s)", [] { return Clock::kPhysicsStep; });
    AddValue("Colliders", CountActive<Collider>);
    AddValue("Bodies", CountActive<Body>);
}

void Physics2DPage::Initialize() {
    AddValue("Step (s)", [] { return Clock::kPhysicsStep; });
    AddValue("Bodies", CountActive<Body2D>);
}

void GraphicsPage::Initialize() {
    AddValue("Device", [] { return LastPicture::current().device; });
    AddValue("Draw calls", [] { return LastPicture::current().stats.drawCalls; });
    AddValue("Triangles", [] { return LastPicture::current().stats.triangles; });
    AddValue("Renderers", [] { return Renderer::all().size(); });
    // Tested in each reading, since there may be no main camera, and using an absent one would
    // throw.
    AddValue("Camera", [] { return Camera::main() ? SpellVector(Camera::main()->transform()->position()) : "None"; });
}

}  // namespace Platform
