/*
 * Draws one player's hero in detail beside a roster of the match, with markers between players who
 * are fighting. Enter selects MyUser in the context, fills the detail part through Show and the
 * roster through ShowTujianList, then listens for match events that rebuild the roster until Exit.
 * A tap on a roster item changes tujianUser and redraws both parts. ShowTujianList takes its order
 * and pairs from BattleMatchPair::GetMatchPair and places the markers from the laid-out roster
 * items. Tooltip calls for the equipment slots come back through IToolTipContent to the one
 * tooltipPanel.
 */
#include "battle_ui/hero/UIHeroView.h"

#include "battle/BattleSimulator.h"
#include "battle/rules/DuelStakes.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/hero/EquipTooltipPanel.h"
#include "battle_ui/players/BattleMatchPair.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Genre.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Skill.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "net/login/LoginMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UVImage.h"

namespace Yoln {
namespace {

// The least number of slots drawn; a hero with more equipment gets more.
constexpr std::size_t kEquipmentSlots = 3;
constexpr Color kEmptySlot = Color::FromRgba(0x00000064);
constexpr Color kEmptySlotName{0.5f, 0.5f, 0.5f, 1};

Color NameColor(const UserVo& player) {
    return R::UserInBattle::UserNameColor(&BattleSimulator::Instance(), LoginMgr::Instance().UserId(), player);
}

/// A mirror has the user id of the player whom it copies.
std::string RosterKey(const UserVo& player) {
    // For user id 7 the mirror's key is 7_m. With one key for both, the later item would replace
    // the earlier in RosterItems and a marker could land beside the wrong player.
    return player.IsMirror ? player.UserId + "_m" : player.UserId;
}

void ShowSkill(const SkillVoPtr& skill, Node& group, Text& name, Image& icon, Text& des) {
    const bool known = skill && skill->Conf();
    name.SetText(known ? skill->Name() : "");
    des.SetText(known ? skill->Des() : "");
    // Both start hidden, so a null skill or one without a configuration leaves no icon from the
    // hero shown before.
    icon.Owner().SetActive(false);
    group.SetActive(false);
    if (known) UIUtils::SetSpriteFromAtlas(icon, "Skill", skill->Conf()->Icon, group);
}

}  // namespace

void UIHeroView::Describe(Fields<UIHeroView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_hero", &UIHeroView::m_hero)
        .Add("m_userName", &UIHeroView::m_userName)
        .Add("m_heroLevel", &UIHeroView::m_heroLevel)
        .Add("m_wonTimes", &UIHeroView::m_wonTimes)
        .Add("m_wonTimesIcon", &UIHeroView::m_wonTimesIcon)
        .Add("m_hpCast", &UIHeroView::m_hpCast)
        .Add("m_skillActiveGroup", &UIHeroView::m_skillActiveGroup)
        .Add("m_skillActiveName", &UIHeroView::m_skillActiveName)
        .Add("m_skillActiveIcon", &UIHeroView::m_skillActiveIcon)
        .Add("m_skillActiveDes", &UIHeroView::m_skillActiveDes)
        .Add("m_skillPassiveGroup", &UIHeroView::m_skillPassiveGroup)
        .Add("m_skillPassiveName", &UIHeroView::m_skillPassiveName)
        .Add("m_skillPassiveIcon", &UIHeroView::m_skillPassiveIcon)
        .Add("m_skillPassiveDes", &UIHeroView::m_skillPassiveDes)
        .Add("m_genreItemPrefab", &UIHeroView::m_genreItemPrefab)
        .Add("m_genreGrid", &UIHeroView::m_genreGrid)
        .Add("m_weaponsGrid", &UIHeroView::m_weaponsGrid)
        .Add("tooltipPanel", &UIHeroView::tooltipPanel)
        .Add("tujianList", &UIHeroView::tujianList)
        .Add("pkList", &UIHeroView::pkList)
        .Add("m_emptyRaycast", &UIHeroView::m_emptyRaycast);
}

void UIHeroView::OnCreate() {
    m_emptyRaycast->SetOnClick([this] { CloseSelf(); });
}

void UIHeroView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    // On a view wider than R::Resolution_x the content is held at that width and centred. The
    // height is read before the anchors change and then set again, so only the width is limited.
    if (Owner().Size().x > R::Resolution_x) {
        Node& view = Owner().Child("View");
        const float height = view.Size().y;
        view.SetAnchor(Vec2(0.5f));
        view.SetSize({R::Resolution_x, height});
    }
    auto& shown = ContextAs<UIHeroContext>();
    // Must come before ShowTujianList, because FillRosterItem dereferences tujianUser to mark the
    // selected item. MyUser itself must not be null.
    shown.tujianUser = shown.MyUser;
    Show(*shown.MyUser);
    ShowTujianList();

