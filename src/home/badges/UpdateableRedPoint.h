#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

class RedPointNode;
struct MainLineTaskVO;

/// Keeps the home screen's badges up to date with the account, one category a frame.
class UpdateableRedPoint final : public Component {
public:
    static constexpr const char* refreshALL = "All";
    static inline Ref<UpdateableRedPoint> Instance;

    static void Describe(Fields<UpdateableRedPoint>& fields);

    /// Takes the place of a badge with the same id, which is destroyed.
    void Register(RedPointNode& node);
    void UnRegister(const RedPointNode& node);
    bool Has(const RedPointNode& node) const;
    /// "hero", "card", "task", "daily", "season", "mail", "wechat" or "All"; anything else is ignored.
    void RefreshTask(std::string_view id);

private:
    struct Category {
        std::string_view id;
        void (UpdateableRedPoint::*check)();
    };
    static const std::array<Category, 7> kCategories;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDestroy() override;
    Routine UpdateTask();
    void UpdateRedPoint(std::string_view id, std::int64_t num, const MainLineTaskVO* step = nullptr);
    void CheckDayChanged();
    static void OnTimeStampDayChanged();

    void CheckHeroUpgradeable();
    void CheckCardUpgradeable();
    void CheckMainLineTask();
    void CheckDailyTask();
    void CheckSeasonPassedTask();
    void CheckMailsTask();
    void CheckSocialTask();

    /// The badges of the template itself; others register as they start.
    std::vector<Ref<Node>> nodes;
    std::map<std::string, Ref<RedPointNode>, std::less<>> redNodes;
    std::set<std::string_view> refreshIds;
};

}  // namespace Yoln
