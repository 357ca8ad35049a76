#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {

/// The parts of a large button.
class ButtonBig final : public Component {
public:
    static void Describe(Fields<ButtonBig>& fields) {
        fields.Add("icon", &ButtonBig::icon).Add("text", &ButtonBig::text).Add("tip", &ButtonBig::tip);
    }

    Ref<Image> icon;
    Ref<Text> text;
    Ref<Node> tip;
};

}  // namespace Yoln
