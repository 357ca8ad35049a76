#pragma once

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class PendingReplies;
class UICountDown;

/// The pick of one piece of equipment from an offer that may be replaced once. Only a confirmed pick or the end of
/// the countdown closes it; a pick that fails may be made again, and a refresh that fails is not used up.
class UIEquipmentView final : public OneShotView {
public:
    static void Describe(Fields<UIEquipmentView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    /// Shows the player's record as the server has sent it again.
    void OnSynced();
    void SetView(bool startCountDown);
    void FillItem(const std::string& id, Node& item);
    void Pick(Node& item, const std::string& id);
    void RefreshOffer();
    /// A refresh that failed, refused or given up, may be made again.
    void GiveRefreshBack();
    /// Lets the player pick again.
    void Unlock();
    void Finish();

    Ref<Node> items;
    Ref<ButtonObject> btnRefresh;
    Ref<Text> num;
    Ref<UICountDown> countDown;
    Ref<PendingReplies> _replies;
};

}  // namespace Yoln
