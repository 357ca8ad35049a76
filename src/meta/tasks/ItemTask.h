#pragma once

#include "core/Prelude.h"
#include "net/account/TaskRecords.h"

namespace Yoln {

/// The card of one step of the main line. Only the template of a reward sets the reward's fields.
class ItemTask final : public Component {
public:
    static void Describe(Fields<ItemTask>& fields);
    /// The name of the row template for a step.
    static std::string_view TemplateOf(const MainLineTaskVO& step);
    /// Reached, with a next step that is not.
    static bool IsFrontier(const MainLineTaskVO& step);
    /// What the account has gathered beyond that step.
    static std::int64_t PointsBeyond(const MainLineTaskVO& step);

    void Show(const MainLineTaskVO& step);
    /// `nextHeight` is that of the next step's card.
    void SetExpLineUpAndBubble(const MainLineTaskVO& step, float nextHeight);
    Node& Bubble() const;

    Ref<Slider> lineUP;
    Ref<Text> lbMainExp;

private:
    void ShowRoom(const MainLineTask& conf);
    void ShowReward(const MainLineTaskVO& step);

    Ref<Text> lbIndex;
    Ref<Image> iconBg;
    Ref<Image> icon;
    Ref<Text> lbName;
    Ref<Node> gens;
    Ref<Text> lbCount;
    Ref<Node> received;
    /// Inside the bubble.
    Ref<Text> lbRtMainExp;
    Ref<Image> heroIcon;
    Ref<Image> sceneMini;
};

}  // namespace Yoln
