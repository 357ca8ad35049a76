/*
 * Declares a panel that presents one lesson from its context and reports back through the
 * context's action when its button is pressed.
 */
#pragma once

#include "guide/panels/GuidePanel.h"

namespace Yoln {

class ButtonObject;

/// A titled illustration, with a button that acknowledges it.
class UIGuideDesView final : public GuidePanel {
public:
    static void Describe(Fields<UIGuideDesView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void Update() override;
    void KnownButtonOnClick();
    void ShowPicture(std::shared_ptr<Texture> picture);
    void KeepPictureAspect();

    Ref<Image> m_light;
    Ref<Text> m_titleText;
    Ref<ButtonObject> m_knownButton;
    Ref<Node> m_rawImageRt;
    // Taken from m_rawImageRt in OnCreate; Describe does not list it.
    Ref<RawImage> _rawImage;
};

}  // namespace Yoln
