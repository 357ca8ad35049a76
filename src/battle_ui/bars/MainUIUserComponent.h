#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// The local player's avatar and nickname.
class MainUIUserComponent final : public Component {
public:
    static void Describe(Fields<MainUIUserComponent>& fields);

private:
    void OnStart() override;

    Ref<Image> m_icon;
    Ref<Text> m_name;
};

}  // namespace Yoln
