#include "platform/host/Window.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <utility>

#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/host/QualityGovernor.h"
#include "platform/host/private/GlWindow.h"
#include "platform/host/private/InputFeed.h"
#include "platform/host/private/Peripherals.h"
#include "platform/host/private/ScreenComposer.h"

namespace Platform {
namespace {

/// Set by SIGHUP: a closed terminal or a logout, which SDL leaves to the default of ending at once, unsaved.
volatile std::sig_atomic_t s_hasHungUp = 0;

void NoteHangUp(int) {
    s_hasHungUp = 1;
}

/// Unless the game was started to ignore it, as `nohup` does.
void HearHangUps() {
    struct sigaction previous {};
    if (sigaction(SIGHUP, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL) {
        struct sigaction hear {};
        hear.sa_handler = NoteHangUp;
        sigemptyset(&hear.sa_mask);
        sigaction(SIGHUP, &hear, nullptr);
    }
}

std::optional<Window::Notice> NoticeIn(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return Window::Notice::Pause;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Window::Notice::Resume;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Window::Notice::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Window::Notice::FocusGained;
        default:
            return std::nullopt;
    }
}

std::optional<Window::Notice> NoticeIn(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Window::Notice::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            return Window::Notice::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return Window::Notice::Resume;
        case SDL_WINDOWEVENT:
            return NoticeIn(event.window);
        default:
            return std::nullopt;
    }
}

}  // namespace

struct Window::Parts {
    Parts(const Vector2Int& size, GlWindow::Kind kind) : window(kind, size) {}

    GlWindow window;
    InputFeed input{window.get()};
    Peripherals peripherals;
    Painter painter;
    ScreenComposer composer;
    // Multisampling on the processor doubles the time of a frame and takes 30 MB more.
    QualityGovernor governor{painter.isSoftware() ? PictureQuality::Plain : PictureQuality::Smooth};
    std::optional<bool> verticalSync;
};

Window::Window(const Vector2Int& size, bool isFullscreen)
    : _parts(std::make_unique<Parts>(size, isFullscreen ? GlWindow::Kind::Fullscreen : GlWindow::Kind::Windowed)) {
    SDL_StopTextInput();  // Nothing is ever typed, and an input method would swallow the keys.
    HearHangUps();
}

Window::~Window() = default;

void Window::Connect() {
    Screen::SetSize(_parts->window.pixels());
    _parts->peripherals.Connect(_parts->window.get());
}

void Window::PumpEvents(bool waits, const std::function<void(Notice)>& hear) {
    // A signal does not wake a sleeping wait on every system, so the sleep is cut into pieces.
    constexpr int kLongestWaitMilliseconds = 200;
    if (waits) {
        SDL_WaitEventTimeout(nullptr, kLongestWaitMilliseconds);
    }
    if (s_hasHungUp != 0) {
        s_hasHungUp = 0;
        hear(Notice::Quit);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const std::optional<Notice> notice = NoticeIn(event)) {
            hear(*notice);
        } else {
            _parts->input.Handle(event);
        }
    }
    if (const Vector2Int pixels = _parts->window.pixels(); pixels != Screen::size()) {
        Screen::SetSize(pixels);
    }
    _parts->peripherals.ReadSensors();
}

void Window::Present(double secondsUsed) {
    const Application& application = Application::current();
    if (std::exchange(_parts->verticalSync, application.verticalSync) != application.verticalSync) {
        SDL_GL_SetSwapInterval(application.verticalSync ? 1 : 0);
    }
    const auto start = std::chrono::steady_clock::now();
    _parts->painter.PaintWindow(_parts->composer.Compose(_parts->governor.quality()));
    SDL_GL_SwapWindow(_parts->window.get());

    // With vertical sync the swap waits for the display, which says nothing of how hard the frame was.
    if (!application.verticalSync) {
        const std::chrono::duration<double> drawing = std::chrono::steady_clock::now() - start;
        _parts->governor.NoteFrame(static_cast<float>((secondsUsed + drawing.count()) * application.targetFrameRate));
    }
}

}  // namespace Platform
