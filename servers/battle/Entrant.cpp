/*
 * Makes the identity that others see: a person's from their account, a bot's from chance. Both
 * wire forms carry just the id, name and picture, so neither tells a client that the entrant is a
 * bot.
 */
#include "servers/battle/Entrant.h"

#include <fmt/format.h>

namespace Yoln::Servers {
namespace {

constexpr std::array kBotNames{"清风明月", "一只咸鱼", "夜雨听松", "小橘猫",   "半糖去冰", "山海不远", "稳住能赢",
                               "北巷旧人", "星河漫步", "汤圆大王", "落子无悔", "云深处",   "熬夜冠军", "青柠汽水",
                               "长安客",   "今天吃鸡", "竹林晚风", "芝士奶盖", "白鹿饮溪", "摸鱼高手", "南山有雾",
                               "逆风翻盘", "糖炒栗子", "孤舟钓雪", "欧气满满", "松间照",   "再来一局", "桃花酿"};

}  // namespace

Entrant Entrant::OfAccount(const World& world, const std::string& userId) {
    const Account account = world.accounts.Find(userId).value();
    return {userId, account.nick, account.avatar};
}

Entrant Entrant::NewBot(World& world, const std::vector<Entrant>& others) {
    std::vector<std::string> names(kBotNames.begin(), kBotNames.end());
    // Pick throws on an empty list, so `others` must leave a name over: 7 others take at most 7 of
    // the 28.
    std::erase_if(names, [&](const std::string& name) { return std::ranges::count(others, name, &Entrant::nick); });
    // The members are filled in this order, so a seeded run depends on drawing id, name and
    // picture in turn. A draw of 255 gives "botff".
    return {.userId = fmt::format("bot{:x}", world.random.Seed()),
            .nick = world.random.Pick(names),
            .avatar = world.random.Pick(world.tables.heroes).icon,
            .isBot = true};
}

Sfs::Object Entrant::ToWire() const {
    return {{"userId", userId}, {"nick", nick}, {"avatar", avatar}};
}

Sfs::Object Entrant::Chat(const std::string& text) const {
    return {{"0", userId}, {"1", text}, {"sender_id", userId}, {"sender_nickName", nick}, {"sender_avatar", avatar}};
}

}  // namespace Yoln::Servers
