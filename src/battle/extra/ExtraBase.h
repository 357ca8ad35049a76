#pragma once

#include <memory>
#include <optional>

#include "sfs/Value.h"

namespace Yoln {

/// The rules of the extra mode that won a match's vote. Each mode with an effect has a subclass (ExtraModes.h), and
/// `BattleSimulator::ExtraAs` says whether that one is in force.
class ExtraBase {
public:
    /// The record for a mode's "data"; null for a mode without rules. Throws `Sfs::Error` when the data is malformed.
    static std::shared_ptr<ExtraBase> Make(const Sfs::Object& data);

    ExtraBase(int id, const Sfs::Object& data) : Id(id), Data(data) {}
    virtual ~ExtraBase() = default;

    /// The card, player or genre that the mode has singled out for that player, if it is a mode that does.
    virtual std::optional<std::string> TargetOf(std::string_view /*userId*/) const { return std::nullopt; }

    int Id = -1;
    Sfs::Object Data;
};

using ExtraBasePtr = std::shared_ptr<ExtraBase>;

}  // namespace Yoln
