/*
 * Registers the engine's component types in groups: sound, animation, drawn interface parts,
 * layout, controls and scene rendering.
 */
#include "engine/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace Yoln::Engine {

// The types are template arguments, so a component that is renamed or removed stops the build
// here, while a new one stays unregistered, without any message, until it is added to a list.
void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<Animator, ClipPlayer, TweenPlayer>();
    RegisterComponents<Canvas, CanvasScaler, CanvasGroup, RectMask, Image, RawImage, Text, PressScale, ParticleImage>();
    RegisterComponents<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    RegisterComponents<ScrollView, RecyclingList, ListItem, Slider, Toggle, ToggleGroup, Dropdown, InputField>();
    RegisterComponents<BoneAttachment, Camera, Environment, LineRenderer, ModelRenderer, ParticleSystem>();
}

}  // namespace Yoln::Engine
