#pragma once

#include "core/Prelude.h"
#include "net/records/UserVo.h"

namespace Yoln {

class ButtonObject;

/// One hero's panel: portrait, figures, skills and equipment, kept up to date. A tap opens the inspector.
class BaseHeroItem final : public Component {
public:
    static void Describe(Fields<BaseHeroItem>& fields);

    /// Null leaves the panel as it is.
    void Refresh(UserVoPtr userVo);
    /// Only the viewer's own panel breathes.
    void SKillTreeButtonBreath();
    void StopSkillTreeBreath();

private:
    void OnDestroy() override;
    void Initialise();
    void RefreshHero(const HeroVoPtr& heroVo);
    void SetheroWeapons(const HeroVo& heroVo);
    void ShowPictures(const HeroVo* heroVo);
    void OnClick() const;

    Ref<ButtonObject> m_skillTreeBtn;  // optional; it has no action
    Ref<Text> m_heroLevelText;
    std::vector<Ref<Image>> m_genres;
    Ref<Node> weapons;  // optional
    UserVoPtr HoldUser;

    // Found on first use.
    Ref<Text> _gongjiText;  // attack
    Ref<Text> _gongsuText;  // attack speed
    Ref<Text> _shanbiText;  // evasion
    Ref<Text> _baojiText;   // critical chance
    Ref<Node> _videoIcon;
    Ref<Node> _iconLoading;
    Ref<Image> _skillActive;
    Ref<Image> _skillPassive;
    Ref<Node> _skillTreeIcon;
    bool _initialised = false;
};

}  // namespace Yoln
