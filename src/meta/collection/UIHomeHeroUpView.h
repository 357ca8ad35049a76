#pragma once

#include "meta/collection/HeroUpgradeData.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

struct UIHomeHeroUpContext final : BaseContext {
    UIHomeHeroUpContext() : BaseContext(UiType::UIHomeHeroUpView) {}

    /// The hero shown, and those to step through. Each has a record.
    HeroUpgradeData heroData;
    std::vector<HeroUpgradeData> allDatas;
};

/// One hero's skills and attributes, and the button that spends fragments on its next star.
class UIHomeHeroUpView final : public OneShotView {
public:
    static void Describe(Fields<UIHomeHeroUpView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    UIHomeHeroUpContext& Heroes() const { return ContextAs<UIHomeHeroUpContext>(); }
    std::ptrdiff_t IndexOf(std::string_view heroId) const;

    void OnCreate() override;
    void SetView();
    void ShowSkills(int level);
    void ShowSkill(const std::optional<Skill>& skill);
    void ShowProperties(const Hero& current, const Hero* coming);
    void ShowCost(const HeroUpgradeData& hero);
    void Step(int by);
    void OnButtonUPClick();
    void OnUpgraded(const HomeHeroVOPtr& record);

    Ref<Node> heroItem, heroStar, skills, skillDetail, saDynIcon, properties;
    Ref<Image> art, gen1, gen2, skillIcon, skillType;
    Ref<Text> heroName, titleGenre, skillName, skillDesc, count, countEx;
    Ref<ButtonObject> buttonUP, buttonback, prev, next;

    std::vector<HeroUpgradeData> _levels;
};

}  // namespace Yoln
