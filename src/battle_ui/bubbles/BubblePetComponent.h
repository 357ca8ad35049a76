#pragma once

#include "core/Prelude.h"
#include "net/records/HeroParts.h"

namespace Yoln {

/// The hit points of a pet, over its head. It destroys itself when the pet dies or is removed.
class BubblePetComponent final : public Component {
public:
    static void Describe(Fields<BubblePetComponent>& fields);

    void SetHero(Node& pet, PetVoPtr petVo, Ref<Canvas> canvas);

private:
    void OnDestroy() override;
    void Place();
    void Refresh(PetVoPtr petVo);
    void ShowIfWatched();

    Ref<Node> m_group;
    Ref<Image> m_progress;
    Ref<Image> m_progressBg;  // trails behind
    Ref<Text> m_hpText;

    Ref<Canvas> _rootCanvas;
    PetVoPtr _holdPet;
    Ref<Node> _pet;
    bool _isDestroying = false;
};

}  // namespace Yoln
