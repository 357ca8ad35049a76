#include "engine/EngineComponents.h"

#include "engine/anim/TweenPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"

namespace Yoln::Engine {

void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<TweenPlayer>();
    RegisterComponents<Canvas, CanvasScaler, CanvasGroup, RectMask, Image, RawImage, Text, PressScale>();
    RegisterComponents<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    RegisterComponents<ScrollView, RecyclingList, ListItem, Slider, Toggle, ToggleGroup, Dropdown, InputField>();
    RegisterComponents<BoneAttachment, Camera, Environment, ModelRenderer>();
}

}  // namespace Yoln::Engine
