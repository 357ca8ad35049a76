/*
 * Sends the account server's endpoints and turns their replies into records or plain answers. One
 * route hands over the reply's raw text; the other runs through the envelope, which separates
 * success from failure, and maps the payload into records. Game endpoints wrap their path and body
 * with the envelope's helpers, while login and statistics pass a full path and bare data. Nothing
 * here writes to the account's stored state; the callbacks receive what was read.
 */
#include "net/api/APIMgr.h"

#include "net/NetworkConfig.h"
#include "net/api/Envelope.h"
#include "net/http/HttpMgr.h"
#include "net/login/LoginMgr.h"

namespace Yoln {

using Envelope::GameBody;
using Envelope::GamePath;

void APIMgr::RequestHttp(std::string_view apiName, const Json& data,
                         Callback<std::optional<std::string>> onApiResponse) {
    // Without a configuration the address is invalid, and the exchange fails like any other.
    const NetworkConfig* network = NetworkConfig::Instance();
    HttpMgr::Instance().Post(fmt::format("{}/{}", network ? network->ApiBase : "", apiName), WriteJson(data),
                             std::move(onApiResponse));
}

void APIMgr::RequestHttpAPI(std::string_view apiName, const Json& data, Callback<ApiResponseData> onApiResponse,
                            Done failed) {
    const auto succeeded = [onApiResponse = std::move(onApiResponse)](const Json& payload) {
        // Without a callback the payload is not mapped at all, so an endpoint that ignores its
        // reply cannot fail over the records in it.
        if (!onApiResponse) return;
        ApiResponseData records;
        // An absent payload still counts as success: the callback then gets empty records.
        if (!JsonDataExtsions::IsAbsent(payload)) JsonDataExtsions::Map(payload, records);
        onApiResponse(records);
    };
    Envelope::Exchange(apiName, data, succeeded, std::move(failed));
}

void APIMgr::Dc(const std::string& key) {
    RequestHttpAPI("api/user/statistics", {{"bh", key}}, {});
}

void APIMgr::Login(Callback<UserInfoVOPtr> finished, Done failed) {
    const LoginMgr& login = LoginMgr::Instance();
    const auto answered = [finished](const ApiResponseData& data) {
        // Throwing keeps `finished` from ever receiving a null account.
        if (!data.user) throw MalformedReply("\"user\" is absent");
        Notify(finished, data.user);
    };
    RequestHttpAPI("api/user/login1", {{"plat", login.Plat}, {"open_id", login.OpenId}, {"inviter", login.Inviter}},
                   answered, std::move(failed));
}

// Uses the raw route because its callback also hears of a failed exchange, and the caller needs an
// answer either way. The empty text used in that case contains no "code", so the answer is false.
// A true answer needs all three: a "code" that is present, whatever its value, an "errcode" of 0
// and a suggestion of "pass".
void APIMgr::MsgSecCheck(const std::string& msg, Callback<bool> finished) {
    RequestHttp(GamePath("secCheck"), GameBody({{"msg", msg}}), [finished](const std::optional<std::string>& text) {
        const Json reply = ParseJson(text.value_or(""));
        const Json& data = Member(reply, "data");
        Notify(finished, !Member(reply, "code").is_null() && TextForm(Member(data, "errcode")) == "0" &&
                             TextForm(Member(Member(data, "result"), "suggest")) == "pass");
    });
}

void APIMgr::Guide(const std::string& flag) {
    RequestHttpAPI(GamePath("guide"), GameBody({{"data", flag}}), {});
}

void APIMgr::SetUserLocation(const std::string& pos, Callback<ApiResponseData> finished) {
    RequestHttpAPI(GamePath("setUserLocation"), GameBody({{"pos", pos}}), std::move(finished));
}

void APIMgr::ChangeInfo(const std::string& nick, const std::string& avatar, Done failed) {
    RequestHttpAPI(GamePath("changeInfo"), GameBody({{"nick", nick}, {"avatar", avatar}}), {}, std::move(failed));
}

// Takes the raw route without a callback, so the reply neither sets the clock nor reports a
// refusal.
void APIMgr::ChangeBg(const std::string& scene) {
    RequestHttp(GamePath("changeBg"), GameBody({{"scene", scene}}), {});
}

void APIMgr::GetDetail(Callback<ApiResponseData> finished, Done failed) {
    RequestHttpAPI(GamePath("getDetail"), GameBody(), std::move(finished), std::move(failed));
}

void APIMgr::UpdateUserBoxInfo(Callback<ApiResponseData> finished) {
    RequestHttpAPI(GamePath("updateBoxInfo"), GameBody(), std::move(finished));
}

void APIMgr::OpenBox(int keep_win, Callback<ApiResponseData> finished, Done failed) {
    RequestHttpAPI(GamePath("openBox"), GameBody({{"keep_win", keep_win}}), std::move(finished), std::move(failed));
}

void APIMgr::ConfirmBox(Callback<HomeBoxInfoVOPtr> finished) {
    // Only the chest is read, so the account around it may be incomplete.
    const auto succeeded = [finished](const Json& data) {
        Notify(finished, JsonDataExtsions::ParseBoxInfo(TextForm(Member(Member(data, "user"), "box_info"))));
    };
    // `PostGame` is given the bare endpoint name, whereas the calls above build the path with
    // `GamePath`.
    Envelope::PostGame("confirmBox", {}, succeeded, {});
}

void APIMgr::BoxkeepWin(int keepWin, Callback<ApiResponseData> finished) {
    RequestHttpAPI(GamePath("keepWin"), GameBody({{"keep", keepWin}}), std::move(finished));
}

}  // namespace Yoln
