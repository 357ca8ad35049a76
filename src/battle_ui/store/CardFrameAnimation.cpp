/*
 * Loads numbered border frames one by one on a timer and shows them on the node's image. `Play`
 * picks the frame count and the rest from the level, `Update` keeps time, and `ShowFrame` draws
 * what arrives while the border is still playing.
 */
#include "battle_ui/store/CardFrameAnimation.h"

#include "core/media/SpriteLoader.h"
#include "engine/ui/Image.h"

namespace Yoln {

namespace {

constexpr float kFramesPerSecond = 8;
constexpr int kUnbrokenFrames = 16;
constexpr int kRestingFrames = 9;
constexpr float kRestSeconds = 1;

}  // namespace

void CardFrameAnimation::Play(int cardLevel) {
    if (cardLevel == 1) return Stop();

    _delayMode = cardLevel < 4 || cardLevel > 6;
    m_kuang = fmt::format("kuang{0}", cardLevel);
    m_speed = kFramesPerSecond;
    m_frameSize = _delayMode ? kRestingFrames : kUnbrokenFrames;
    // Starting with the rest already used up lets a new border move without waiting a second
    // first.
    m_delay = _delayTime = _delayMode ? kRestSeconds : 0;
    // The previous card's loop may have been a longer one.
    _frameIndex %= m_frameSize;
    if (!_image) {
        _image = Owner().Get<Image>();
        _image->SetEnabled(false);
        Owner().SetActive(true);
    }
    _status = true;
}

void CardFrameAnimation::Stop() {
    _status = false;
    Owner().Get<Image>().SetEnabled(false);
}

void CardFrameAnimation::Update() {
    if (!_status || !_image) return;
    _delayTime += Time::Delta();
    if (_delayTime <= m_delay) return;
    _time += Time::Delta();
    if (_time <= 1 / m_speed) return;

    _time = 0;
    const int frame = _frameIndex + 1;
    _frameIndex = frame % m_frameSize;
    // Frame numbers run from 1, and the rest follows frame 1: with 9 frames, 9 gives way to 1,
    // which then stays through the rest.
    if (_delayMode && frame == 1) _delayTime = 0;
    ShowFrame(frame);
}

void CardFrameAnimation::ShowFrame(int frame) {
    const auto show = [this](SpritePtr sprite) {
        // A sprite can arrive after `Stop`, and must not bring the border back.
        if (!_status) return;
        _image->SetEnabled(sprite != nullptr);
        _image->SetSprite(std::move(sprite));
    };
    SpriteLoader::Instance().Load(m_kuang, fmt::format("{0}-{1}", m_kuang, frame), Bind(show));
}

}  // namespace Yoln
