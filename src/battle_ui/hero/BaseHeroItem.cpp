/*
 * Shows one player's hero: attributes, level, skills, portrait, favoured genres and worn
 * equipment. The first Refresh with a player looks up the child nodes and registers the click and
 * the listeners. From then on events update the figures and the equipment, while the portrait,
 * skills and genres change only through Refresh. Events about other heroes are filtered out by
 * comparing with `HoldUser`.
 */
#include "battle_ui/hero/BaseHeroItem.h"

#include "battle/GameConf.h"
#include "battle/vos/Action.h"
#include "battle_ui/hero/BaseHeroInMainUI.h"
#include "battle_ui/hero/EquipTooltipPanel.h"
#include "battle_ui/hero/UIHeroView.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Skill.h"
#include "core/events/EventMgr.h"
#include "core/media/VideoIconComponent.h"
#include "core/media/VideoMgr.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr float kBreathScale = 1.1f;
constexpr float kBreathSeconds = 0.3f;

std::string TwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

void ShowSkill(Image& icon, const SkillVoPtr& skill) {
    // Hidden first, so a missing skill or one without config leaves no icon of the previous hero
    // behind.
    icon.Owner().SetActive(false);
    if (skill && skill->Conf()) UIUtils::SetSpriteFromAtlas(icon, "Skill", skill->Conf()->Icon);
}

}  // namespace

void BaseHeroItem::Describe(Fields<BaseHeroItem>& fields) {
    fields.Add("m_skillTreeBtn", &BaseHeroItem::m_skillTreeBtn)
        .Add("m_heroLevelText", &BaseHeroItem::m_heroLevelText)
        .Add("m_genres", &BaseHeroItem::m_genres)
        .Add("weapons", &BaseHeroItem::weapons);
}

void BaseHeroItem::Initialise() {
    _gongjiText = Owner().Get<Text>("PropValue/gongji");
    _gongsuText = Owner().Get<Text>("PropValue/gongsu");
    _shanbiText = Owner().Get<Text>("PropValue/shanbi");
    _baojiText = Owner().Get<Text>("PropValue/baoji");
    _videoIcon = Owner().Child("HeroIcon/VideoIcon");
    _iconLoading = Owner().Child("HeroIcon/Loading");
    _skillActive = Owner().Get<Image>("SkillActive");
    _skillPassive = Owner().Get<Image>("SkillPassive");
    // The button is optional. Without it `_skillTreeIcon` stays empty and both breath methods do
    // nothing.
    if (m_skillTreeBtn) _skillTreeIcon = m_skillTreeBtn->Owner().Child("Icon");

    ButtonObject::Get(Owner()).SetOnClick([this] { OnClick(); });
    Listen(EventConst::HeroSynced, *this, [this](const HeroVoPtr& hero) { RefreshHero(hero); });
    Listen(EventConst::UserSynced, *this, [this](const UserVoPtr& player) {
        if (player) RefreshHero(player->heroVo);
    });
    Listen(EventConst::SyncHeroSpeed, *this, [this](const ActionPtr& action) {
        // This event carries a hero id instead of a record, so it is matched by id, and only the
        // speed text is written.
        if (HoldUser && HoldUser->heroVo && action->HeroId == HoldUser->heroVo->Id) {
            _gongsuText->SetText(TwoDecimals(action->Speed));
        }
    });
}

void BaseHeroItem::OnDestroy() {
    UnlistenAll(*this);
}

void BaseHeroItem::Refresh(UserVoPtr userVo) {
    // Stored even when null: the item then stops following its former player, because the handlers
    // check `HoldUser`, though the old figures stay on it.
    HoldUser = std::move(userVo);
    if (!HoldUser) return;
    // The exchange answers the old value, so Initialise runs once and the listeners are not
    // registered twice. It must come before the calls below, which write to the nodes it finds.
    if (!std::exchange(_initialised, true)) Initialise();
    RefreshHero(HoldUser->heroVo);
    ShowPictures(HoldUser->heroVo.get());
}

