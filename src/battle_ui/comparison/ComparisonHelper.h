#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/MonoSingleton.h"

namespace Yoln {

struct Action;

/// The damage or healing that one hero received from one source.
struct ComparisonItem {
    enum class LogType { None, Attack, Pet, Du, Dian, Skill, Card, ReplySkill, ReplyCard, Equipment, ReplyEquipment };
    static constexpr int DT_Attack = 1;
    static constexpr int DT_Magic = 2;
    static constexpr int DT_Real = 3;

    /// The type's name, "@" and the source: unique within a list.
    std::string Id() const;

    LogType Type = LogType::None;
    /// The id of the skill, card, equipment or genre that the type implies. It need not name a row.
    std::string SourceId;
    int Count = 0;
    int Number = 0;  ///< hit points
    int Per = 0;     ///< of its list; a list's shares add up to 100
    int DamageType = DT_Attack;
};

/// The statistics of this turn's fights, for all duels of the room.
class ComparisonHelper final : public MonoSingleton<ComparisonHelper> {
public:
    /// In order of first appearance.
    using Items = std::vector<ComparisonItem>;

    /// Starts afresh with the present pairs, and dispatches `ComparisonDataClear`.
    void NewTurn();
    /// Counts a hit or a heal on a hero, and dispatches `ComparisonDataChanged`. Other actions are ignored.
    void Add(const Action& action);

    std::optional<std::string> QueryMatchTarget(const std::string& fromHeroId) const;
    /// What that hero received.
    const Items& QueryReplyData(const std::string& heroId) { return _replyData[heroId]; }
    const Items& QueryDamageData(const std::string& heroId) { return _damageData[heroId]; }

private:
    void ParseReply(const Action& action);
    void ParseDamage(const Action& action);

    std::map<std::string, Items> _replyData;
    std::map<std::string, Items> _damageData;
    std::map<std::string, std::string> _match;  // each hero's opponent
};

}  // namespace Yoln
