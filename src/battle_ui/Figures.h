#pragma once

#include <cmath>
#include <span>

#include "core/Prelude.h"
#include "core/R.h"

namespace Yoln {

/// How full a bar is; empty when the maximum is not positive, as for a record that came without one.
inline float FillOf(float value, float maximum) {
    return maximum > 0 ? value / maximum : 0;
}

/// The colour of a ring of hit points that is filled that far.
inline Color RingColorOf(float fill) {
    namespace Colors = R::UserInBattle;
    return Color::FromRgba(fill < 0.25f ? Colors::Danger : fill < 0.5f ? Colors::Warning : Colors::Safe);
}

/// Hit points, mana or damage, with one decimal at most: "200", "133.3".
inline std::string FormatAmount(float amount) {
    return fmt::format("{}", std::round(static_cast<double>(amount) * 10) / 10 + 0.0);
}

/// In the general number format: as short as it can be while it still reads back as the same float, "200", "133.33333".
inline std::string FormatGeneral(float amount) {
    return fmt::format("{}", amount + 0.0f);
}

/// Shows that many of a row of stars or pips, and hides the rest.
inline void ShowFirst(std::span<const Ref<Node>> marks, int count) {
    for (const Ref<Node>& mark : marks) mark->SetActive(count-- > 0);
}

}  // namespace Yoln
