/*
 * Runs a single duel through Arena and merges several duels, frame by frame, into one list.
 */
#include "servers/fight/Duel.h"

#include <algorithm>

#include "servers/fight/Arena.h"

namespace Yoln::Servers {

Duel Fight(const Tables& tables, const Fighter& first, const Fighter& second, std::uint64_t seed) {
    // Play moves the duel out of the Arena and so can be called only on an expiring one, like this
    // temporary.
    return Arena(tables, first, second, seed).Play();
}

Sfs::Array Frames(std::span<const Duel> duels) {
    std::size_t longest = 0;
    for (const Duel& duel : duels) longest = std::max(longest, duel.actions.size());

    Sfs::Array frames;
    for (std::size_t index = 0; index < longest; ++index) {
        Sfs::Array actions;
        for (const Duel& duel : duels) {
            // Duels of 2 and 3 frames give 3 frames, the last with actions from the longer duel
            // only.
            if (index >= duel.actions.size()) continue;
            for (const Sfs::Object& action : duel.actions[index]) actions.Add(action);
        }
        Sfs::Object frame{{"0", static_cast<int>(index) + 1}};
        if (!actions.empty()) frame.Put("1", actions);
        frames.Add(frame);
    }
    return frames;
}

}  // namespace Yoln::Servers
