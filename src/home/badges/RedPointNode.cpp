/*
 * Connects a badge to the manager that counts for it. A badge that is not listed yet fills in its
 * defaults, shrinks to nothing and registers; the manager later switches its root on or off and
 * calls OnUpdateParam, which restores the scale. The main line's button extends that call with a
 * caption, the step and a progress bar.
 */
#include "home/badges/RedPointNode.h"

#include "core/config/records/MainLineTask.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "home/badges/UpdateableRedPoint.h"
#include "net/account/DataMgr.h"

namespace Yoln {

void RedPointNode::Describe(Fields<RedPointNode>& fields) {
    fields.Add("ID", &RedPointNode::ID)
        .Add("lbNum", &RedPointNode::lbNum)
        .Add("root", &RedPointNode::root)
        .Add("isNew", &RedPointNode::isNew);
}

// Can run again without harm, since only empty fields are filled. The root is settled before the
// label, which is searched for beneath it.
void RedPointNode::CompleteDefaults() {
    if (ID.empty()) ID = Owner().name;
    if (!root) root = Owner();
    if (!lbNum) lbNum = root->FindInChildren<Text>(Search::IncludeInactive);
}

void RedPointNode::OnStart() {
    const auto badges = UpdateableRedPoint::Instance;
    // A badge that the manager lists first runs when it is shown, and has its count by then.
    if (badges && badges->Has(*this)) return;
    CompleteDefaults();
    // Scaled to nothing, the badge stays out of sight until its first count calls OnUpdateParam.
    root->SetLocalScale(0);
    if (badges) badges->Register(*this);
}

void RedPointNode::OnDestroy() {
    if (UpdateableRedPoint::Instance) UpdateableRedPoint::Instance->UnRegister(*this);
}

void RedPointNode::OnUpdateParam(const MainLineTaskVO*) {
    root->SetLocalScale(1);
}

void MainLineTaskButton::Describe(Fields<MainLineTaskButton>& fields) {
    fields.Inherit<RedPointNode>()
        .Add("lbBtnName", &MainLineTaskButton::lbBtnName)
        .Add("lbStep", &MainLineTaskButton::lbStep)
        .Add("lbCount", &MainLineTaskButton::lbCount)
        .Add("sldCount", &MainLineTaskButton::sldCount);
}

void MainLineTaskButton::OnUpdateParam(const MainLineTaskVO* step) {
    RedPointNode::OnUpdateParam(step);
    const bool claimable = root->IsActive();
    sldCount->Owner().SetActive(!claimable);
    lbBtnName->SetText(claimable ? "领取奖励" : "征 程");
    if (step && claimable) return lbStep->SetText(step->conf->id);
    if (!step) {
        const auto steps = DataMgr::Instance().GetMainLineTasks();
        return SetView("0", 0, steps.empty() ? 0 : steps.front()->points);
    }
    if (!step->NextTaskVO) return SetView(step->conf->id, step->points, step->points);
    // Points beyond the reached step count towards the next: with 130 points, a total of 100 and a
    // next step of 50, the label reads 30/50 and the bar stands at 0.6.
    const std::int64_t beyond = DataMgr::Instance().userInfo()->points - step->totalPoints;
    SetView(step->conf->id, std::max<std::int64_t>(beyond, 0), step->NextTaskVO->points);
}

void MainLineTaskButton::SetView(const std::string& step, std::int64_t count, std::int64_t max) {
    lbStep->SetText(step);
    lbCount->SetText(fmt::format("{0}/{1}", count, max));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    sldCount->SetValue(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0);
}

}  // namespace Yoln
