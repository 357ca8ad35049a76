#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Yoln::Sfs {

/// Bytes that break the protocol, a member that is absent, or a value of another type than the one asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;
struct Member;

/// Keyed values in the order of their insertion. An `Object` is a handle: its copies share the same members.
///
///     Object request{{"msg", "ping"}, {"ts", std::int64_t{17}}};
///     int level = card.GetOr("3", 1);
///     if (const Object* hero = user.Find<Object>("4")) ...
///
/// Types are exact: an int is not read as a long or a float. References and pointers to members last until the next
/// `Put` or `Remove`.
class Object {
public:
    Object();
    Object(std::initializer_list<Member> members);
    /// Where a key repeats, the last member counts.
    explicit Object(std::vector<Member> members);
    // Moving copies the handle, so that no object is ever left without its members.
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    /// The member's value. Throws when it is absent or of another type.
    template <class T>
    const T& Get(std::string_view key) const;
    /// The member's value, or null when it is absent or null. Throws when it is of another type.
    template <class T>
    const T* Find(std::string_view key) const;
    /// As `Find`, with a fallback for an absent or null member.
    template <class T>
    T GetOr(std::string_view key, T fallback) const;
    std::string GetOr(std::string_view key, const char* fallback) const;
    /// The member whatever its type, or null when it is absent. Never throws.
    const Value* FindValue(std::string_view key) const;
    bool Contains(std::string_view key) const { return FindValue(key) != nullptr; }

    /// Replaces the member in its place, or appends it.
    Object& Put(std::string_view key, Value value);
    void Remove(std::string_view key);
    /// Compact JSON text, in member order.
    std::string ToJson() const;

    std::size_t size() const;
    bool empty() const;
    const Member* begin() const;
    const Member* end() const;
    bool operator==(const Object& other) const;

private:
    [[noreturn]] static void ThrowBadMember(std::string_view key, const char* problem);

    std::shared_ptr<std::vector<Member>> _members;
};

/// A list of values of any types. Like `Object` it is a handle: its copies share the same elements.
class Array {
public:
    Array();
    Array(std::initializer_list<Value> values);
    explicit Array(std::vector<Value> values);
    Array(const Array&) = default;
    Array& operator=(const Array&) = default;

    /// An array of the range's elements, each passed through `convert` when that is given.
    template <class Range, class Convert>
    static Array From(const Range& range, Convert convert);
    template <class Range>
    static Array From(const Range& range);

    /// Throws when the index is out of range.
    const Value& At(std::size_t index) const;
    /// Throws when the index is out of range or the element is of another type.
    template <class T>
    const T& Get(std::size_t index) const;
    /// All the elements. Throws when one is of another type.
    template <class T>
    std::vector<T> ToVector() const;

    Array& Add(Value value);

    std::size_t size() const;
    bool empty() const;
    const Value* begin() const;
    const Value* end() const;
    bool operator==(const Array& other) const;

private:
    std::shared_ptr<std::vector<Value>> _values;
};

/// One value of the protocol: null, a number, a text, a packed array of one of these, an `Array` or an `Object`.
class Value {
public:
    /// An alternative's index is its type byte on the wire.
    using Variant = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float,
                                 double, std::string, std::vector<bool>, std::vector<std::uint8_t>,
                                 std::vector<std::int16_t>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                                 std::vector<float>, std::vector<double>, std::vector<std::string>, Array, Object>;

private:
    template <class T, class... Alternatives>
    static constexpr bool IsAlternative(std::variant<Alternatives...>*) {
        return (std::same_as<T, Alternatives> || ...);
    }

public:
    Value() = default;
    /// Only the exact types are taken, so that no conversion picks a wire type by accident.
    template <class T>
    requires(IsAlternative<T>(static_cast<Variant*>(nullptr))) Value(T value)
        : _data(std::in_place_type<T>, std::move(value)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}

    bool IsNull() const { return _data.index() == 0; }
    /// The value when it is a `T`, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_data);
    }
    /// Throws when the value is of another type.
    template <class T>
    const T& As() const {
        const T* value = If<T>();
        if (!value) throw Error("a value is of the wrong type");
        return *value;
    }
    const Variant& Data() const { return _data; }
    /// Compact JSON text. Numbers that are not finite become null.
    std::string ToJson() const;

    bool operator==(const Value& other) const;

private:
    Variant _data;
};

struct Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

template <class T>
const T& Object::Get(std::string_view key) const {
    const T* value = Find<T>(key);
    if (!value) ThrowBadMember(key, "absent");
    return *value;
}

template <class T>
const T* Object::Find(std::string_view key) const {
    const Value* value = FindValue(key);
    if (!value || value->IsNull()) return nullptr;
    const T* typed = value->If<T>();
    if (!typed) ThrowBadMember(key, "of the wrong type");
    return typed;
}

template <class T>
T Object::GetOr(std::string_view key, T fallback) const {
    const T* value = Find<T>(key);
    return value ? *value : fallback;
}

template <class Range, class Convert>
Array Array::From(const Range& range, Convert convert) {
    Array array;
    for (const auto& element : range) array.Add(convert(element));
    return array;
}

template <class Range>
Array Array::From(const Range& range) {
    return From(range, [](const auto& element) { return element; });
}

template <class T>
const T& Array::Get(std::size_t index) const {
    return At(index).As<T>();
}

template <class T>
std::vector<T> Array::ToVector() const {
    std::vector<T> elements;
    elements.reserve(size());
    for (const Value& value : *this) elements.push_back(value.As<T>());
    return elements;
}

}  // namespace Yoln::Sfs
