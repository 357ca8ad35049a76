#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class SimpleResponse;

/// The QR code of the players' group, which a tap saves to the photo album.
class UIShowQQGroupView final : public OneShotView {
public:
    static void Describe(Fields<UIShowQQGroupView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void ShowPicture(const SimpleResponse* response);
    void Save();

    Ref<ButtonObject> btnBack;
    Ref<RawImage> m_QQGroupImage;
    Ref<Node> m_loading;
    Ref<Node> m_success;
    /// Absent until it has arrived.
    std::optional<Picture> _picture;
};

}  // namespace Yoln
