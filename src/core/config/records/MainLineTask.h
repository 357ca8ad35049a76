#pragma once

#include <string>
#include <vector>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// One step of the main line.
struct MainLineTask final : ConfigRecord {
    std::string reward;    ///< a hero or item id
    std::string _int;      ///< how many of `reward`
    std::string _MainEXP;  ///< points from the previous step to this one
    std::string Scene;
    std::string _Genre;
    std::string Unlock;  ///< id of a `MainLineExt`
    std::string _Size;
    std::string Function;

    static ProtoSchema<MainLineTask> Schema();

    int IntValue() const;
    int MainEXP() const;
    int Size() const;
    std::vector<std::string> Genre() const;

    bool IsUnlockHero() const { return reward.starts_with('h'); }
    bool IsRewardItem() const { return reward.starts_with('I'); }
    bool IsScene() const { return !Scene.empty(); }
    bool IsUnlock() const { return !Unlock.empty(); }
    bool IsDuanWeiFunction() const;
    bool IsSeasonleagueFunction() const;
    bool IsItemBountyFunction() const;
};

struct MainLineTaskConst final : IConfigXMLConst<MainLineTask> {
    MainLineTaskConst() : IConfigXMLConst("MainLineTaskConst", {"main_line.xml"}) {}
};

}  // namespace Yoln
