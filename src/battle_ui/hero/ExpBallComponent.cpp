/*
 * Counts time in Update and, once more than 1 / m_speed has passed, loads the next numbered frame
 * into the node's image.
 */
#include "battle_ui/hero/ExpBallComponent.h"

#include "core/media/SpriteLoader.h"
#include "engine/ui/Image.h"

namespace Yoln {

void ExpBallComponent::Describe(Fields<ExpBallComponent>& fields) {
    fields.Add("m_speed", &ExpBallComponent::m_speed).Add("m_frameSize", &ExpBallComponent::m_frameSize);
}

void ExpBallComponent::OnCreate() {
    Owner().Get<Image>().SetEnabled(false);
}

void ExpBallComponent::Update() {
    _time += Time::Delta();
    if (_time * m_speed <= 1) return;
    _time = 0;
    const auto show = Bind([this](const SpritePtr& sprite) {
        auto& image = Owner().Get<Image>();
        image.SetSprite(sprite);
        image.SetEnabled(sprite != nullptr);
    });
    // Counts first, so the default m_frameSize of 9 gives jingyan1 to jingyan9 before the index
    // returns to 0.
    SpriteLoader::Instance().Load("UI", fmt::format("jingyan{0}", ++_frameIndex), show);
    if (_frameIndex >= m_frameSize) _frameIndex = 0;
}

}  // namespace Yoln
