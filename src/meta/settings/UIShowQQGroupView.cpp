/*
 * Downloads the group's QR code, shows it and saves it to the album on a tap. Enter resets the
 * page and starts the request, ShowPicture receives the answer, and Save works from the picture
 * decoded there. _picture links the steps: while it is empty there is nothing to save.
 */
#include "meta/settings/UIShowQQGroupView.h"

#include "core/settings/GameConfig.h"
#include "engine/ui/Image.h"
#include "meta/settings/UIShowQQGroupContext.h"
#include "net/http/HttpMgr.h"
#include "net/login/AndroidInterface.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr int kJpegQuality = 80;

}  // namespace

void UIShowQQGroupView::Describe(Fields<UIShowQQGroupView>& fields) {
    fields.Inherit<BaseView>()
        .Add("btnBack", &UIShowQQGroupView::btnBack)
        .Add("m_QQGroupImage", &UIShowQQGroupView::m_QQGroupImage)
        .Add("m_loading", &UIShowQQGroupView::m_loading)
        .Add("m_success", &UIShowQQGroupView::m_success);
}

void UIShowQQGroupView::OnCreate() {
    btnBack->SetOnClick([this] { CloseSelf(); });
    ButtonObject::Get(m_QQGroupImage->Owner()).SetOnClick([this] { Save(); });
}

void UIShowQQGroupView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // Drops any earlier picture, so Save does nothing until the new download has been decoded.
    _picture.reset();
    m_loading->SetActive(true);
    m_success->SetActive(false);
    m_QQGroupImage->Owner().SetActive(false);
    HttpMgr::Instance().Get(GameConfig::Instance().AssetsRoot() + "files/qr_code.png",
                            Bind([this](const SimpleResponse* response) { ShowPicture(response); }));
}

void UIShowQQGroupView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    // The callback may be empty, and it runs after the base class has handled the exit.
    if (const auto onClose = ContextAs<UIShowQQGroupContext>().OnClose) onClose();
}

void UIShowQQGroupView::ShowPicture(const SimpleResponse* response) {
    m_loading->SetActive(false);
    if (!response) return;
    _picture = Picture::Decode(response->Data);
    // A failed download or undecodable data ends with the loading sign gone and the image still
    // hidden.
    if (!_picture) return;
    m_QQGroupImage->SetTexture(response->DataAsTexture2D());
    m_QQGroupImage->SetNativeSize();
    m_QQGroupImage->Owner().SetActive(true);
}

void UIShowQQGroupView::Save() {
    if (!_picture) return;
    // The album receives a JPEG encoded anew from the decoded picture, not the downloaded bytes.
    AndroidInterface::Instance().Save2Album(_picture->EncodeJpeg(kJpegQuality));
    m_success->SetActive(true);
}

}  // namespace Yoln
