#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sfs/Value.h"

namespace Yoln {

/// A record of the game server. Each lists its members in a `Wire::Table`.
struct BaseVo {
    BaseVo() = default;
    BaseVo(const BaseVo&) = default;
    BaseVo& operator=(const BaseVo&) = default;
    virtual ~BaseVo() = default;

    /// Nothing for the records that have no wire form.
    virtual std::optional<Sfs::Object> ToSfsObject() const { return std::nullopt; }

    /// Fills a new record. Throws `Sfs::Error` when the object is malformed; `Wire::TryRead` logs that instead.
    virtual BaseVo& ParseFromSfsObject(const Sfs::Object& obj) = 0;
};

}  // namespace Yoln
