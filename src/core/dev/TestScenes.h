#pragma once

#include "core/Prelude.h"

// The components of the scenes that developers open with `yoln --scene NAME`.
namespace Yoln {

class AnimatorComponent;

/// DevScene: shows every equipment icon in turn, for a second each, and logs what it found.
class DevSceneComponent final : public Component {
public:
    static void Describe(Fields<DevSceneComponent>& fields);

private:
    void OnStart() override;
    void LoadTable();
    Routine TestEquipmentIcon();

    Ref<Image> m_Image;
};

/// SampleScene: runs at the game's frame rate.
class SampleSceneComponent final : public Component {
    void OnStart() override;
};

/// Shows a slider's value in the text of its own node.
class UpdateTextFromSlider final : public Component {
public:
    static void Describe(Fields<UpdateTextFromSlider>& fields);

    void SetSpeedText(float v);

private:
    void OnStart() override;

    Ref<Slider> m_slider;
};

/// TestActorScene: an actor that attacks without end.
class TestActorComponent final : public Component {
public:
    static void Describe(Fields<TestActorComponent>& fields);

private:
    void OnStart() override;
    void PlayAttack();

    Ref<AnimatorComponent> m_animator;
    Ref<Node> m_body;
    Ref<Node> m_head;
};

}  // namespace Yoln
