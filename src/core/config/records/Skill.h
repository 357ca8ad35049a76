#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/IConfigXMLConst.h"
#include "core/config/ValueTexts.h"

namespace Yoln {

namespace Engine {
class Sprite;
}

/// One of a hero's skills; each of its stars brings one.
struct Skill final : ConfigRecord, ValueTexts, VfxText {
    static constexpr const char* TYPE_PASSIVE = "1";
    static constexpr const char* TYPE_ACTIVE = "2";

    std::string genre;
    std::string Icon;  ///< sprite of the atlas "Skill"
    std::string Obj;
    std::string HeroID;
    std::string Type;
    std::string MarkId;
    int Star = 0;
    std::string Triggered;
    std::string Times;
    std::string Effect;
    std::string HeroSkilUp;

    static ProtoSchema<Skill> Schema();

    std::string Name() const;
    std::string SimpleDes() const;
    std::string Des() const;
    std::vector<std::string> Genre() const;
    bool Passivity() const { return Type == TYPE_PASSIVE; }

    /// Calls back inside the call once the icon has been loaded before. `finished` may be empty.
    void IconSprite(std::function<void(std::shared_ptr<Engine::Sprite>)> finished) const;

    /// A copy for a match to change, without the fields that only the server reads.
    Skill Copy() const;

    /// Whether the skill is one of the two that roar when they trigger.
    static bool IsHuShe(std::string_view confId) { return confId == "17" || confId == "52"; }
};

struct SkillConst final : IConfigXMLConst<Skill> {
    SkillConst() : IConfigXMLConst("SkillConst", {"skill.xml"}) {}

    /// The hero's first skill of that type or star; null when it has none.
    static const Skill* QuerySkill(std::string_view heroId, std::string_view type);
    static const Skill* QuerySkill(std::string_view heroId, int star);
};

}  // namespace Yoln
