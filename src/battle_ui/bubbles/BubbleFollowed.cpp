/*
 * Ties a nickname label to a hero: SetHero stores the hero, canvas and camera and writes the name
 * in a colour chosen for the viewing player, then each LateUpdate places the label again.
 */
#include "battle_ui/bubbles/BubbleFollowed.h"

#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle_ui/bubbles/OverWorld.h"
#include "engine/ui/Text.h"
#include "net/login/LoginMgr.h"

namespace Yoln {

namespace {

constexpr float kHeight = 2.5f;

}  // namespace

void BubbleFollowed::Describe(Fields<BubbleFollowed>& fields) {
    fields.Add("m_userName", &BubbleFollowed::m_userName);
}

void BubbleFollowed::SetHero(HeroComponent& hero, Ref<Canvas> rootCanvas) {
    _hero = hero;
    _rootCanvas = rootCanvas;
    if (const auto scene = BattleSceneComponent::Instance()) _worldCamera = scene->WorldCamera;
    // The hero must already have its player when it is handed over.
    const UserVo& player = *hero.Player();
    m_userName->SetLiteral(player.NickName);
    m_userName->SetColor(
        R::UserInBattle::UserNameColor(&BattleSimulator::Instance(), LoginMgr::Instance().UserId(), player));
    hero.bubble = Owner();
    SetPosition();
}

void BubbleFollowed::SetPosition() {
    if (!_hero) return;
    const Vec3 feet = _hero->Owner().Position();
    // The hero's own y is ignored: for a hero at (3, 1.2, 4) the label is placed over (3, 2.5, 4).
    Owner().SetAnchoredPosition(OverWorld(*_rootCanvas, _worldCamera, {feet.x, kHeight, feet.z}));
}

}  // namespace Yoln