    // Rebuilds only the roster and markers; the detail part is redrawn on Enter and on a tap.
    const auto rebuild = [this] { ShowTujianList(); };
    Listen(EventConst::MatchingUsersSync, *this, rebuild);
    Listen(EventConst::MatchFinishedHandler, *this, rebuild);
    Listen(EventConst::TurnFinished, *this, rebuild);
    Listen(EventConst::UpdateStatus, *this, rebuild);
    Listen(EventConst::DelMatchIconInUserItemInBattle, *this, [this](const std::string& id) { HideMarkersOf(id); });
}

void UIHeroView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    HidingView::Exit(context);
}

void UIHeroView::OnTooltipShow(ToolTipObject& trigger) {
    tooltipPanel->Show(trigger);
}

void UIHeroView::OnTooltipHide(ToolTipObject&) {
    tooltipPanel->Hide();
}

void UIHeroView::Show(const UserVo& userVo) {
    const Hero* conf = userVo.heroVo ? userVo.heroVo->Conf() : nullptr;
    // Returns before anything is drawn, so the details of the player shown before stay.
    if (!conf) return Log::Warning("The player {} has no known hero to inspect", userVo.UserId);
    const HeroVo& hero = *userVo.heroVo;

    m_hero->Owner().SetActive(false);
    UIUtils::SetSpriteHeroPreview(m_hero, *conf, {}, true, 1);
    m_userName->SetLiteral(userVo.NickName + " · " + conf->Name());
    m_userName->SetColor(NameColor(userVo));
    m_heroLevel->SetText(std::to_string(hero.Level));

    const int streak = userVo.WinningStreak;
    m_wonTimes->SetText(std::to_string(std::abs(streak)));
    UIUtils::SetUISprite(m_wonTimesIcon, streak > 0 ? "liansheng" : "lianbai");
    // A losing run counts as 0 here: a streak of 3 passes 4 to OfLoss, while 0 or -2 passes 1.
    m_hpCast->SetText(std::to_string(DuelStakes::OfLoss(BattleSimulator::Instance().Turn(), std::max(streak, 0) + 1)));

    ShowSkill(hero.SkillActive, *m_skillActiveGroup, *m_skillActiveName, *m_skillActiveIcon, *m_skillActiveDes);
    ShowSkill(hero.SkillPassive, *m_skillPassiveGroup, *m_skillPassiveName, *m_skillPassiveIcon, *m_skillPassiveDes);
    ShowGenres(userVo);
    ShowEquipment(hero);
}

void UIHeroView::ShowGenres(const UserVo& userVo) {
    const auto fill = [](const GenreVoPtr& genre, Node& item) {
        const Genre* conf = genre->Conf();
        // An unknown genre still takes up an item, which is switched off here.
        item.SetActive(conf != nullptr);
        if (!conf) return Log::Warning("There is no genre {}", genre->Id);
        item.Get<Text>("Name").SetText(
            fmt::format("{0} <color='#F3D164'>{1}</color>/{2}", conf->Name(), genre->Exp, GenreExpThreshold(*genre)));
        UIUtils::SetUISprite(item.Get<Image>("Icon"), conf->Icon);
    };
    GameObjectUtils::FillChildren(*m_genreGrid, userVo.Genres, fill, 0, m_genreItemPrefab);
}

