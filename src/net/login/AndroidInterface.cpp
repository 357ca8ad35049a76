/*
 * Calls the host activity's methods by name and routes its answers, which arrive in `OnMessage` as
 * a name and one text, to the stored callbacks. There is one slot for each kind of answer, so a
 * second request made before the first is answered replaces the waiting callback.
 */
#include "net/login/AndroidInterface.h"

#include "net/Notify.h"

namespace Yoln {

void AndroidInterface::Login(TextCallback loginFinished) {
    _loginFinished = std::move(loginFinished);
    Call("login");
}

void AndroidInterface::GetUserInfo(UserInfoCallback getUserInfoFinished) {
    _getUserInfoFinished = std::move(getUserInfoFinished);
    Call("getUserInfo");
}

void AndroidInterface::Save2Album(std::string bytes) {
    Call("save2Album", {std::move(bytes)});
}

void AndroidInterface::RegisterKeyboard(TextCallback afterTextChanged, TextCallback inputComplete) {
    Call("registerEditText");
    _afterTextChanged = std::move(afterTextChanged);
    _inputComplete = std::move(inputComplete);
}

void AndroidInterface::ShowKeyboard() {
    Call("showKeyboard");
}

void AndroidInterface::HideKeyboard() {
    Call("hideKeyboard");
}

bool AndroidInterface::AppInstalled(std::string_view packageName) {
    return std::ranges::count(HostActivity::Current().InstalledPackages(), packageName) > 0;
}

// The names must match the host's exactly; a message with any other name is ignored.
void AndroidInterface::OnMessage(std::string_view name, const std::string& argument) {
    if (name == "LoginFinished") Notify(_loginFinished, argument);
    if (name == "GetUserInfoFinished") GetUserInfoFinished(argument);
    if (name == "AfterTextChanged") Notify(_afterTextChanged, argument);
    if (name == "InputComplete") Notify(_inputComplete, argument);
}

void AndroidInterface::GetUserInfoFinished(const std::string& data) const {
    // The host joins the two with a comma, which either may also contain.
    std::size_t comma = data.find(",http");
    // Without a web address the last comma splits: "A,B,hero" gives the nick "A,B" and the picture
    // "hero".
    if (comma == std::string::npos) comma = data.rfind(',');
    // With no comma at all, `substr(0, npos)` takes the whole text as the nick and the picture is
    // empty.
    Notify(_getUserInfoFinished, data.substr(0, comma), comma == std::string::npos ? "" : data.substr(comma + 1));
}

}  // namespace Yoln
