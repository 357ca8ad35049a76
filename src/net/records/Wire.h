#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sfs/Value.h"

/// Turns the game server's typed objects into records and back. A record lists its members once:
///
///     const Wire::Table<CardVo> kCardVo{
///         Wire::Always<&CardVo::Id>("0"),
///         Wire::Optional<&CardVo::CardLevel>("3"),
///     };
///
/// A member is one of the protocol's types, an enumeration (an int on the wire), a record with `ParseFromSfsObject`,
/// or a `shared_ptr`, `optional` or `vector` of these. For any other form, pass a codec as the second template
/// argument.
///
/// An `int` from outside is a count (a turn, a streak, hit points, money, crowns, a level) and a `float` a measure (hit
/// points, speed, mana). Both are held to ±`kLargestCount` as they are read, so that the rules behind can add, double
/// and step them without leaving the range of an `int` or reaching an infinity. A number that is not finite is refused.
namespace Yoln::Wire {

/// Far beyond any count of a match or an account, and far enough inside an `int` for a few sums and a doubling.
inline constexpr int kLargestCount = 100'000'000;

constexpr int HeldCount(int count) {
    return std::clamp(count, -kLargestCount, kLargestCount);
}

template <class T>
concept Record = requires(T record, const Sfs::Object& object) {
    record.ParseFromSfsObject(object);
};

/// How a `T` travels. `Read` throws `Sfs::Error` on a value that does not fit; `Write` may be left out.
template <class T>
struct Codec {
    static T Read(const Sfs::Value& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(value.As<int>());
        } else if constexpr (std::is_same_v<T, int>) {
            return HeldCount(value.As<int>());
        } else {
            if constexpr (std::is_floating_point_v<T>) {
                const T number = value.As<T>();
                if (!std::isfinite(number)) throw Sfs::Error("a number is not finite");
                // A double is a time, and is bounded where it is read.
                if constexpr (std::is_same_v<T, float>) return std::clamp<float>(number, -kLargestCount, kLargestCount);
                return number;
            } else {
                return value.As<T>();
            }
        }
    }
    static Sfs::Value Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }
};

template <Record T>
struct Codec<T> {
    static T Read(const Sfs::Value& value) {
        T record;
        record.ParseFromSfsObject(value.As<Sfs::Object>());
        return record;
    }
    static Sfs::Value Write(const T& record) {
        if constexpr (requires { record.ToSfsObject(); }) {
            if (const std::optional<Sfs::Object> object = record.ToSfsObject()) return *object;
        }
        return {};
    }
};

template <Record T>
struct Codec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const Sfs::Value& value) {
        auto record = std::make_shared<T>();
        record->ParseFromSfsObject(value.As<Sfs::Object>());
        return record;
    }
    static Sfs::Value Write(const std::shared_ptr<T>& record) {
        return record ? Codec<T>::Write(*record) : Sfs::Value();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> Read(const Sfs::Value& value) { return Codec<T>::Read(value); }
    static Sfs::Value Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Sfs::Value(); }
};

/// Texts and numbers are accepted both as a packed array and as an `Array` of single values.
template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> Read(const Sfs::Value& value) {
        if constexpr (std::is_constructible_v<Sfs::Value, std::vector<T>>) {
            if (const auto* packed = value.If<std::vector<T>>()) {
                if constexpr (std::is_same_v<T, int>) {
                    std::vector<int> counts(packed->size());
                    std::ranges::transform(*packed, counts.begin(), HeldCount);
                    return counts;
                } else {
                    return *packed;
                }
            }
        }
        const auto& array = value.As<Sfs::Array>();
        std::vector<T> elements;
        elements.reserve(array.size());
        for (const Sfs::Value& element : array) elements.push_back(Codec<T>::Read(element));
        return elements;
    }
    static Sfs::Value Write(const std::vector<T>& elements) { return Sfs::Array::From(elements, &Codec<T>::Write); }
};

/// One row of a `Table`; made by `Always` or `Optional`.
template <class R>
struct Field {
    std::string_view key;
    bool required = false;
    void (*read)(R&, const Sfs::Value&) = nullptr;
    Sfs::Value (*write)(const R&) = nullptr;

