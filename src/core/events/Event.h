#pragma once

#include <string_view>

namespace Yoln {

/// An event's name together with the type of its payload; `Event<>` has none. Each is declared once, as a constant:
///
///     inline constexpr Event<bool> UIHomeBattleView{"UIHomeBattleView"};
template <class Payload = void>
struct Event {
    std::string_view name;
};

}  // namespace Yoln