void BaseHeroItem::ShowPictures(const HeroVo* heroVo) {
    // The loading picture stays until the portrait has been loaded, and so remains for a missing
    // or unknown hero.
    _iconLoading->SetActive(true);
    _videoIcon->SetActive(false);
    ShowSkill(*_skillActive, heroVo ? heroVo->SkillActive : nullptr);
    ShowSkill(*_skillPassive, heroVo ? heroVo->SkillPassive : nullptr);
    if (!heroVo) return;
    const Hero* hero = heroVo->Conf();
    if (!hero) return Log::Warning("There is no hero {}", heroVo->ConfigId);

    // The moving portrait depends on `HeroLevel`, which is not the `Level` written in the level
    // text.
    const bool moving = heroVo->HeroLevel >= GameConf::VIDEO_ICON_HERO_LEVEL;
    VideoMgr::Instance().LoadIcon(_videoIcon->Get<VideoIconComponent>(), hero->Icon, moving, Bind([this] {
                                      _videoIcon->SetActive(true);
                                      _iconLoading->SetActive(false);
                                  }));
    const std::vector<std::string> favoured = hero->GoodGenre();
    for (std::size_t slot = 0; slot < m_genres.size(); ++slot) {
        // Each slot is hidden before it is filled: with three slots and two favoured genres the
        // third stays hidden. Genres beyond the number of slots are not shown.
        m_genres[slot]->Owner().SetActive(false);
        if (slot < favoured.size()) UIUtils::SetUIGenre(m_genres[slot], nullptr, favoured[slot]);
    }
}

void BaseHeroItem::RefreshHero(const HeroVoPtr& heroVo) {
    // The hero's link to its player is weak. If that player is gone the lock gives null, which
    // cannot equal `HoldUser`, so the record is ignored.
    if (!heroVo || !HoldUser || heroVo->userVo.lock() != HoldUser) return;
    _gongjiText->SetText(fmt::format("{}", heroVo->Ad));
    _gongsuText->SetText(TwoDecimals(heroVo->Speed));
    _shanbiText->SetText(TwoDecimals(heroVo->Eva));
    _baojiText->SetText(TwoDecimals(heroVo->Crit));
    m_heroLevelText->SetText(std::to_string(heroVo->Level));
    SetheroWeapons(*heroVo);
}

void BaseHeroItem::SetheroWeapons(const HeroVo& heroVo) {
    if (!weapons) return;
    // An item with `weapons` must lie under a `BaseHeroInMainUI`, because the found pair is used
    // without a check for each piece that has a config row.
    const auto pair = Owner().FindInParents<BaseHeroInMainUI>();
    GameObjectUtils::FillChildren(*weapons, heroVo.Equipments, [&](const EquipmentVoPtr& worn, Node& icon) {
        const Equipment* equipment = worn->conf();
        icon.SetActive(equipment != nullptr);
        if (!equipment) return Log::Warning("There is no equipment {}", worn->ConfId);
        UIUtils::SetSpriteFromAtlas(icon.Get<Image>(), "Equipment", equipment->Icon);
        FillStars(icon.Child("stars"), equipment->Star);
        auto& trigger = icon.Get<ToolTipObject>();
        // Names the pair as the tooltip's content, so hovering ends in its OnTooltipShow, with the
        // worn piece as the data.
        trigger.m_content = pair->Owner();
        trigger.toolTipData = worn;
    });
}

void BaseHeroItem::OnClick() const {
    if (HoldUser && !GuideMgr::Instance().IsGuide) ContextMgr::Instance().Open<UIHeroContext>(HoldUser);
}

void BaseHeroItem::SKillTreeButtonBreath() {
    // Ends an earlier breath and resets the scale, so repeated calls do not stack tweens or start
    // from a half-grown icon. It comes before the checks, so an item that now shows another player
    // stops breathing too.
    StopSkillTreeBreath();
    if (!_skillTreeIcon || !HoldUser || HoldUser->UserId != LoginMgr::Instance().UserId()) return;
    // The icon grows from 1 to 1.1 in 0.3 seconds and shrinks back in the same time, 0.6 seconds a
    // breath, until StopSkillTreeBreath kills it.
    Tweens::Scale(*_skillTreeIcon, kBreathScale, kBreathSeconds).SetLoops(Tween::kForever, Loop::Yoyo);
}

void BaseHeroItem::StopSkillTreeBreath() {
    if (!_skillTreeIcon) return;
    Tweens::Kill(_skillTreeIcon);
    // Killing the tween may leave the icon at any size between 1 and 1.1, so the scale is set back
    // by hand.
    _skillTreeIcon->SetLocalScale(1);
}

}  // namespace Yoln
