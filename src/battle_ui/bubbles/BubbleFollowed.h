#pragma once

#include "core/Prelude.h"

namespace Yoln {

class HeroComponent;

/// A player's nickname, which follows their hero. The hero owns it.
class BubbleFollowed final : public Component {
public:
    static void Describe(Fields<BubbleFollowed>& fields);

    void SetHero(HeroComponent& hero, Ref<Canvas> rootCanvas);
    /// At a fixed height, whether the hero jumps or sinks.
    void SetPosition();

private:
    void LateUpdate() override { SetPosition(); }

    Ref<Text> m_userName;

    Ref<HeroComponent> _hero;
    Ref<Canvas> _rootCanvas;
    Ref<Camera> _worldCamera;
};

}  // namespace Yoln
