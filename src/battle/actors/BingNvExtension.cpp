/*
 * Keeps the ice shown on the model level with its hero's mark: a SyncMark event for this hero
 * starts a wait for the attack to end, after which the mark is read and the nodes are switched,
 * and the end of the turn hides them all.
 */
#include "battle/actors/BingNvExtension.h"

#include "battle/actors/HeroComponent.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Animator.h"

namespace Yoln {
namespace {

constexpr std::string_view kIceMark = "3";
constexpr std::string_view kSyncRoutine = "SyncMarkAfterAttack";

}  // namespace

void BingNvExtension::Describe(Fields<BingNvExtension>& fields) {
    fields.Add("m_iceList", &BingNvExtension::m_iceList);
}

void BingNvExtension::BindHero(HeroComponent& hc) {
    HoldHero = hc;
    _animator = Owner().FindInChildren<Animator>();
    Listen(EventConst::SyncMark, *this, [this](const std::string& heroId) {
        if (heroId == HoldHero->Vo->Id) RestartRoutine(SyncMarkAfterAttack(), kSyncRoutine);
    });
    Listen(EventConst::TurnFinished, *this, [this] {
        // A routine still waiting for the attack would otherwise bring the ice back after it was
        // hidden.
        StopRoutine(kSyncRoutine);
        ShowIce(0);
    });
}

void BingNvExtension::OnDestroy() {
    UnlistenAll(*this);
}

Routine BingNvExtension::SyncMarkAfterAttack() {
    while (_animator && _animator->IsInState("ExtAttack")) co_await EndOfFrame();
    const MarkVoPtr mark = HoldHero->Vo->QueryMark(kIceMark);
    ShowIce(mark ? mark->Level : 0);
}

// With three nodes, a count of 2 shows the first two, and a count of 4 shows all three.
void BingNvExtension::ShowIce(int count) {
    for (int i = 0; i < std::ssize(m_iceList); ++i) m_iceList[i]->SetActive(i < count);
}

}  // namespace Yoln
