#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/host/HostActivity.h"

namespace Yoln {

/// The bridge to the host activity. Answers arrive in a later frame; one that never comes leaves its callback waiting.
class AndroidInterface final : public MonoSingleton<AndroidInterface> {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using UserInfoCallback = std::function<void(const std::string& nick, const std::string& avatar)>;

    /// The platform's login; it answers the open id, which is empty when the player backed out.
    void Login(TextCallback loginFinished);
    void GetUserInfo(UserInfoCallback getUserInfoFinished);
    /// Saves a JPEG picture to the photo album.
    void Save2Album(std::string bytes);

    void RegisterKeyboard(TextCallback afterTextChanged, TextCallback inputComplete);
    void ShowKeyboard();
    void HideKeyboard();

    /// The activity's method of that name. The result is nothing unless it is a `T`.
    template <class T = std::monostate>
    static std::optional<T> Call(std::string_view methodName, const HostActivity::Arguments& args = {}) {
        return As<T>(HostActivity::Current().Call(methodName, args));
    }
    template <class T = std::monostate>
    static std::optional<T> CallStatic(std::string_view methodName, const HostActivity::Arguments& args = {}) {
        return As<T>(HostActivity::Current().CallStatic(methodName, args));
    }
    static bool AppInstalled(std::string_view packageName);

private:
    template <class T>
    static std::optional<T> As(const HostActivity::Value& value) {
        return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
    }

    void OnMessage(std::string_view name, const std::string& argument) override;
    void GetUserInfoFinished(const std::string& data) const;

    TextCallback _loginFinished;
    UserInfoCallback _getUserInfoFinished;
    TextCallback _afterTextChanged;
    TextCallback _inputComplete;
};

}  // namespace Yoln
