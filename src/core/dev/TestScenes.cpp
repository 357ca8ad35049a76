/*
 * Drives the developers' scenes from their OnStart methods. The icon scene is a chain of
 * callbacks: the resource manifest, the equipment table, the sprite loader, and then a routine
 * that walks the rows. The actor scene keeps itself going by handing its own attack method over as
 * the callback. The slider and frame rate components set things up once.
 */
#include "core/dev/TestScenes.h"

#include "battle/actors/AnimatorComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Equipment.h"
#include "core/media/SpriteLoader.h"
#include "core/resources/ResourceMgr.h"
#include "core/util/FpsHelper.h"
#include "engine/scene/Random.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

void DevSceneComponent::Describe(Fields<DevSceneComponent>& fields) {
    fields.Add("m_Image", &DevSceneComponent::m_Image);
}

void DevSceneComponent::OnStart() {
    // Opened by itself, this scene has had no login scene to read the manifest.
    if (ResourceMgr::Instance().InitFinished) return LoadTable();
    // The flag is ignored, so the table is loaded whatever it says.
    ResourceMgr::Instance().Init(Bind([this](bool) { LoadTable(); }));
}

void DevSceneComponent::LoadTable() {
    // Static, so the table description outlives this call and the scene while the load is under
    // way.
    static const EquipmentConst table;
    const auto showIcons = Bind([this] { StartRoutine(TestEquipmentIcon(), "TestEquipmentIcon"); });
    ConfigMgr::Instance().Load(
        table, [showIcons](int) { SpriteLoader::Instance().Init(showIcons); }, 0);
}

Routine DevSceneComponent::TestEquipmentIcon() {
    for (const Equipment* equipment : ConfigMgr::Instance().GetAll<Equipment>()) {
        // The callback takes its own copy of the name, as it may run after the loop has gone on to
        // another row.
        const std::string icon = equipment->Icon;
        SpriteLoader::Instance().Load("Equipment", icon, Bind([this, icon](const SpritePtr& sprite) {
                                          m_Image->SetSprite(sprite);
                                          Log::Error("Icon: {0} Sprite={1}", icon, sprite ? sprite->name : "");
                                      }));
        // The pause starts once the load is requested and does not wait for the sprite.
        co_await Seconds(1);
    }
    Log::Error("Finished.");
}

void SampleSceneComponent::OnStart() {
    Time::SetTargetFrameRate(FpsHelper::kFrameRate);
}

void UpdateTextFromSlider::Describe(Fields<UpdateTextFromSlider>& fields) {
    fields.Add("m_slider", &UpdateTextFromSlider::m_slider);
}

void UpdateTextFromSlider::SetSpeedText(float v) {
    Owner().Get<Text>().SetText(fmt::format("{}", v));
}

void UpdateTextFromSlider::OnStart() {
    if (!m_slider) return;
    m_slider->onValueChanged = Bind([this](float v) { SetSpeedText(v); });
    // Shows the starting value, for which no change has been reported.
    SetSpeedText(m_slider->Value());
}

void TestActorComponent::Describe(Fields<TestActorComponent>& fields) {
    fields.Add("m_animator", &TestActorComponent::m_animator)
        .Add("m_body", &TestActorComponent::m_body)
        .Add("m_head", &TestActorComponent::m_head);
}

void TestActorComponent::OnStart() {
    m_animator->SetBody(*m_body);
    // The head is optional, while the animator and the body must be set in the scene.
    if (m_head) m_animator->SetHead(*m_head);
    PlayAttack();
}

void TestActorComponent::PlayAttack() {
    constexpr std::string_view kAttacks[] = {"Attack", "Attack2", "Attack3"};
    // Draws 0 to 99 and takes the remainder by three: 50 leaves 2, which is "Attack3".
    const std::string_view drawn = kAttacks[Random::Range(0, 100) % std::size(kAttacks)];
    // An actor without the drawn state falls back to "Attack". The callback draws again, which
    // keeps the attacks coming.
    m_animator->SetParameter(m_animator->HasState(drawn) ? drawn : kAttacks[0], 1, Bind([this] { PlayAttack(); }));
}

}  // namespace Yoln
