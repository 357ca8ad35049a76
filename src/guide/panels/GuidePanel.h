#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

/// What the tutorial's two panels have in common.
class GuidePanel : public HidingView {
public:
    static void Describe(Fields<GuidePanel>& fields);

protected:
    /// A picture's archive is this and its name.
    static constexpr const char* kPictures = "Textures/Guide/";

    /// On a screen wider than the reference, keeps the content to the reference width, around that anchor.
    void LimitWidth(Vec2 anchor);
    /// Hides the image until the sprite has arrived.
    void LoadDecoration(Image& image, const std::string& name);

private:
    Ref<Node> m_baseContent;
};

}  // namespace Yoln
