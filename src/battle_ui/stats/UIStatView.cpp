/*
 * Draws the table of players and handles the life of the statistics screen. Entering drops the
 * mirror players, wires the buttons and calls DrawList, which sorts the players and fills a row
 * for each. A tap on a row leads to ToggleDetails, whose panel and selection mark live beside the
 * rows, so DrawList moves them out of the way and folds them. A ranking that comes due meanwhile
 * is kept and handed back to the simulator on closing.
 */
#include "battle_ui/stats/UIStatView.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/Figures.h"
#include "battle_ui/genre/GenreItemComponent.h"
#include "battle_ui/stats/UIStatViewContext.h"
#include "battle_ui/store/CardComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Shop.h"
#include "core/config/records/Skill.h"
#include "core/events/EventMgr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/shop/UICashPonContext.h"
#include "net/account/DataMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UVImage.h"

namespace Yoln {
namespace {

void ShowStanding(const UserVo& player, const Node& row) {
    // A placing counts as out even with health left: a player with 30 Hp and Order 1 shows the
    // placing and not the ring.
    const bool out = player.Dead() || player.Order > 0;
    row.Child("Hp").SetActive(!out);
    row.Child("Order").SetActive(out);
    if (out) {
        row.Get<Text>("Order/Text").SetText(std::to_string(player.Order));
        return UIUtils::SetOderFlag(row.Get<Image>("Order/Flag"), player.Order);
    }
    const float fill = FillOf(static_cast<float>(player.Hp), static_cast<float>(player.HpOnStart));
    row.Get<Text>("Hp/Text").SetText(std::to_string(player.Hp));
    auto& ring = row.Get<Image>("Hp/Ring");
    ring.SetFillAmount(fill);
    ring.SetColor(RingColorOf(fill));
}

void ShowStreak(const UserVo& player, const Node& kills) {
    // The sign tells wins from losses, and a zero WinningStreak falls back to GameWinningStreak. A
    // value of -3 shows as 3 in the losing colour; when both are 0, the label shows 0 on the
    // losing side too.
    const int streak = player.WinningStreak != 0 ? player.WinningStreak : player.GameWinningStreak;
    kills.Child("bgKills").SetActive(streak > 0);
    kills.Child("bgBeKills").SetActive(streak <= 0);
    auto& label = kills.Get<Text>("Text");
    label.SetText(std::to_string(std::abs(streak)));
    label.SetColor(Color::FromRgba(streak > 0 ? R::UserInBattle::Won : R::UserInBattle::Lost));
}

void ShowHero(const HeroVo* hero, const Node& row) {
    const Hero* conf = hero ? hero->Conf() : nullptr;
    row.Get<Text>("HeroStat/Name").SetText(conf ? conf->Name() : "");
    row.Get<Text>("heoItem/Lv").SetText(hero ? std::to_string(hero->Level) : "");
    // Hidden first, so a refilled row without a hero config does not keep the picture of the
    // player it showed before.
    row.Child("heoItem/Hero").SetActive(false);
    if (conf) UIUtils::SetSpriteFromAtlas(row.Get<UVImage>("heoItem/Hero"), "HeroIcon", conf->Icon);
}

void ShowLeadingGenre(const UserVoPtr& player, Node& item) {
    // Of equal levels the first genre wins. An empty list gives the end iterator, which must not
    // be dereferenced; the active state of the item guards that.
    const auto leading = std::ranges::max_element(player->Genres, {}, &GenreVo::Level);
    item.SetActive(leading != player->Genres.end());
    if (item.IsActive()) item.Get<GenreItemComponent>().SetGenre(player, *leading);
}

}  // namespace

void UIStatView::Describe(Fields<UIStatView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_baseContent", &UIStatView::m_baseContent)
        .Add("buttonback", &UIStatView::buttonback)
        .Add("item", &UIStatView::item)
        .Add("itemSelect", &UIStatView::itemSelect)
        .Add("locked", &UIStatView::locked)
        .Add("cardsList", &UIStatView::cardsList)
        .Add("genresList", &UIStatView::genresList)
        .Add("tooltipSkiil", &UIStatView::tooltipSkiil)
        .Add("toolTipCard", &UIStatView::toolTipCard)
        .Add("tooltipClose", &UIStatView::tooltipClose)
        .Add("tooltipSelect", &UIStatView::tooltipSelect)
        .Add("btnUnlockVip", &UIStatView::btnUnlockVip);
}

void UIStatView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // No toast shows over the statistics, not even one that began before them.
    ToptipManager::HideAll();
    // On a wide screen the content becomes a centred column of fixed width that still stretches
    // vertically.
    if (Owner().Size().x > R::Resolution_x) {
        m_baseContent->SetAnchors({0.5f, 0}, {0.5f, 1});
        m_baseContent->SetSizeDelta({R::Resolution_x, m_baseContent->SizeDelta().y});
    }
    // Erases from the context's own list, so later redraws leave the mirrors out as well.
    std::erase_if(ContextAs<UIStatViewContext>().users, [](const UserVoPtr& player) { return player->IsMirror; });
    buttonback->SetOnClick([this] { CloseSelf(); });
    btnUnlockVip->SetOnClick([this] { BuyPrivilege(); });
    tooltipClose->SetOnClick([this] { HideTooltips(); });
    DrawList();
    HideTooltips();
    Listen(EventConst::BattleEnd_TryOpenResultView, *this, [this](const std::shared_ptr<UIBattleResultContext>& due) {
        if (!ContextMgr::Instance().ViewInOpenedList(UiType::UIBattleResultView)) _dueRanking = due;
    });
}

