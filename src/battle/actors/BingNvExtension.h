#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Yoln {

class HeroComponent;

/// On the frost spirit's model: shows one of the nodes `m_iceList` for each level of its hero's ice mark.
class BingNvExtension final : public Component {
public:
    static void Describe(Fields<BingNvExtension>& fields);

    void BindHero(HeroComponent& hc);

    Ref<HeroComponent> HoldHero;

protected:
    void OnDestroy() override;

private:
    /// An attack spends the marks, which must not vanish before they have been thrown.
    Routine SyncMarkAfterAttack();
    void ShowIce(int count);

    std::vector<Ref<Node>> m_iceList;
    Ref<Animator> _animator;
};

}  // namespace Yoln
