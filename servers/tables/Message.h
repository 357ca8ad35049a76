#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Yoln::Servers {

/// A Protocol Buffers message whose fields are asked for by tag. An absent field reads as empty or zero. Malformed
/// bytes, or a field of another type than the one asked for, throw.
class Message {
public:
    explicit Message(std::string_view bytes);

    std::string Text(int tag) const { return Last<std::string>(tag); }
    int Int(int tag) const { return Last<int>(tag); }
    float Float(int tag) const { return Last<float>(tag); }
    Message Child(int tag) const { return Message(Text(tag)); }
    std::vector<Message> Children(int tag) const;

    /// For an enumeration that ends in `Count`.
    template <class Enum>
    Enum Choice(int tag) const {
        const int value = Int(tag);
        if (value < 0 || value >= static_cast<int>(Enum::Count)) throw std::runtime_error("unknown enumeration value");
        return static_cast<Enum>(value);
    }

private:
    template <class T>
    T Last(int tag) const {
        const auto [first, end] = _fields.equal_range(tag);
        return first == end ? T{} : std::get<T>(std::prev(end)->second);
    }

    std::multimap<int, std::variant<int, float, std::string>> _fields;
};

}  // namespace Yoln::Servers
