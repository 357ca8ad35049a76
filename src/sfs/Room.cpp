#include "sfs/Room.h"

#include <unordered_map>

namespace Yoln::Sfs {
namespace {

/// A peer cannot grow a room or a user without bound by naming ever new variables.
constexpr std::size_t kMaxVariables = 1024;

std::uint8_t VariableKind(const Value& value) {
    if (value.IsNull()) return 0;
    if (value.If<bool>()) return 1;
    if (value.If<int>()) return 2;
    if (value.If<double>()) return 3;
    if (value.If<std::string>()) return 4;
    if (value.If<Object>()) return 5;
    if (value.If<Array>()) return 6;
    throw Error("a variable cannot be of this type");
}

}  // namespace

Array Room::ToWire() const {
    constexpr bool kHidden = false;
    constexpr bool kHasPassword = true;
    constexpr std::int16_t kSpectators = 0;
    Array wire{id, name, group, isGame, kHidden, kHasPassword};
    wire.Add(static_cast<std::int16_t>(userCount)).Add(static_cast<std::int16_t>(capacity));
    wire.Add(VariablesToWire(variables));
    if (isGame) wire.Add(kSpectators).Add(kSpectators);
    return wire;
}

Room Room::FromWire(const Array& wire) {
    return {.id = wire.Get<int>(0),
            .name = wire.Get<std::string>(1),
            .group = wire.Get<std::string>(2),
            .isGame = wire.Get<bool>(3),
            .userCount = wire.Get<std::int16_t>(6),
            .capacity = wire.Get<std::int16_t>(7),
            .variables = WithChanges({}, VariablesFromWire(wire.Get<Array>(8)))};
}

Array User::ToWire() const {
    constexpr std::int16_t kPrivilege = 0;
    constexpr std::int16_t kPlayerNumber = 0;
    return {id, name, kPrivilege, kPlayerNumber, VariablesToWire(variables)};
}

User User::FromWire(const Array& wire) {
    return {.id = wire.Get<int>(0),
            .name = wire.Get<std::string>(1),
            .variables = WithChanges({}, VariablesFromWire(wire.Get<Array>(4)))};
}

Array VariablesToWire(const Object& variables) {
    return Array::From(variables, [](const Member& variable) {
        return Array{variable.key, VariableKind(variable.value), variable.value};
    });
}

Object VariablesFromWire(const Array& wire) {
    std::vector<Member> variables;
    for (const Value& element : wire) {
        const auto& variable = element.As<Array>();
        const bool deleted = variable.Get<std::uint8_t>(1) == 0;
        variables.push_back({variable.Get<std::string>(0), deleted ? Value() : variable.At(2)});
    }
    return Object(std::move(variables));
}

Object WithChanges(const Object& variables, const Object& changes) {
    std::vector<Member> merged;
    std::unordered_map<std::string_view, std::size_t> places;
    for (const Object* source : {&variables, &changes}) {
        for (const Member& member : *source) {
            const auto [place, isNew] = places.emplace(member.key, merged.size());
            if (isNew) merged.push_back({member.key});
            merged[place->second].value = member.value;
        }
    }
    std::erase_if(merged, [](const Member& member) { return member.value.IsNull(); });
    if (merged.size() > kMaxVariables) throw Error("too many variables");
    return Object(std::move(merged));
}

}  // namespace Yoln::Sfs
