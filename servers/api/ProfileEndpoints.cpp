/*
 * Serves the whole of a player's state at once and the small changes to a profile: tutorial step,
 * name, avatar, background and district. The setters may write first and check afterwards, because
 * a failed check throws and the changed account is then not stored. SecCheck alone touches no
 * account; it only judges a text.
 */
#include <nlohmann/json.hpp>

#include "servers/accounts/Profile.h"
#include "servers/api/Endpoints.h"
#include "servers/api/Forms.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

constexpr std::array<std::string_view, 4> kRefusedWords{"外挂", "代练", "赌博", "cheat"};

Json CollectionForm(const Account& account, const auto& rows, const std::map<std::string, Collected>& owned) {
    Json forms = Json::array();
    // Going by the table's rows gives the list the table's order, and leaves out whatever the
    // account owns that has no row.
    for (const auto& row : rows) {
        if (owned.contains(row.id)) forms.push_back(CollectedForm(account, row.id));
    }
    return forms;
}

bool HasDistrict(const std::vector<DistrictRow>& districts, const std::string& id) {
    // Districts nest, so each row's own districts are searched in turn; an id at any level is a
    // match.
    return std::ranges::any_of(districts,
                               [&](const DistrictRow& row) { return row.id == id || HasDistrict(row.districts, id); });
}

}  // namespace

Json Endpoints::GetDetail(Call& call) {
    const Account& account = call.account;
    return {{"user", UserForm(account)},
            {"skills", CollectionForm(account, call.tables.cards, account.cards)},
            {"heroes", CollectionForm(account, call.tables.heroes, account.heroes)},
            {"battle", BattleForm(call)},
            {"room", RoomForm(call)},
            {"team", TeamForm(call)}};
}

Json Endpoints::Guide(Call& call) {
    const std::string step = call.Text("data");
    Require(step == "1" || step == "2" || step == "3", "no such tutorial step");
    // The step only moves forwards: "1" sent again after "3" leaves it at 3. The check above also
    // ensures that stoi gets a number.
    call.account.guide = std::max(call.account.guide, std::stoi(step));
    return {{"user", UserForm(call.account)}};
}

Json Endpoints::ChangeInfo(Call& call) {
    Account& account = call.account;
    account.nick = call.Text("nick");
    account.avatar = call.Text("avatar");
    // Both values are in the account already and are judged together; a refusal discards both.
    RequireUsableProfile(account.nick, account.avatar);
    return {{"user", UserForm(account)}};
}

Json Endpoints::ChangeBg(Call& call) {
    ChooseBackground(call.account, call.Text("scene"));
    return {{"user", UserForm(call.account)}};
}

/// With no map service to ask, the location must be a district's own id.
Json Endpoints::SetUserLocation(Call& call) {
    call.account.standing.district = call.Text("pos");
    Require(HasDistrict(call.tables.districts, call.account.standing.district), "no such district");
    return {{"battle", BattleForm(call)}, {"room", RoomForm(call)}};
}

Json Endpoints::SecCheck(Call& call) {
    const std::string text = call.Text("msg");
    // A word counts wherever it stands, also inside a longer one: "cheater" is risky because of
    // "cheat".
    const bool risky = std::ranges::any_of(kRefusedWords, [&](auto word) { return text.find(word) != text.npos; });
    return {{"errcode", 0}, {"result", {{"suggest", risky ? "risky" : "pass"}}}};
}

}  // namespace Yoln::Servers
