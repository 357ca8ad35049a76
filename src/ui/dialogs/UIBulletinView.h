/*
 * Declares the notice screen, which keeps its own copy of the notices and its place among them.
 */
#pragma once

#include "ui/dialogs/UIBulletinVoContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The operators' notices, a page for each.
class UIBulletinView final : public HidingView {
public:
    static void Describe(Fields<UIBulletinView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnPageClick();
    void ShowNextPage();

    Ref<Text> title;
    Ref<Text> content;
    Ref<Image> icon;
    Ref<ButtonObject> uIBulletinView;
    std::vector<BulletinVo> _bulletinVos;
    // At -1 no page has been shown yet, and OnPageClick ignores taps.
    int _currentShowIndex = -1;
};

}  // namespace Yoln
