#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// Reads every configuration table into `ConfigMgr` during start-up.
class ConfigLoader final : public MonoSingleton<ConfigLoader> {
public:
    using Progress = std::function<void(int index, int total)>;

    ConfigLoader();

    /// One of each table that the game reads.
    static std::vector<std::unique_ptr<IIConfigXMLConst>> AllTables();

    /// Calls `progress` once for each table, in the order in which they finish. A table that cannot be read is
    /// reported too, so that start-up never hangs: ask `MissingTables` after the last.
    void Load(Progress progress);
    void ConfigLoadComplete(int index);

    /// The asset names of the tables that are not loaded.
    std::vector<std::string> MissingTables() const;

private:
    Routine StartLoad();

    std::vector<std::unique_ptr<IIConfigXMLConst>> _configs;
    Progress _progressCallback;
};

}  // namespace Yoln
