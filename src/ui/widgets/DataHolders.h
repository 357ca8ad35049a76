#pragma once

#include "core/Prelude.h"

namespace Yoln {

/// One star of a row of star levels.
class FirePointComponent final : public Component {
public:
    static void Describe(Fields<FirePointComponent>& fields);

    Ref<Image> m_fireImage;
    Ref<Image> m_HalfImage;
    Ref<Node> m_effect;
};

/// Puts its node back at a stored position when called, or sent the message "Initialize".
class InitializedPosition final : public Component {
public:
    static void Describe(Fields<InitializedPosition>& fields);

    void Initialize();

    Vec3 position{0};

private:
    void OnMessage(std::string_view name, const std::string& argument) override;
};

/// Marks an image as a target of pointer moves.
class ImageSwitch final : public Component {};

}  // namespace Yoln
