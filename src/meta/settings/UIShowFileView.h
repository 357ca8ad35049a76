#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

struct UIShowFileContext final : BaseContext {
    UIShowFileContext(std::string title, std::string fileName)
        : BaseContext(UiType::UIShowFileView), Title(std::move(title)), FileName(std::move(fileName)) {}

    std::string Title;
    std::string FileName;  ///< within the remote folder "files"
};

/// Downloads a text file and shows it.
class UIShowFileView final : public OneShotView {
public:
    static void Describe(Fields<UIShowFileView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void OnCreate() override;

    Ref<ButtonObject> btnBack;
    Ref<Text> m_title;
    Ref<Text> m_content;
    Ref<Node> m_loading;
};

}  // namespace Yoln
