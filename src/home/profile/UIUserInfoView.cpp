/*
 * Shows the player's profile, battle record and rank, with a ladder of all tiers on a second panel
 * that takes the profile's place. Opening the view draws everything from the account data, while
 * the ladder is filled each time it is shown. Clicking the picture asks the login platform for a
 * name and picture, which are checked, written to the account data, drawn and then sent to the
 * server. If the server refuses them, the former profile is restored, provided that no other
 * change has come in between.
 */
#include "home/profile/UIUserInfoView.h"

#include <fmt/format.h>

#include "battle/rules/BoxUtils.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/DuanWei.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/util/Strings.h"
#include "engine/host/Host.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/DuanweiAnim.h"

namespace Yoln {

namespace {

using Tiers = std::vector<const DuanWei*>;

constexpr float kDownloadedAvatarSize = 170;
constexpr float kSpriteAvatarScale = 1.2f;
constexpr Color kTopTierName{1, 0.92156863f, 0.015686275f, 1};
/// How full the first tier's bar is; the others share out the rest.
constexpr float kShortestBar = 0.53f;

// Joins the crown change for each place, first to last. Changes of 3, 0 and -2 would read "+3 | 0
// | -2": only gains need a sign added, as negative numbers bring their own.
std::string CrownsByPlace(int roomSize) {
    std::vector<std::string> crowns;
    for (int order = 1; order <= roomSize; ++order) {
        const int gained = BoxUtils::GetOrderDuanWeiEXP(roomSize, order);
        crowns.push_back((gained > 0 ? "+" : "") + std::to_string(gained));
    }
    return fmt::format("{}", fmt::join(crowns, " | "));
}

/// Every step of every tier in rising order, and the top tier last.
Tiers SortedSteps() {
    Tiers steps = ConfigMgr::Instance().GetAll<DuanWei>();
    // The top tier is taken out before sorting and added at the end, because its mark may be 0,
    // which would put it first.
    std::erase_if(steps, [](const DuanWei* step) { return step->IsTopLevel(); });
    std::ranges::stable_sort(steps, {}, &DuanWei::mark);
    if (const auto* top = ConfigMgr::Instance().Find<DuanWei>(std::mem_fn(&DuanWei::IsTopLevel))) steps.push_back(top);
    return steps;
}

// Needs the full list of steps, not just the ladder's rows: a tier begins at the mark of the step
// before its lowest one. Take marks 100 and 200 for tier A, 300 and 400 for tier B, and a top tier
// with mark 0. B has two steps, its level "2" step has mark 300, and the step before that gives a
// threshold of 200. A starts the list and gets 0; the top tier gets 400.
void FillLadderRow(Node& row, const DuanWei& tier, const Tiers& steps) {
    const auto count = std::ranges::count(steps, tier.icon, &DuanWei::icon);
    // Levels count down within a tier, so the lowest step is the one whose level equals the number
    // of steps. The top tier is taken from the end, which relies on the order made by SortedSteps.
    const auto entry = tier.IsTopLevel() ? steps.end() - 1 : std::ranges::find_if(steps, [&](const DuanWei* step) {
        return step->icon == tier.icon && step->level == std::to_string(count);
    });
    const int threshold = entry == steps.begin() || entry == steps.end() ? 0 : (*(entry - 1))->mark;
    // At least 1, so that the division below never has a zero divisor.
    const int highest = std::max(std::ranges::max(steps, {}, &DuanWei::mark)->mark, 1);

    const std::string name = tier.Name();
    UIUtils::SetUISprite(row.Get<Image>("Icon"), tier.icon);
    // Cuts the name at its first digit, since the row stands for the whole tier; a name without
    // digits is kept whole.
    row.Get<Text>("Name").SetText(name.substr(0, name.find_first_of("0123456789")));
    row.Get<Text>("Name").SetColor(tier.IsTopLevel() ? kTopTierName : Color::White());
    row.Get<Text>("Level").SetText(tier.IsTopLevel() ? "" : fmt::format("{}→1", count));
    row.Get<Text>("BG/Crown").SetText(std::to_string(threshold));
    // With a threshold of 200 and a highest mark of 400, the bar is filled to 0.53 + 0.47 * 0.5 =
    // 0.765.
    row.Get<Slider>().SetValue(
        glm::mix(kShortestBar, 1.0f, static_cast<float>(threshold) / static_cast<float>(highest)));
}

/// Puts back the name and picture that a refused change replaced, unless another change has replaced them since.
bool PutBack(const UIUserInfoView::Profile& former, const UIUserInfoView::Profile& refused) {
    LoginMgr& login = LoginMgr::Instance();
    // A mismatch means that a later change is in place, which an old refusal must not overwrite.
    if (UIUserInfoView::Profile{login.NickName, login.AvatarUrl} != refused) return false;
    login.AdoptProfile(former.nick, former.avatar);
    return true;
}

}  // namespace

void UIUserInfoView::Describe(Fields<UIUserInfoView>& fields) {
    fields.Inherit<BaseView>()
        .Add("IconButton", &UIUserInfoView::IconButton)
        .Add("btnCopyId", &UIUserInfoView::btnCopyId)
        .Add("btnAboutDW", &UIUserInfoView::btnAboutDW)
        .Add("btnBack", &UIUserInfoView::btnBack)
        .Add("Icon", &UIUserInfoView::Icon)
        .Add("shenglvImage", &UIUserInfoView::shenglvImage)
        .Add("crownImage", &UIUserInfoView::crownImage)
        .Add("duanweiRT", &UIUserInfoView::duanweiRT)
        .Add("nick", &UIUserInfoView::nick)
        .Add("uID", &UIUserInfoView::uID)
        .Add("chiji", &UIUserInfoView::chiji)
        .Add("wins", &UIUserInfoView::wins)
        .Add("battles", &UIUserInfoView::battles)
        .Add("shenglv", &UIUserInfoView::shenglv)
        .Add("duanweiLevel", &UIUserInfoView::duanweiLevel)
        .Add("duanwei", &UIUserInfoView::duanwei)
        .Add("duanweiCrown", &UIUserInfoView::duanweiCrown)
        .Add("dwXp6", &UIUserInfoView::dwXp6)
        .Add("dwXp8", &UIUserInfoView::dwXp8)
        .Add("tiantiList", &UIUserInfoView::tiantiList);
}

void UIUserInfoView::OnCreate() {
    IconButton->SetOnClick([this] { OnIconClick(); });
    btnCopyId->SetOnClick([] { Host::SetClipboard(DataMgr::Instance().userInfo()->user_id); });
    btnAboutDW->SetOnClick([this] { ShowLadder(true); });
    // One button serves both panels: it leaves the ladder if that is open, and otherwise closes
    // the view.
    btnBack->SetOnClick([this] { tiantiList->Parent()->IsActive() ? ShowLadder(false) : CloseSelf(); });
}

void UIUserInfoView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    ShowLadder(false);
    SetView();
}

