#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// Plays the moving border of a card's level on its node's image.
class CardFrameAnimation final : public Component {
public:
    /// Level 1 has no border. Levels 4 to 6 shine without a break; the others rest between loops.
    void Play(int cardLevel);
    void Stop();

private:
    void Update() override;
    void ShowFrame(int frame);

    float m_speed = 30;  // frames a second
    std::string m_kuang;
    int m_frameSize = 16;
    float m_delay = 0;

    Ref<Image> _image;
    bool _status = false;  // playing
    float _time = 0;
    int _frameIndex = 0;
    float _delayTime = 0;
    bool _delayMode = false;
};

}  // namespace Yoln
