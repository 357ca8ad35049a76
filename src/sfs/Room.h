#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sfs/Value.h"

namespace Yoln::Sfs {

/// A room as it stood at one moment: an update makes a new `Room`, so one kept with an event stays true to that event.
/// Containers inside its variables are shared between the moments.
struct Room {
    int id = 0;
    std::string name;
    std::string group;
    bool isGame = false;
    int userCount = 0;
    int capacity = 0;
    /// By name; each a bool, int, double, string, `Object` or `Array`.
    Object variables;

    Array ToWire() const;
    /// Throws when the array is malformed.
    static Room FromWire(const Array& wire);
};
using RoomPtr = std::shared_ptr<const Room>;

/// Someone logged in to a zone, as they stood at one moment.
struct User {
    int id = 0;
    /// The login name.
    std::string name;
    /// As a room's.
    Object variables;

    Array ToWire() const;
    /// Throws when the array is malformed.
    static User FromWire(const Array& wire);
};
using UserPtr = std::shared_ptr<const User>;

/// A "vl" list. A null member deletes its variable; a type that variables cannot have throws.
Array VariablesToWire(const Object& variables);
/// The members of a "vl" list, with null for a deleted variable. Throws when the list is malformed.
Object VariablesFromWire(const Array& wire);
/// A copy of `variables` with the changes made, in time linear in both.
Object WithChanges(const Object& variables, const Object& changes);

}  // namespace Yoln::Sfs
