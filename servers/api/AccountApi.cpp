/*
 * Routes a request by its path, runs the login or a game endpoint on the account concerned, and
 * wraps the outcome in one form of envelope. Answer picks the handler, Envelop parses the body and
 * turns exceptions into reply codes, and Run or Login does its work inside an account update. A
 * handler therefore reports failure by throwing, and only its return value becomes "data".
 */
#include "servers/api/AccountApi.h"

#include <nlohmann/json.hpp>

#include "servers/accounts/NewAccounts.h"
#include "servers/accounts/Progress.h"
#include "servers/api/Endpoints.h"
#include "servers/api/Forms.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

using namespace Endpoints;

// The key is both the last segment of the path and the name under which Envelop looks for a fault.
// An endpoint that is not listed here is answered as not found.
const std::map<std::string, Endpoint*> kGameEndpoints{
    {"getDetail", GetDetail},
    {"guide", Guide},
    {"changeInfo", ChangeInfo},
    {"changeBg", ChangeBg},
    {"setUserLocation", SetUserLocation},
    {"secCheck", SecCheck},
    {"updateBoxInfo", UpdateBoxInfo},
    {"openBox", OpenBox},
    {"confirmBox", ConfirmBox},
    {"keepWin", KeepWin},
    {"finishTask", FinishTask},
    {"getAllTask", GetAllTask},
    {"finishDailyTask", FinishDailyTask},
    {"getDailyAmountReward", GetDailyAmountReward},
    {"changeDailyTask", ChangeDailyTask},
    {"finishWeeklyTask", FinishWeeklyTask},
    {"getChapterReward", GetChapterReward},
    {"getPassReward", GetPassReward},
    {"upgradeHero", UpgradeHero},
    {"upgradeSkill", UpgradeSkill},
    {"getUserShopInfo", GetUserShopInfo},
    {"buyBoxTicket", BuyBoxTicket},
    {"buyCard", BuyCard},
    {"refreshCard", RefreshCard},
    {"getMoneyPassReward", GetMoneyPassReward},
    {"buyPass", BuyPass},
    {"buyShopItem", BuyShopItem},
    {"buyPrivilege", BuyPrivilege},
    {"getAllEmail", GetAllEmail},
    {"changeMailStatus", ChangeMailStatus},
    {"getRanking", GetRanking},
};

constexpr const char* kJsonType = "application/json";
constexpr std::size_t kMaxOpenIdBytes = 256;
/// No request nests this deeply, and copying or printing a value that did could exhaust the stack.
constexpr int kMaxBodyDepth = 8;

Json ParseBody(const std::string& text) {
    // The callback is called while the text is being read, so a body that is too deep is refused
    // before the whole value exists. Returning true keeps every parsed element.
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        Require(depth <= kMaxBodyDepth, "the body is nested too deeply");
        return true;
    });
}

/// The value with each member, at any depth, of another type: a number or a flag as text, a text within a list, a list
/// within an object.
Json Mistyped(const Json& value) {
    // Objects are rebuilt member by member, so their keys survive and only the values change:
    // {"a": 5, "b": "x"} becomes {"a": "5", "b": ["x"]}.
    if (value.is_object()) {
        Json members = Json::object();
        for (const auto& [key, member] : value.items()) members[key] = Mistyped(member);
        return members;
    }
    if (value.is_string()) return Json::array({value});
    if (value.is_array()) return Json{{"list", value}};
    return value.dump();
}

}  // namespace

std::string Call::Text(const char* member) const {
    return body.at(member);
}

int Call::Int(const char* member) const {
    const Json& value = body.at(member);
    // Reading the value as an int wraps it when it is too large, and the comparison notices:
    // 4294967297 would come out as 1. A number written as 1.0 is refused too, as it is not an
    // integer in JSON.
    Require(value.is_number_integer() && value == value.get<int>(), "a member is not a 32-bit integer");
    return value;
}

HttpReply AccountApi::Answer(const HttpRequest& request) {
    // Without any slash, rfind gives npos, and adding 1 wraps to 0, so the name is then the whole
    // path.
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    if (request.path == "/api/user/statistics") {
        return Envelop(name, request.body, [](const Json&) { return Json(); });
    }
    if (request.path == "/api/user/login1") {
        return Envelop(name, request.body, [this](const Json& body) { return Login(body); });
    }
    // Comparing with the rebuilt path admits exactly one spelling; a known name at the end of some
    // longer path is not enough.
    if (request.path == "/api/game/" + name && kGameEndpoints.contains(name)) {
        return Envelop(name, request.body, [&](const Json& body) { return Run(*kGameEndpoints.at(name), body); });
    }
    return {HttpReply::kNotFound};
}

HttpReply AccountApi::Envelop(const std::string& name, const std::string& body,
                              const std::function<Json(const Json&)>& answer) {
    // The fault is asked for before the body is parsed. Garble and Fail return at once, so no
    // endpoint runs and no account changes.
    const auto fault = _world.faults.Take(name);
    if (fault == Fault::Garble) return {HttpReply::kOk, kJsonType, R"({"code":"200","data":{"us)"};
    if (fault == Fault::Fail) return {HttpReply::kServerError};

    Json reply{{"code", "200"}, {"time", _world.NowSeconds()}, {"data", nullptr}};
    try {
        // A fault other than Mistype is answered as a refusal, again before the endpoint has run.
        Require(!fault || fault == Fault::Mistype, "not available");
        reply["data"] = answer(ParseBody(body));
        // By now the endpoint has finished and its account update is over; the fault distorts the
        // reply alone.
        if (fault) reply["data"] = Mistyped(reply["data"]);
    } catch (const Refused& refusal) {
        // "data" is still null here, as it is assigned only once the answer has returned.
        reply.update({{"code", "403"}, {"msg", refusal.what()}});
    } catch (const std::exception& error) {
        reply.update({{"code", "400"}, {"msg", error.what()}});
    }
    // By default dump throws on text that is not valid UTF-8, and here it stands outside the try
    // block. The replace handler substitutes such bytes instead.
    return {HttpReply::kOk, kJsonType, reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json AccountApi::Login(const Json& body) {
    const std::string openId = body.at("open_id");
    const std::string plat = body.at("plat");
    Require(!openId.empty() && openId.size() + plat.size() <= kMaxOpenIdBytes, "not a usable open id");

    auto known = _world.accounts.FindByOpenId(openId);
    // An open id that is not known yet gets its account on the spot, so login and registration are
    // one request. The setting decides which kind of account that is.
    if (!known) known = _world.accounts.Add((_world.settings.veterans ? MakeVeteran : MakeNewcomer)(_world, openId));
    Json data;
    _world.accounts.Update(known->userId, [&](Account& account) {
        account.plat = plat;
        CatchUp(_world, account);
        data["user"] = UserForm(account);
    });
    return data;
}

Json AccountApi::Run(Endpoint& endpoint, const Json& body) {
    Json data;
    // The account is caught up with the clock before the endpoint reads it, within the same
    // update. An exception from the endpoint leaves through this lambda and reaches Envelop, which
    // picks the reply's code.
    _world.accounts.Update(body.at("user_id"), [&](Account& account) {
        CatchUp(_world, account);
        Call call{_world, _world.tables, account, body, _teams, _battles};
        data = endpoint(call);
    });
    return data;
}

}  // namespace Yoln::Servers
