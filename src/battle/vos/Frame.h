#pragma once

#include "battle/vos/Action.h"

namespace Yoln {

/// One tick of a turn's fights, with the actions of all its duels.
struct Frame final : BaseVo {
    int Num = 0;
    std::vector<ActionPtr> Actions;

    /// A malformed action is logged and left out, so that it does not take the rest of the fight with it.
    Frame& ParseFromSfsObject(const Sfs::Object& obj) override;
};

/// What one replay plays.
struct TurnFrames {
    /// The room variable "frames", less any malformed frames; empty when it is absent.
    static std::vector<Frame> Parse(const Sfs::Object& roomVariables);

    int TurnNum = 0;
    std::vector<Frame> Frames;
    /// Frames up to this one are already past, and are applied at once.
    int CurrentFrame = 0;
};

}  // namespace Yoln