void UIUserInfoView::SetView() {
    const auto& account = DataMgr::Instance();
    // Without battle data, a default record stands in, so the fields still get values.
    const HomeBattleVO standing = account.battleInfo ? *account.battleInfo : HomeBattleVO();
    SyncBaseInfo();
    chiji->SetText(std::to_string(standing.champion));
    wins->SetText(std::to_string(standing.won));
    battles->SetText(std::to_string(standing.BattleCount()));
    // The cast drops the fraction, so 0.567 shows as 56%; the image below takes the unrounded
    // value.
    shenglv->SetText(fmt::format("{}%", static_cast<int>(standing.WonPercentage() * 100)));
    shenglvImage->SetFillAmount(standing.WonPercentage());
    ShowTier(account.GetUserDuanwei(), standing.crown);
}

void UIUserInfoView::SyncBaseInfo() {
    const UserInfoVO& user = *DataMgr::Instance().userInfo();
    Node& picture = Icon->Owner();
    picture.SetActive(false);
    if (user.avatar.starts_with("http")) {
        picture.SetSize(Vec2(kDownloadedAvatarSize));
        // Both branches set the scale, because the same node may last have shown the other kind of
        // picture.
        picture.SetLocalScale(1);
        UIUtils::SetSpriteByUrl(Icon, user.avatar);
    } else {
        picture.SetLocalScale(kSpriteAvatarScale);
        // The native size is taken in the callback, as it depends on the sprite that has been set.
        UIUtils::SetSpriteFromAtlas(Icon, "HeroIcon", user.avatar, {}, [icon = Icon] { icon->SetNativeSize(); });
    }
    nick->SetLiteral(user.nick);
    uID->SetLiteral("ID: " + user.user_id);
}

