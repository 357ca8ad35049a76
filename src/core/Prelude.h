#pragma once

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

// What nearly every file of the game needs: the scene, and the engine's names without their namespace.
namespace Yoln {

namespace Engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Font;
class Image;
class InputField;
class RawImage;
class RecyclingList;
class ScrollView;
class Slider;
class Sprite;
class Template;
class Text;
class Texture;
class Toggle;
class TweenPlayer;
}  // namespace Engine

using namespace Engine;

}  // namespace Yoln
