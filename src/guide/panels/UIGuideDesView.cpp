/*
 * Shows one lesson: a title, a decoration and a picture that arrives later. OnCreate must have
 * found _rawImage before Enter hides it and asks for the texture; ShowPicture then sets, sizes and
 * reveals it. The button closes the view and runs the lesson's action.
 */
#include "guide/panels/UIGuideDesView.h"

#include "core/resources/ResourceMgr.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/panels/UIGuideDesContext.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr Color _hideColor{1, 1, 1, 0};
constexpr Color kShownColor{1, 1, 1, 1};

}  // namespace

void UIGuideDesView::Describe(Fields<UIGuideDesView>& fields) {
    fields.Inherit<GuidePanel>()
        .Add("m_light", &UIGuideDesView::m_light)
        .Add("m_titleText", &UIGuideDesView::m_titleText)
        .Add("m_knownButton", &UIGuideDesView::m_knownButton)
        .Add("m_rawImageRt", &UIGuideDesView::m_rawImageRt);
}

void UIGuideDesView::OnCreate() {
    _rawImage = m_rawImageRt->Get<RawImage>();
    m_knownButton->SetOnClick([this] { KnownButtonOnClick(); });
}

void UIGuideDesView::Enter(const ContextPtr& context) {
    LimitWidth(Vec2(0.5f));
    GuidePanel::Enter(context);
    const auto& lesson = ContextAs<UIGuideDesContext>();
    LoadDecoration(*m_light, "guide_top-bj");
    m_titleText->SetText(lesson.DesTitle);
    // Transparent until ShowPicture has a texture to put in; a failed load leaves it so.
    _rawImage->SetColor(_hideColor);
    ResourceMgr::Instance().Load<Texture>(kPictures + lesson.DesTexture2D, lesson.DesTexture2D,
                                          Bind(std::bind_front(&UIGuideDesView::ShowPicture, this)));
}

void UIGuideDesView::Update() {
    GuidePanel::Update();
    // Repeated on each update, so the height follows when the node's width changes.
    KeepPictureAspect();
}

void UIGuideDesView::ShowPicture(TexturePtr picture) {
    if (!picture) return;
    _rawImage->SetTexture(std::move(picture));
    KeepPictureAspect();
    _rawImage->SetColor(kShownColor);
}

void UIGuideDesView::KeepPictureAspect() {
    const TexturePtr& picture = _rawImage->GetTexture();
    if (!picture) return;
    const Vec2 pixels(picture->Size());
    const float width = m_rawImageRt->Size().x;
    // The width is kept and the height derived: a 1024 by 512 picture in a node 600 wide gets a
    // height of 300.
    m_rawImageRt->SetSize({width, width / pixels.x * pixels.y});
}

void UIGuideDesView::KnownButtonOnClick() {
    // A copy, so that the action does not depend on the context outliving CloseSelf.
    const auto action = ContextAs<UIGuideDesContext>().KnownAction;
    CloseSelf();
    if (action) action();
}

}  // namespace Yoln
