#pragma once

#include "core/Prelude.h"
#include "core/R.h"

namespace Yoln {

/// On a page wider than the reference screen, keeps its content to that width, centred.
inline void KeepToReferenceWidth(const Node& page, Node& content) {
    if (page.Size().x <= R::Resolution_x) return;
    content.SetAnchors({0.5f, 0}, {0.5f, 1});
    content.SetSizeDelta({R::Resolution_x, content.SizeDelta().y});
}

}  // namespace Yoln
