/*
 * Shows the title at once and fetches the text from the "files/" folder under the assets root,
 * with a loading sign until the answer comes.
 */
#include "meta/settings/UIShowFileView.h"

#include "core/settings/GameConfig.h"
#include "engine/ui/Text.h"
#include "net/http/HttpMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void UIShowFileView::Describe(Fields<UIShowFileView>& fields) {
    fields.Inherit<BaseView>()
        .Add("btnBack", &UIShowFileView::btnBack)
        .Add("m_title", &UIShowFileView::m_title)
        .Add("m_content", &UIShowFileView::m_content)
        .Add("m_loading", &UIShowFileView::m_loading);
}

void UIShowFileView::OnCreate() {
    btnBack->SetOnClick([this] { CloseSelf(); });
}

void UIShowFileView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    const auto& file = ContextAs<UIShowFileContext>();
    m_loading->SetActive(true);
    m_title->SetText(file.Title);
    const auto show = [this](const SimpleResponse* response) {
        // The loading sign goes away on failure too. A null response then leaves the content text
        // as it was.
        m_loading->SetActive(false);
        if (response) m_content->SetText(response->DataAsText());
    };
    HttpMgr::Instance().Get(GameConfig::Instance().AssetsRoot() + "files/" + file.FileName, Bind(show));
}

}  // namespace Yoln