void UIUserInfoView::ShowTier(const DuanWei* tier, int crown) {
    crownImage->SetEnabled(tier != nullptr);
    duanweiRT->SetEnabled(tier == nullptr);
    // Removes the badge of an earlier call, which would otherwise stay beside the new one.
    GameObjectUtils::DestroyChildren(duanweiRT->Owner());
    duanwei->SetText(tier ? tier->Name() : "新手");
    duanweiCrown->SetColor(Color::White().WithAlpha(tier ? 1 : 0.5f));
    // Cleared up front, because a player without a tier and a top tier with mark 0 never reach the
    // line that fills it.
    duanweiLevel->SetText("");
    if (!tier) return UIExtensions::SetText(*duanweiCrown, "段位未获得", 36);

    UIExtensions::SetNumber(*duanweiCrown, std::to_string(crown), 48);
    // Progress is counted from the previous tier's mark, found by the id one lower. With 250
    // crowns, a mark of 300 and a previous mark of 200, the text is "50/100". Without a previous
    // tier the base is 0.
    const DuanWei* previous = ConfigMgr::Instance().Get<DuanWei>(std::to_string(ParseLong(tier->id).value_or(0) - 1));
    const int base = previous ? previous->mark : 0;
    // A top tier with mark 0 has no goal, and subtracting the base would give a negative one.
    if (!tier->IsTopLevel() || tier->mark != 0)
        duanweiLevel->SetText(fmt::format("{0}/{1}", crown - base, tier->mark - base));
    UIUtils::CreateDwuanAnim(*tier, duanweiRT->Owner(), [](DuanweiAnim* badge) {
        if (badge) badge->Play();
    });
}

void UIUserInfoView::ShowLadder(bool shown) {
    tiantiList->Parent()->SetActive(shown);
    btnCopyId->Owner().Parent()->SetActive(!shown);
    if (shown) SetDuanweiPanel();
}

void UIUserInfoView::SetDuanweiPanel() {
    dwXp6->SetText(CrownsByPlace(6));
    dwXp8->SetText(CrownsByPlace(8));
    const Tiers steps = SortedSteps();
    Tiers ladder = steps;
    // Keeps one row for each tier, its level "1" step, plus the top tier; the rows still look up
    // their thresholds in the full list.
    std::erase_if(ladder, [](const DuanWei* step) { return step->level != "1" && !step->IsTopLevel(); });
    GameObjectUtils::FillChildren(*tiantiList, ladder,
                                  [&](const DuanWei* tier, Node& row) { FillLadderRow(row, *tier, steps); });
}

void UIUserInfoView::OnIconClick() {
    // The platform's answer is adopted before it reaches this screen, so what it replaces is kept now.
    const UserInfoVO& user = *DataMgr::Instance().userInfo();
    // The former profile is copied into the callback, since the reference above follows the live
    // record.
    LoginMgr::Instance().GetUserInfo(
        Bind([this, former = Profile{user.nick, user.avatar}](const std::string& nick, const std::string& avatar) {
            GetUserInfoFinished(nick, avatar, former);
        }));
}

void UIUserInfoView::GetUserInfoFinished(const std::string& newNick, const std::string& newAvatar,
                                         const Profile& former) {
    // A name that the account server cannot store would be shown here and nowhere else.
    if (!LoginMgr::IsUsableProfile(newNick, newAvatar)) {
        ToptipManager::AddMessage(i18n::_("get_scope_fail"));
        return;
    }
    // A picture that the game does not have would show as a blank square: the name is taken, the picture kept.
    const bool knownAvatar = LoginMgr::IsKnownAvatar(newAvatar);
    const std::string avatar = knownAvatar ? newAvatar : former.avatar;
    if (!knownAvatar) ToptipManager::AddMessage(i18n::_("avatar_unknown"));
    UserInfoVO& user = *DataMgr::Instance().userInfo();
    // The account data is written before the redraw, which reads the name and picture from there.
    user.nick = newNick;
    user.avatar = avatar;
    SyncBaseInfo();
    // The change is shown at once; one that the server does not store is taken back, and says so.
    const auto refused = [former, asked = Profile{newNick, avatar}, shown = Bind([this] { SyncBaseInfo(); })] {
        // When a later change is in place, the refusal passes without a redraw, an event or a
        // message.
        if (!PutBack(former, asked)) return;
        shown();
        Dispatch(EventConst::UserInfoChanged);
        ToptipManager::AddMessage(i18n::_("get_scope_fail"));
    };
    APIMgr::Instance().ChangeInfo(newNick, avatar, refused);
    // Listeners hear of the change without waiting for the server, and a second time if it is
    // taken back.
    Dispatch(EventConst::UserInfoChanged);
}

}  // namespace Yoln
