/*
 * Builds the texts of the money, gold card, damage boost and wins toasts, and fills in their extra
 * label and pictures. The text goes to `AddMessage` or `AddText` first, and what needs the toast
 * itself is done afterwards on the one that comes back. That one may be null, and then no sound is
 * played and no picture is requested. Player names go through `Text::Escape` because the messages
 * are rich text.
 */
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/UserVo.h"
#include "net/records/Wire.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

// Null when the user, their `heroVo` or its record is absent; the callers then show no toast at
// all.
const Hero* HeroOf(const UserVo* user) {
    return user && user->heroVo ? user->heroVo->Conf() : nullptr;
}

// The node is hidden first, so that a reused toast does not show its former hero while the new
// sprite loads. The arriving sprite activates the node again; after a failed load it stays hidden.
void ShowHeroIcon(Ref<Image> icon, const Hero& hero) {
    icon->Owner().SetActive(false);
    UIUtils::SetSpriteFromAtlas(icon, "HeroIcon", hero.Icon);
}

}  // namespace

void ToptipManager::AddMoneyMsg(const UserVo& userVo) {
    if (!userVo.AddMoneyMsg) return;
    const Sfs::Object& income = *userVo.AddMoneyMsg;
    const int werewolf = Wire::TryRead<int>(income, "haveWerewolf").value_or(-1);
    if (werewolf == 1) Log::Error("我不是狼人，我击杀了狼人");
    if (werewolf == 0) Log::Error("我是狼人，我赢了");

    constexpr std::array<std::pair<const char*, const char*>, 4> kParts{{
        {"base", "获得金币<color=#FFC94A>+{0}</color>"},
        {"wonAward", "连胜<color=#FFC94A>+{0}</color>"},
        {"lostAward", "连败<color=#FFC94A>+{0}</color>"},
        {"interest", "利息<color=#FFC94A>+{0}</color>"},
    }};
    std::string text = "新回合卡牌已";
    text += userVo.LockRefresh ? "<color=#C31CDBFF>锁定</color>" : "刷新";
    for (const auto& [key, format] : kParts) {
        text += ' ';
        // A part that is absent, zero or negative adds no words: with a base of 5 and an interest
        // of 2 only +5 and +2 are listed.
        if (const int amount = Wire::TryRead<int>(income, key).value_or(0); amount > 0)
            text += fmt::format(fmt::runtime(format), amount);
    }
    if (AddMessage(text)) SoundManager::Instance().PlaySound("获得金钱的声");
}

void ToptipManager::AddMessageGoldCard(const UserVo* user, const Card* card) {
    const Hero* hero = HeroOf(user);
    if (!hero || !card) return;
    const Ref<Toptip> item = AddText(Text::Escape(user->NickName) + " 获得金色卡牌", "ToptipGold");
    if (!item) return;
    item->label2->SetText(card->Name());
    ShowHeroIcon(item->icon1, *hero);
}

void ToptipManager::AddMessageHurtSpeedup(int time) {
    AddText(fmt::format("对战剩余时间少于<color={0}>{1}</color>秒进入<color=#FF7676FF>伤害增强</color>阶段",
                        Toptip::红色, time),
            "ToptipHurt");
}

void ToptipManager::AddMessageWins(const UserVo* user, const std::string& winsIcon, const UserVo* user2,
                                   Toptip::ShowAction onShowAction, std::any tagData) {
    const Hero* winner = HeroOf(user);
    const Hero* loser = HeroOf(user2);
    if (!winner || !loser) return;
    const Ref<Toptip> item =
        AddText(Text::Escape(user->NickName), "ToptipWins", {}, std::move(onShowAction), std::move(tagData));
    if (!item) return;
    ShowHeroIcon(item->icon1, *winner);
    ShowHeroIcon(item->icon2, *loser);
    // The native size comes from the sprite, so it is applied in the callback, which runs only
    // once the new sprite is set.
    UIUtils::SetUISprite(item->winsIcon, winsIcon, {}, [icon = item->winsIcon] { icon->SetNativeSize(); });
}

}  // namespace Yoln
