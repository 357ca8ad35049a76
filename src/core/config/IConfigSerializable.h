#pragma once

#include <string>

namespace Yoln {

/// A row of a configuration table. Rows are shared and never change once loaded; to change one, copy it. Text that is
/// absent from the file is empty.
struct IConfigSerializable {
    virtual ~IConfigSerializable() = default;

    virtual std::string Id() const = 0;
};

/// A row that is looked up by its own `id` field, as all but the sounds are.
struct ConfigRecord : IConfigSerializable {
    std::string id;

    std::string Id() const override { return id; }
};

}  // namespace Yoln
