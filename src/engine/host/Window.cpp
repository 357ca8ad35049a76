/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into engine input. Open
 * starts the video system if it is not running yet, then makes the window and the context;
 * pumping, presenting and the coordinate conversions need that window. PumpEvents passes each
 * event to Handle, which feeds Input, asks the host to quit or reports a pause, and then refreshes
 * the pixel size. That size underlies both conversions: ToScreen turns window units counted from
 * the top into pixels counted from the bottom, and SetTextEntry goes the other way.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Runtime.h"

namespace Yoln::Engine {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 1150};
constexpr glm::ivec2 kSmallestSize{200, 320};
/// Of the display's height, leaving room for the title bar.
constexpr float kMostOfDisplay = 0.94f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Both sides must be positive; a width alone is ignored and the default size is used.
bool SizeIsGiven() {
    return Options().width > 0 && Options().height > 0;
}

// Scales both sides by one factor, which keeps the shape, and never enlarges. With 900 usable
// units the height may be 846, so 540 by 1150 shrinks by about 0.736 to roughly 397 by 846. If the
// display cannot be measured, the size stays as it was.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return Vec2(size) * std::min(1.0f, kMostOfDisplay * static_cast<float>(usable.h) / static_cast<float>(size.y));
}

/// Once for the process: a graphics driver is slow to load, and leaks when it is unloaded.
void StartVideo(bool headless) {
    // Override priority is needed to win over a driver named in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Its handlers would turn a signal into an event that only a frame that is still running hears.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // With no display SDL falls back on its invisible drivers, which are of use only to someone who asked for them.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable, so a driver chosen there passes, as does the
    // headless one set above.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display: set DISPLAY or WAYLAND_DISPLAY");
    }

    // SDL chooses the window's pixel format from these attributes, so they must be set before a
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL ES is not available");
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        // Without Ctrl or the GUI key this is an ordinary letter, which arrives as text input
        // instead.
        case SDLK_v: return key.mod & (KMOD_CTRL | KMOD_GUI) ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

// Opens nothing yet, but Size already answers with the size to be asked for.
Window::Window()
    : _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext),
      _size(SizeIsGiven() ? glm::ivec2(Options().width, Options().height) : kDefaultSize) {}

void Window::Open() {
    // The context is made last, so it marks a complete opening: after a failure half-way, another
    // call tries again.
    if (_context) return;
    const bool headless = Options().headless;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo(headless);
    if (!headless && !SizeIsGiven()) _size = FitToDisplay(_size);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow("Yoln", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y, flags));
    if (!_window) Fail("cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    if (headless) return;

    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
    // On a dense display the drawable has more pixels than the window has units, so the requested
    // size is replaced by the real one.
    SDL_GL_GetDrawableSize(_window.get(), &_size.x, &_size.y);
    // The frame limiter alone sets the pace: the replay of a fight counts frames.
    SDL_GL_SetSwapInterval(0);
    // SDL may begin with text input on; it stays off until SetTextEntry asks for it.
    SDL_StopTextInput();
}

bool Window::IsShown() const {
    return _context && !Options().headless;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    SDL_GL_GetDrawableSize(_window.get(), &_size.x, &_size.y);
    // A side of 0 would make Density 0, and SetTextEntry divides by it.
    _size = glm::max(_size, 1);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Host::RequestQuit();
        case SDL_APP_DIDENTERBACKGROUND: return SetMinimised(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetMinimised(false);
        case SDL_WINDOWEVENT:
            // The window system's close of the window, which SDL turns into a quit only under conditions of its own
            // that the environment can change.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Host::RequestQuit();
            // Runs for every other window event, changed or not; SetMinimised ignores repeats.
            return SetMinimised((SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
            _mouse = ToScreen(event.button.x, event.button.y);
            return Input::InjectTouch({0, _mouseHeld ? TouchPhase::Began : TouchPhase::Ended, _mouse});
        case SDL_MOUSEMOTION:
            _mouse = ToScreen(event.motion.x, event.motion.y);
            // Sent with the button up as well, which Input takes as hovering.
            return Input::InjectTouch({0, TouchPhase::Moved, _mouse});
        case SDL_MOUSEWHEEL: return Input::InjectWheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
        case SDL_TEXTEDITING: return Input::InjectComposition(event.edit.text);
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym)) Input::InjectKey(*key);
            return;
        default: return;
    }
}

void Window::SetMinimised(bool minimised) {
    // Only a real change goes on, so each pause is matched by one resume however many events
    // report it.
    if (std::exchange(_minimised, minimised) == minimised) return;
    // The button's release may never reach a minimised window, so the touch is cancelled here
    // rather than left held.
    if (std::exchange(_mouseHeld, false)) Input::InjectTouch({0, TouchPhase::Cancelled, _mouse});
    NotifyPaused(minimised);
}

// With 2300 pixels over 1150 units this is 2.
float Window::Density() const {
    int height = 0;
    SDL_GetWindowSize(_window.get(), nullptr, &height);
    return static_cast<float>(_size.y) / static_cast<float>(std::max(height, 1));
}

// The half moves the point to the middle of its unit. At density 2 and 2300 pixels of height, y =
// 10 becomes 21 from the top, hence 2279 from the bottom.
Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * Density();
    return {fromTop.x, static_cast<float>(_size.y) - fromTop.y};
}

void Window::SetTextEntry(const std::optional<Rect>& where) {
    if (!IsShown()) return;
    if (!where) return SDL_StopTextInput();
    // The rectangle's upper edge is its max.y, since the screen's y grows upwards. With 2300
    // pixels at density 2, a max.y of 2279 gives 10.5, cut to 10.
    const glm::ivec2 corner = Vec2(where->min.x, static_cast<float>(_size.y) - where->max.y) / Density();
    const glm::ivec2 size = where->Size() / Density();
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    // Set before text input starts, so that the input method has its place from the beginning.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace Yoln::Engine