void UIStatView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    OneShotView::Exit(context);
}

void UIStatView::Close(const ContextPtr& context) {
    OneShotView::Close(context);
    // The base closes this screen first, so it no longer covers the match when the ranking is
    // tried. The exchange clears the field, so one ranking is handed over once.
    if (_dueRanking) BattleSimulator::Instance().TryOpenResultView(std::exchange(_dueRanking, nullptr));
}

void UIStatView::DrawList() {
    std::vector<UserVoPtr>& players = ContextAs<UIStatViewContext>().users;
    // The living come first, by falling Hp, then the dead by rising Order: living players with 40
    // and 75 Hp and dead ones placed 8 and 7 come out as 75, 40, 7, 8. Ties keep their earlier
    // order.
    std::ranges::stable_sort(players, {}, [](const UserVoPtr& player) {
        return std::pair(player->Dead(), player->Dead() ? player->Order : -player->Hp);
    });
    // Panel and mark go before the rows, so that the rows form one unbroken run starting at the
    // template's index, which is read after the move.
    DetailPanel().SetSiblingIndex(0);
    itemSelect->SetSiblingIndex(0);
    const auto fill = [this](const UserVoPtr& player, Node& row) { FillRow(player, row); };
    GameObjectUtils::FillChildren(*item->Parent(), players, fill, item->SiblingIndex());
    FoldDetails();
}

void UIStatView::FillRow(const UserVoPtr& player, Node& row) {
    const HeroVo* hero = player->heroVo.get();
    row.Get<Text>("NickName").SetLiteral(player->NickName);
    ShowStanding(*player, row);
    ShowHero(hero, row);
    ShowStreak(*player, row.Child("HeroStat/Kills"));
    FillSkill(row.Child("IcSkill1"), hero ? hero->SkillPassive : nullptr);
    FillSkill(row.Child("IcSkill2"), hero ? hero->SkillActive : nullptr);
    ShowLeadingGenre(player, row.Child("GenreItem"));
    // The handler holds the row by reference, which works because the button sits on that same
    // row.
    ButtonObject::Get(row).SetOnClick([this, player, &row] { ToggleDetails(player, row); });

    const UserInfoVOPtr& account = DataMgr::Instance().userInfo();
    // The row's own image shows for the viewer's account alone; without an account no row is
    // marked.
    row.Get<Image>().SetRendererAlpha(account && account->user_id == player->UserId ? 1.f : 0.f);
}

void UIStatView::FillSkill(Node& icon, const SkillVoPtr& skill) {
    // An icon without a skill config is hidden and gets no handler here, so ShowSkillTooltip can
    // use the config unchecked.
    icon.SetActive(skill && skill->Conf());
    if (!icon.IsActive()) return;
    UIUtils::SetSpriteFromAtlas(icon.Get<Image>(), "Skill", skill->Conf()->Icon);
    ButtonObject::Get(icon).SetOnClick([this, &icon, skill] { ShowSkillTooltip(icon, *skill); });
}

void UIStatView::BuyPrivilege() {
    const Shop* card = ConfigMgr::Instance().Get<Shop>(Shop::VipMonthCard);
    if (!card) return Log::Warning("The shop has no VIP card {}", Shop::VipMonthCard);
    Log::Warning("兑换vip{}", card->Name());
    // Redrawing also folds the panel, so the next tap on a row asks again whether the viewer is a
    // VIP.
    const auto redraw = Bind([this](const Shop&) { DrawList(); });
    // The card is a pointer to the config record and not a copy, so the record must stay loaded
    // while the payment screen is open.
    ContextMgr::Instance().Open<UICashPonContext>(card->cost, [card, redraw] { card->BuyVipItem(redraw); });
}

}  // namespace Yoln
