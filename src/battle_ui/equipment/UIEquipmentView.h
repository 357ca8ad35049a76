#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class UICountDown;

/// The pick of one piece of equipment from an offer that may be replaced once. Only a confirmed pick or the end of
/// the countdown closes it.
class UIEquipmentView final : public OneShotView {
public:
    static void Describe(Fields<UIEquipmentView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void SetView(bool startCountDown);
    void FillItem(const std::string& id, Node& item);
    void Pick(Node& item, const std::string& id);
    void RefreshOffer();
    void Finish();

    Ref<Node> items;
    Ref<ButtonObject> btnRefresh;
    Ref<Text> num;
    Ref<UICountDown> countDown;
};

}  // namespace Yoln
