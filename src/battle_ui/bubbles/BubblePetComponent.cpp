/*
 * Keeps a pet's health bar in step with its record. SetHero places the bar, shows the first record
 * and then subscribes to refreshes, removals and changes of the watched battle. The bar does not
 * follow the pet each frame: it is placed at setup and again when a change of watched battle
 * leaves it visible. Death removes it after a short delay, a removal event at once.
 */
#include "battle_ui/bubbles/BubblePetComponent.h"

#include "battle/BattleSimulator.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle_ui/Figures.h"
#include "battle_ui/bubbles/OverWorld.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

namespace {

const Vec3 kAbovePet{0, 0.6f, 0};
constexpr float kTrailSeconds = 0.3f;
constexpr double kLingerSeconds = 0.5;

}  // namespace

void BubblePetComponent::Describe(Fields<BubblePetComponent>& fields) {
    fields.Add("m_group", &BubblePetComponent::m_group)
        .Add("m_progress", &BubblePetComponent::m_progress)
        .Add("m_progressBg", &BubblePetComponent::m_progressBg)
        .Add("m_hpText", &BubblePetComponent::m_hpText);
}

void BubblePetComponent::SetHero(Node& pet, PetVoPtr petVo, Ref<Canvas> canvas) {
    _pet = pet;
    _rootCanvas = canvas;
    Place();
    // While a rejoin catches up, a pet can be hurt or killed before its bar exists.
    Refresh(std::move(petVo));

    // Subscribed after the first Refresh, because the handlers read the id of the held record. An
    // event may concern another pet, hence the comparison.
    Listen(EventConst::BubblePetRefresh, *this, [this](const PetVoPtr& fresh) {
        if (fresh && fresh->Id == _holdPet->Id) Refresh(fresh);
    });
    Listen(EventConst::BubblePetRemove, *this, [this](const std::string& petId) {
        if (petId == _holdPet->Id) Destroy(Owner());
    });
    Listen(EventConst::ViewBattleByHomeIndex, *this, [this] { ShowIfWatched(); });
}

void BubblePetComponent::OnDestroy() {
    UnlistenAll(*this);
}

void BubblePetComponent::Place() {
    const auto scene = BattleSceneComponent::Instance();
    const Ref<Camera> worldCamera = scene ? scene->WorldCamera : nullptr;
    Owner().SetAnchoredPosition(OverWorld(*_rootCanvas, worldCamera, _pet->Position() + kAbovePet));
}

void BubblePetComponent::Refresh(PetVoPtr petVo) {
    _holdPet = std::move(petVo);
    // Overkill is clamped in the record itself, not in a copy: -30 becomes 0 before the bar and
    // the text use it.
    _holdPet->Hp = std::max(_holdPet->Hp, 0.0f);
    m_progress->SetFillAmount(FillOf(_holdPet->Hp, _holdPet->HpOnStart));
    Tweens::Kill(m_progressBg);
    Tweens::Fill(*m_progressBg, m_progress->FillAmount(), kTrailSeconds);
    m_hpText->SetText(fmt::format("{0}/{1}", FormatAmount(_holdPet->Hp), FormatAmount(_holdPet->HpOnStart)));
    // The exchange runs only for a dead pet, and lets the first such refresh alone schedule the
    // removal.
    if (!_holdPet->Dead() || std::exchange(_isDestroying, true)) return;
    CallLater(
        kLingerSeconds, [this] { Destroy(Owner()); }, "RemoveDeadPetBubble");
}

void BubblePetComponent::ShowIfWatched() {
    if (_holdPet->Dead() || !_pet) return;
    const BattleSimulator& match = BattleSimulator::Instance();
    const HeroVoPtr hero = match.QueryHeroByPetId(_holdPet->Id);
    const UserVoPtr owner = hero ? hero->userVo.lock() : nullptr;
    if (!owner || owner->Dead()) return;

    const UserVoPtr opponent = match.QueryUser(owner->Target);
    const int watched = match.CurrentViewBattleIndex();
    // Shown from either side of the fight: with the owner at home 2 and the opponent at 5,
    // watching 2 or 5 shows the bar and watching 3 hides it.
    m_group->SetActive(watched == owner->HomeIndex || (opponent && watched == opponent->HomeIndex));
    if (m_group->IsActive()) Place();
}

}  // namespace Yoln
