#pragma once

#include <memory>

#include "engine/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Yoln::Engine {

/// The run's window and its OpenGL ES context; in a headless run, a surface that nobody sees. Internal to the engine.
class Window {
public:
    Window();

    /// Does nothing when it is open already. Throws when there is no display or no OpenGL ES 3.0.
    void Open();
    /// Open, and in front of a user.
    bool IsShown() const;
    bool IsMinimised() const { return _minimised; }
    /// In pixels.
    glm::ivec2 Size() const { return _size; }

    /// Hands what the user did to `Input`, and acts on closing, resizing and minimising.
    void PumpEvents();
    /// Shows what has been drawn.
    void Present();
    /// Turns text entry on for that part of the screen, or off.
    void SetTextEntry(const std::optional<Rect>& where);

private:
    void Handle(const SDL_Event& event);
    void SetMinimised(bool minimised);
    /// Screen pixels to one unit of the window system.
    float Density() const;
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    glm::ivec2 _size;
    Vec2 _mouse{0};
    bool _mouseHeld = false;
    bool _minimised = false;
};

}  // namespace Yoln::Engine
