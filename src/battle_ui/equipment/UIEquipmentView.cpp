/*
 * Runs one pick of equipment: it draws the hero's offer, counts the time down, and sends the
 * player's choice or a request for another offer. The state of the pick lies in the
 * `EquipmentContext`, and SetView draws the offer and the refresh counter from it and from the
 * hero's record. `Selected` blocks further picks and refreshes while a pick awaits its answer.
 * Finish ends the pick, whether a confirmed choice, the end of the countdown or a synced record
 * with an empty offer leads to it.
 */
#include "battle_ui/equipment/UIEquipmentView.h"

#include "battle/BattleSimulator.h"
#include "battle/PendingReplies.h"
#include "battle_ui/equipment/EquipmentContext.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Equipment.h"
#include "core/events/EventMgr.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/api/APIMgr.h"
#include "net/socket/Replies.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

namespace {

void LogRefusal(const std::string& verdict) {
    Log::Error("Failed to get equipments pool: {}", verdict);
}

}  // namespace

void UIEquipmentView::Describe(Fields<UIEquipmentView>& fields) {
    fields.Inherit<BaseView>()
        .Add("items", &UIEquipmentView::items)
        .Add("btnRefresh", &UIEquipmentView::btnRefresh)
        .Add("num", &UIEquipmentView::num)
        .Add("countDown", &UIEquipmentView::countDown);
}

void UIEquipmentView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // The messages of the fight that just ended would cover the title and the countdown.
    ToptipManager::HideAll();
    btnRefresh->SetOnClick([this] { RefreshOffer(); });
    _replies = Owner().GetOrAdd<PendingReplies>();
    // The record is matched by pointer, so a sync of another player's record does not touch this
    // screen.
    Listen(EventConst::UserSynced, *this, [this](const UserVoPtr& player) {
        if (player == ContextAs<EquipmentContext>().userVo) OnSynced();
    });
    SetView(true);
}

void UIEquipmentView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    Unlisten(EventConst::UserSynced, *this);
}

void UIEquipmentView::OnSynced() {
    auto& pick = ContextAs<EquipmentContext>();
    // Finish leaves this callback empty, so a record that arrives afterwards neither redraws the
    // offer nor ends the pick again.
    if (!pick.selectEquipmentFinished) return;
    // The server has taken a pick of this phase: nothing is on offer any more.
    if (pick.userVo->heroVo->EquipmentsPool.empty()) return Finish();
    // The larger count wins, because a refresh is counted here before it is sent. With 1 here and
    // 0 in the record it stays 1; with 0 here and 1 in the record it rises to 1.
    pick.refreshedCount = std::max(pick.refreshedCount, pick.userVo->RefreshEquipmentsPoolTimes);
    SetView(false);
}

void UIEquipmentView::SetView(bool startCountDown) {
    const auto& pick = ContextAs<EquipmentContext>();
    GameObjectUtils::FillChildren(*items, pick.userVo->heroVo->EquipmentsPool,
                                  [this](const std::string& id, Node& item) { FillItem(id, item); });
    if (startCountDown) {
        // The countdown takes a point in time, not a length: opened at second 1000 with 30 left,
        // it ends at 1030. Redraws pass false, since starting it again would give the player the
        // full time anew.
        countDown->StartCountDown(TimeHelper::TimestampSeconds() + pick.countDownSnd, [this] { Finish(); });
    }
    num->SetText(fmt::format("({0}/{1})", pick.refreshCount - pick.refreshedCount, pick.refreshCount));
}

void UIEquipmentView::FillItem(const std::string& id, Node& item) {
    const Equipment* conf = ConfigMgr::Instance().Get<Equipment>(id);
    item.SetActive(conf != nullptr);
    if (!conf) return Log::Error("There is no equipment {}", id);

    UIUtils::SetSpriteFromAtlas(item.Get<Image>("icon"), "Equipment", conf->Icon);
    item.Get<Text>("Name").SetText(conf->Name());
    item.Get<Text>("Panel/Desc").SetText(conf->Des());
    item.Get<Text>("Panel/Desc1").SetText(conf->SpecialDes());
    UIUtils::SetUIGenres(item.Get<Image>("gen1"), nullptr, {conf->Genre});
    GameObjectUtils::FillChildren(item.Child("Stars"), conf->Star, {});
    // Pieces are filled again on each redraw, so the grey that Pick puts on one is taken off here
    // once Unlock redraws the offer.
    item.Get<Image>().SetMaterial(nullptr);
    ButtonObject::Get(item).SetOnClick([this, &item, id] { Pick(item, id); });
}

void UIEquipmentView::Pick(Node& item, const std::string& id) {
    auto& pick = ContextAs<EquipmentContext>();
    if (pick.Selected) return;
    UIUtils::SetUIGray(item.Get<Image>());
    if (id.empty()) return Log::Error("Selected equipment: {}", id);

    pick.Selected = true;
    const auto answered = _replies->Await(
        [this](const EquipmentReply& reply) {
            if (reply.success) return Finish();
            LogRefusal(reply.verdict);
            ToptipManager::AddRequestFailed();
            Unlock();
            if (!reply.IsRefusal()) BattleSimulator::Instance().SyncMyUser();
        },
        [this] {
            Unlock();
            BattleSimulator::Instance().SyncMyUser();
        });
    // The countdown may close the screen first, and the equipment is the hero's all the same.
    const auto picked = [hero = pick.userVo->heroVo, answered](const EquipmentReply& reply) {
        // The hero gets the piece before the view's part of the answer runs, so the callback that
        // Finish runs already finds it in `Equipments`.
        if (reply.success) hero->Equipments.push_back(reply.vo);
        answered(reply);
    };
    APIMgr::Instance().SelectEquipment(pick.userVo->UserId, id, picked);
}

void UIEquipmentView::RefreshOffer() {
    auto& pick = ContextAs<EquipmentContext>();
    if (pick.Selected || pick.refreshedCount >= pick.refreshCount) return;

    // Counted before the request goes out, so with one refresh allowed a second tap does nothing
    // while the first is still waiting.
    ++pick.refreshedCount;
    const auto offered = [this, hero = pick.userVo->heroVo](const EquipmentPoolReply& reply) {
        if (reply.success) {
            hero->EquipmentsPool = reply.pool;
        } else {
            LogRefusal(reply.verdict);
            ToptipManager::AddRequestFailed();
            GiveRefreshBack();
            if (!reply.IsRefusal()) BattleSimulator::Instance().SyncMyUser();
        }
        SetView(false);
    };
    const auto gaveUp = [this] {
        GiveRefreshBack();
        SetView(false);
        BattleSimulator::Instance().SyncMyUser();
    };
    APIMgr::Instance().RefreshEquipmentsPool(pick.userVo->UserId, _replies->Await(offered, gaveUp));
}

void UIEquipmentView::GiveRefreshBack() {
    --ContextAs<EquipmentContext>().refreshedCount;
}

void UIEquipmentView::Unlock() {
    ContextAs<EquipmentContext>().Selected = false;
    SetView(false);
}

void UIEquipmentView::Finish() {
    // The callback is moved out of the context first. It therefore runs once even if Finish is
    // reached twice, and it stays alive in this local while the screen closes.
    const auto finished = std::exchange(ContextAs<EquipmentContext>().selectEquipmentFinished, {});
    CloseSelf();
    if (finished) finished();
}

}  // namespace Yoln