    /// The same member, left out of the record's wire form.
    Field NotSent() const { return {key, required, read, nullptr}; }
};

namespace Detail {

template <class R, class T>
R OwnerOf(T R::*);
template <class R, class T>
T TypeOf(T R::*);
template <auto member>
using DefaultCodec = Codec<decltype(TypeOf(member))>;

template <auto member, class Form>
auto MakeField(std::string_view key, bool required) {
    using R = decltype(OwnerOf(member));
    Field<R> field{key, required, [](R& record, const Sfs::Value& value) { record.*member = Form::Read(value); }};
    if constexpr (requires { &Form::Write; }) {
        field.write = [](const R& record) -> Sfs::Value { return Form::Write(record.*member); };
    }
    return field;
}

/// Finds a table's rows by key: at once for the keys "0" to "99", by search for names.
class KeyIndex {
public:
    static constexpr int kUnknown = -1;

    KeyIndex() { _byNumber.fill(kUnknown); }

    void Add(std::string_view key, bool required);
    int Find(std::string_view key) const;
    /// Throws unless every required row has its bit in `seen`.
    void RequireAll(std::uint64_t seen) const;

private:
    std::array<std::int8_t, 100> _byNumber;
    std::vector<std::string_view> _keys;
    std::uint64_t _required = 0;
};

[[noreturn]] void ThrowBadMember(std::string_view key, const Sfs::Error& cause);

}  // namespace Detail

/// A member without which the record is refused.
template <auto member, class Form = Detail::DefaultCodec<member>>
auto Always(std::string_view key) {
    return Detail::MakeField<member, Form>(key, true);
}

/// A member that keeps its value when the key is absent or null.
template <auto member, class Form = Detail::DefaultCodec<member>>
auto Optional(std::string_view key) {
    return Detail::MakeField<member, Form>(key, false);
}

/// The members of the record `R`; at most 64.
template <class R>
class Table {
public:
    Table(std::initializer_list<Field<R>> fields) : _fields(fields) {
        for (const Field<R>& field : _fields) _index.Add(field.key, field.required);
    }

    /// One pass over the object; unknown keys are ignored. Throws `Sfs::Error` and leaves `record` part filled when
    /// the object is malformed, so read into a new record.
    R& Read(R& record, const Sfs::Object& object) const {
        std::uint64_t seen = 0;
        for (const auto& [key, value] : object) {
            const int row = _index.Find(key);
            if (row == Detail::KeyIndex::kUnknown || value.IsNull()) continue;
            try {
                _fields[row].read(record, value);
            } catch (const Sfs::Error& error) {
                Detail::ThrowBadMember(key, error);
            }
            seen |= std::uint64_t{1} << row;
        }
        _index.RequireAll(seen);
        return record;
    }

    /// The members in table order, less those that hold nothing.
    Sfs::Object Write(const R& record) const {
        Sfs::Object object;
        for (const Field<R>& field : _fields) {
            if (!field.write) continue;
            if (Sfs::Value value = field.write(record); !value.IsNull()) object.Put(field.key, std::move(value));
        }
        return object;
    }

private:
    std::vector<Field<R>> _fields;
    Detail::KeyIndex _index;
};

void LogRefused(const Sfs::Error& error);

/// A `T` from outside: `TryRead<UserVoPtr>(object)`. Nothing when the value is malformed, which is logged.
template <class T>
std::optional<T> TryRead(const Sfs::Value& value) {
    try {
        return Codec<T>::Read(value);
    } catch (const Sfs::Error& error) {
        LogRefused(error);
        return std::nullopt;
    }
}

/// The same for one member: `TryRead<std::vector<UserVoPtr>>(message, "users")`. An absent member is not logged.
template <class T>
std::optional<T> TryRead(const Sfs::Object& object, std::string_view key) {
    const Sfs::Value* value = object.FindValue(key);
    return value && !value->IsNull() ? TryRead<T>(*value) : std::nullopt;
}

}  // namespace Yoln::Wire
