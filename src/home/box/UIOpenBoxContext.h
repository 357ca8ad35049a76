#pragma once

#include <optional>
#include <utility>

#include "net/account/HomeBoxInfoVO.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

/// The chest that the opening screen shows.
struct UIOpenBoxContext final : BaseContext {
    explicit UIOpenBoxContext(HomeBoxInfoVOPtr box = nullptr, std::optional<ItemVO> origin = std::nullopt)
        : BaseContext(UiType::UIOpenBoxView), boxInfo(std::move(box)), fromBox(std::move(origin)) {}

    /// A chest that came as a reward; null for the player's own.
    HomeBoxInfoVOPtr boxInfo;
    /// The chest item ("I4" to "I7") whose quality it starts at; nothing counts as "I4".
    std::optional<ItemVO> fromBox;
};

}  // namespace Yoln
