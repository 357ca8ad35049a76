/*
 * Frames a request to the account server and judges its reply. `PostGame` adds the endpoint path
 * and the user's id, `Exchange` sends the body through `APIMgr`, and `Deliver` unpacks the text
 * and runs the handler with its data. A missing, refused or malformed reply ends in the `failed`
 * callback, also when the handler itself threw.
 */
#include "net/api/Envelope.h"

#include "core/util/TimeHelper.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"

namespace Yoln::Envelope {

namespace {

/// False when the reply is a refusal or malformed.
bool Deliver(std::string_view path, std::string_view text, const Handler& succeeded) {
    try {
        const Json reply = ParseJson(text);
        const Json& code = Member(reply, "code");
        if (code.is_null()) throw MalformedReply("no code");
        // The clock is set before the code is judged, so a refusal sets it as well.
        TimeHelper::TimestampSyncFromRemote(reply);
        // Compared as text, so the number 200 and the string "200" both pass.
        if (TextForm(code) != "200") return false;
        try {
            succeeded(Member(reply, "data"));
        } catch (const MalformedReply&) {
            // The server has done what was asked, and what it told of that could not be read: the account shows it.
            if (path.starts_with(GamePath("")) && path != GamePath("getDetail")) DataMgr::Instance().GetUserDetail();
            // Passed on so that the outer catch logs it and `failed` runs. `getDetail` is exempt
            // from the refetch above, or an unreadable account would keep asking for itself.
            throw;
        }
        return true;
    } catch (const MalformedReply& problem) {
        Log::Error("Refused the reply to {}: {}", path, problem.what());
        return false;
    }
}

}  // namespace

std::string GamePath(std::string_view operation) {
    return fmt::format("api/game/{}", operation);
}

Json GameBody(const Json& members) {
    const UserInfoVOPtr& user = LoginMgr::Instance().InfoVo;
    Json body{{"user_id", user ? Json(user->user_id) : Json()}};
    // Applied after "user_id", so a member of that name would replace the one set here.
    if (members.is_object()) body.update(members);
    return body;
}

void Exchange(std::string_view path, const Json& body, Handler succeeded, std::function<void()> failed) {
    // The path is copied into the closure, because the view may dangle by the time the reply
    // comes.
    APIMgr::Instance().RequestHttp(path, body, [path = std::string(path), succeeded, failed](const auto& text) {
        if (!text || !Deliver(path, *text, succeeded)) Notify(failed);
    });
}

void PostGame(std::string_view operation, const Json& members, Handler succeeded, std::function<void()> failed) {
    Exchange(GamePath(operation), GameBody(members), std::move(succeeded), std::move(failed));
}

}  // namespace Yoln::Envelope
