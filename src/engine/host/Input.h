#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Yoln::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger, or the mouse as touch 0. It is in each phase for at least one frame.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste };

/// This frame's raw input, whatever the UI makes of it.
namespace Input {

/// Called by the runtime.
void Start();

const std::vector<Touch>& Touches();
/// Where the mouse or the last touch is.
Vec2 PointerPosition();
bool PointerHeld();
/// A touch began or a key went down this frame.
bool AnyPressed();
Vec2 Wheel();

const std::vector<Key>& Keys();
/// UTF-8 text committed this frame.
const std::string& TypedText();
/// What the input method is still composing.
const std::string& Composition();
/// Turns text entry on, with the input method's window near that part of the screen, or off.
void SetTextEntry(std::optional<Rect> where);

// Events enter here, from the host or from a test, and show from the next frame on.
/// Moving a touch that has not begun is hovering: only the pointer's position follows.
void InjectTouch(Touch touch);
void InjectWheel(Vec2 position, Vec2 notches);
void InjectKey(Key key);
void InjectText(const std::string& text);
void InjectComposition(const std::string& text);

}  // namespace Input

}  // namespace Yoln::Engine
