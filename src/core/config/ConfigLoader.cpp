/*
 * Starts the loading of the configuration tables one after another, spread over frames, and
 * reports each as it finishes. Load stores the caller's callback and starts the StartLoad routine,
 * which hands every table to ConfigMgr together with its index. ConfigMgr's completion comes back
 * through ConfigLoadComplete, which adds the total.
 */
#include "core/config/ConfigLoader.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Buff.h"
#include "core/config/records/Card.h"
#include "core/config/records/Challenge.h"
#include "core/config/records/District.h"
#include "core/config/records/DuanWei.h"
#include "core/config/records/Equipment.h"
#include "core/config/records/Faq.h"
#include "core/config/records/Genre.h"
#include "core/config/records/GongLue.h"
#include "core/config/records/Hero.h"
#include "core/config/records/HeroLevel.h"
#include "core/config/records/Item.h"
#include "core/config/records/MainLineExt.h"
#include "core/config/records/MainLineTask.h"
#include "core/config/records/Mark.h"
#include "core/config/records/Scene.h"
#include "core/config/records/Shop.h"
#include "core/config/records/Skill.h"
#include "core/config/records/SoundData.h"
#include "core/config/records/TaskPassed.h"
#include "core/config/records/TaskWeekly.h"
#include "core/util/CoroutineHelper.h"

namespace Yoln {
namespace {

constexpr int kFrameBudgetMs = 20;

template <class... Tables>
std::vector<std::unique_ptr<IIConfigXMLConst>> Make() {
    // Filled by push_back because an initializer list cannot give up move-only pointers. The fold
    // runs left to right, so a table's index is its place in the type list: HeroConst is 0,
    // BuffConst 1.
    std::vector<std::unique_ptr<IIConfigXMLConst>> tables;
    (tables.push_back(std::make_unique<Tables>()), ...);
    return tables;
}

}  // namespace

ConfigLoader::ConfigLoader() : _configs(AllTables()) {}

std::vector<std::unique_ptr<IIConfigXMLConst>> ConfigLoader::AllTables() {
    return Make<HeroConst, BuffConst, CardConst, GenreConst, SkillConst, MarkConst, SoundDataConst, SceneConst,
                HeroLevelConst, MainLineTaskConst, ItemConst, TaskWeeklyConst, TaskPassedConst, ChallengeConst,
                ShopConst, DuanWeiConst, MainLineExtConst, DistrictConst, GongLueConst, FaqConst, EquipmentConst>();
}

void ConfigLoader::Load(Progress progress) {
    // With no tables nothing would ever finish, so the caller gets a single call with index -1 and
    // total 0.
    if (_configs.empty()) return progress(-1, 0);
    _progressCallback = std::move(progress);
    RestartRoutine(StartLoad(), "StartLoad");
}

void ConfigLoader::ConfigLoadComplete(int index) {
    // Calls a copy, so the callback stays alive even if it calls Load and thereby replaces the
    // stored one.
    if (const Progress progress = _progressCallback) progress(index, static_cast<int>(_configs.size()));
}

std::vector<std::string> ConfigLoader::MissingTables() const {
    std::vector<std::string> missing;
    for (const auto& table : _configs) {
        // A table still on its way counts as missing too, so the answer is final only after the
        // last progress call.
        if (!ConfigMgr::Instance().IsLoaded(table->GetConfigType())) missing.push_back(table->AssetName());
    }
    return missing;
}

Routine ConfigLoader::StartLoad() {
    CoroutineHelper::StartTimer();
    for (int index = 0; index < std::ssize(_configs); ++index) {
        Log::Info("Loading Config {}", _configs[index]->ClassName());
        // ConfigMgr holds a reference to the table until its file has been handled, so _configs
        // must not change while loads are pending.
        ConfigMgr::Instance().Load(*_configs[index], Bind([this](int done) { ConfigLoadComplete(done); }), index);
        // Checked after each table, so one slow table can overrun the budget. The timer restarts
        // after the wait, which keeps the time between frames out of the next measurement.
        if (CoroutineHelper::CheckIfPassed(kFrameBudgetMs)) {
            co_await NextFrame();
            CoroutineHelper::StartTimer();
        }
    }
}

}  // namespace Yoln
