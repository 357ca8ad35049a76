/*
 * Draws one ranking record into a row, either a row of the list or the player's own pinned row.
 * Fill may run again on the same row for another player, so it sets both outcomes of a choice,
 * such as an arrow shown or hidden. ShowPlace handles the place and its medal, and LoadIcon skips
 * an avatar that has not changed.
 */
#include "meta/ranking/RankingItem.h"

#include "core/config/records/DuanWei.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/account/RankingVO.h"
#include "net/login/LoginMgr.h"
#include "ui/util/UIUtils.h"

namespace Yoln {
namespace {

constexpr int kMedals = 3;
constexpr int kUnrankedFontSize = 32;
constexpr int kPlaceFontSize = 52;
constexpr float kPlaceDrop = 5;
constexpr float kWebAvatarScale = 0.6f;
constexpr Color kMyName = Color::FromRgba(0x5BCBFFFF);
constexpr Color kEvenRow = Color::FromRgba(0x969696FF);
constexpr Color kOddRow = Color::FromRgba(0xBFBFBFFF);

}  // namespace

void RankingItem::Describe(Fields<RankingItem>& fields) {
    fields.Add("orderIcon", &RankingItem::orderIcon)
        .Add("orderText", &RankingItem::orderText)
        .Add("icon", &RankingItem::icon)
        .Add("nickName", &RankingItem::nickName)
        .Add("score", &RankingItem::score)
        .Add("up", &RankingItem::up)
        .Add("down", &RankingItem::down)
        .Add("upNum", &RankingItem::upNum)
        .Add("DuanweiIcion", &RankingItem::DuanweiIcion)
        .Add("Duanwei", &RankingItem::Duanwei)
        .Add("DuanweiLevel", &RankingItem::DuanweiLevel)
        .Add("selfBg", &RankingItem::selfBg);
}

void RankingItem::Fill(const RankingVO& record, std::optional<int> index) {
    ShowPlace(record.order, !index);
    LoadIcon(record.avatar);
    nickName->SetLiteral(record.nick);
    nickName->SetColor(record.userId == LoginMgr::Instance().UserId() ? kMyName : Color::White());
    // A negative crown shows as dashes, while 0 is a score and shows as 0.
    score->SetText(record.crown < 0 ? "--" : std::to_string(record.crown));
    up->SetActive(record.changes > 0);
    down->SetActive(record.changes < 0);
    // The arrows carry the sign, so -3 shows the down arrow and a 3. Widening to 64 bits first
    // keeps the absolute value of the lowest int from overflowing.
    upNum->SetText(record.changes == 0 ? "--" : std::to_string(std::abs(std::int64_t{record.changes})));
    // Row 0 takes kEvenRow and row 1 kOddRow. The pinned row has no index and keeps its own
    // background.
    if (index) selfBg->SetColor(*index % 2 == 0 ? kEvenRow : kOddRow);

    const DuanWei* tier = record.duanWei();
    Duanwei->SetText(tier ? tier->Name() : "段位未开启");
    DuanweiLevel->SetText(tier ? tier->level : "");
    // The icon's size follows from its sprite, so it is set in the callback and not right here.
    UIUtils::SetDuanweiIcon(DuanweiIcion, tier, Bind([this] { DuanweiIcion->SetNativeSize(); }));
}

void RankingItem::ShowPlace(int order, bool pinned) {
    // A list row changes only its text. The pinned row can switch between words and a number from
    // one fill to the next, so both of its branches set font size and position.
    if (!pinned) {
        orderText->SetText(std::to_string(order));
    } else if (order == kUnranked) {
        UIExtensions::SetText(*orderText, "未上榜", kUnrankedFontSize);
        orderText->Owner().SetAnchoredPosition(Vec2(0));
    } else {
        UIExtensions::SetNumber(*orderText, std::to_string(order), kPlaceFontSize);
        orderText->Owner().SetAnchoredPosition({0, -kPlaceDrop});
    }
    // Places 1 to 3 use the sprites ranking1 to ranking3. kUnranked lies outside that range, so it
    // gets no medal.
    const bool medal = order >= 1 && order <= kMedals;
    orderIcon->SetEnabled(medal);
    if (medal) UIUtils::SetUISprite(orderIcon, "ranking" + std::to_string(order));
}

void RankingItem::LoadIcon(const std::string& avatar) {
    // The exchange stores the new avatar and compares the old one in a single step. Without it
    // each refresh would hide and load the same picture again.
    if (std::exchange(_loadingAvatar, avatar) == avatar) return;
    // Hidden so that the last player's picture does not stand beside the new name.
    icon->Owner().SetActive(false);
    icon->Owner().SetLocalScale(avatar.starts_with("http") ? kWebAvatarScale : 1);
    UIUtils::SetAvatar(icon, avatar);
}

}  // namespace Yoln