void UIHeroView::ShowEquipment(const HeroVo& hero) {
    std::vector<EquipmentVoPtr> slots = hero.Equipments;
    // Pads the copy, not the hero's record, with null entries that are drawn as empty slots: one
    // item gives 3 slots, two of them empty, and four items give 4.
    slots.resize(std::max(slots.size(), kEquipmentSlots));
    GameObjectUtils::FillChildren(*m_weaponsGrid, slots, [this](const EquipmentVoPtr& worn, Node& slot) {
        const Equipment* equipment = worn ? worn->conf() : nullptr;
        auto& icon = slot.Get<Image>("Icon");
        icon.SetColor(equipment ? Color{} : kEmptySlot);
        if (equipment) {
            UIUtils::SetSpriteFromAtlas(icon, "Equipment", equipment->Icon);
        } else {
            UIUtils::SetUISprite(icon, "liupai-bg");
        }
        auto& name = slot.Get<Text>("Name");
        name.SetText(equipment ? equipment->Name() : "装备");
        name.SetColor(equipment ? Color{} : kEmptySlotName);
        FillStars(slot.Child("stars"), equipment ? equipment->Star : 0);

        auto& trigger = slot.Get<ToolTipObject>();
        trigger.SetEnabled(equipment != nullptr);
        trigger.m_content = Owner();
        // Stored as an EquipmentVoPtr, the exact type that EquipTooltipPanel::Show asks any_cast
        // for; another pointer type would show no tooltip.
        trigger.toolTipData = worn;
    });
    // The slots may now hold other equipment, so a tooltip opened for the old one is closed along
    // with its frame.
    tooltipPanel->Hide();
}

void UIHeroView::ShowTujianList() {
    const BattleSimulator& match = BattleSimulator::Instance();
    const MatchPairing pairing = BattleMatchPair::GetMatchPair(match.UserVos(), match.Status());
    RosterItems items;
    tujianList->SetActive(true);
    GameObjectUtils::FillChildren(*tujianList, pairing.users, [&](const UserVoPtr& player, Node& item) {
        FillRosterItem(player, item);
        items[RosterKey(*player)] = item;
    });
    // The markers are placed from the items' positions, so the layout has to be settled first.
    RebuildLayout(*tujianList);
    GameObjectUtils::FillChildren(*pkList, pairing.pairs,
                                  [&](const BattleMatchPair& pair, Node& marker) { PlaceMarker(pair, items, marker); });
}

void UIHeroView::FillRosterItem(const UserVoPtr& player, Node& item) {
    ButtonObject::Get(item).SetOnClick([this, player] {
        ContextAs<UIHeroContext>().tujianUser = player;
        ShowTujianList();
        Show(*player);
    });
    item.Child("heroSelect").SetActive(player->UserId == ContextAs<UIHeroContext>().tujianUser->UserId);
    const Hero* conf = player->heroVo ? player->heroVo->Conf() : nullptr;
    // Without a known hero the item still takes taps and shows its selection, but face and level
    // are left alone.
    if (!conf) return;

    auto& face = item.Get<UVImage>("Hero");
    face.SetPaddingTopLeft({conf->PaddingLeft(), 0});
    UIUtils::SetSpriteFromAtlas(face, "HeroIcon", conf->Icon);
    if (player->Dead()) {
        UIUtils::SetUIGray(face);
    } else {
        // Clears the grey left on an item that last showed a dead player.
        face.SetMaterial(nullptr);
    }
    auto& level = item.Get<Text>("Lv");
    level.SetText(std::to_string(player->heroVo->Level));
    level.SetColor(NameColor(*player));
}

// Puts the marker halfway between its two players: heights of -40 and -120 give -80. Item
// positions can be used directly because pkList shares the rectangle of tujianList. Both players
// of a pair are also in pairing.users, so items.at finds their keys.
void UIHeroView::PlaceMarker(const BattleMatchPair& pair, const RosterItems& items, Node& marker) {
    marker.name = pair.A ? pair.A->UserId + ":" : pair.D ? ":" + pair.D->UserId : "";
    // Scale 0 hides a pair that is finished or lacks a side.
    marker.SetLocalScale(pair.A && pair.D && !pair.isEnd ? 1.f : 0.f);
    if (!pair.A || !pair.D) return;
    const auto placeOf = [&](const UserVo& player) { return items.at(RosterKey(player))->LocalPosition(); };
    marker.SetLocalPosition((placeOf(*pair.A) + placeOf(*pair.D)) / 2.f);
}

// A marker hidden here stays so until the next ShowTujianList, where PlaceMarker sets the scale
// afresh.
void UIHeroView::HideMarkersOf(const std::string& userId) {
    for (const Ref<Node>& marker : pkList->Children()) {
        if (marker->name.starts_with(userId + ":") || marker->name.ends_with(":" + userId)) marker->SetLocalScale(0);
    }
}

}  // namespace Yoln
