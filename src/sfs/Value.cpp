#include "sfs/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Yoln::Sfs {
namespace {

struct JsonWriter {
    std::string text;

    void operator()(std::monostate) { text += "null"; }
    void operator()(std::integral auto number) { text += fmt::format("{}", number); }
    void operator()(std::floating_point auto number) {
        text += std::isfinite(number) ? fmt::format("{}", number) : "null";
    }
    void operator()(const Value& value) { std::visit(*this, value.Data()); }

    void operator()(const std::string& string) {
        text += '"';
        for (char c : string) {
            if (c == '"' || c == '\\') {
                text += {'\\', c};
            } else if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                text += c;
            }
        }
        text += '"';
    }

    void operator()(const Member& member) {
        (*this)(member.key);
        text += ':';
        (*this)(member.value);
    }

    void operator()(const Object& object) { WriteAll('{', object, '}'); }
    void operator()(const Array& array) { WriteAll('[', array, ']'); }
    template <class T>
    void operator()(const std::vector<T>& elements) {
        WriteAll('[', elements, ']');
    }

    void WriteAll(char open, const auto& elements, char close) {
        text += open;
        const char* separator = "";
        for (const auto& element : elements) {
            text += std::exchange(separator, ",");
            (*this)(element);
        }
        text += close;
    }
};

}  // namespace

Object::Object() : Object(std::vector<Member>{}) {}

Object::Object(std::initializer_list<Member> members) : Object(std::vector<Member>(members)) {}

Object::Object(std::vector<Member> members) : _members(std::make_shared<std::vector<Member>>(std::move(members))) {}

std::string Object::GetOr(std::string_view key, const char* fallback) const {
    return GetOr(key, std::string(fallback));
}

const Value* Object::FindValue(std::string_view key) const {
    // Searching backwards lets the decoder append without looking for repeats, which keeps it linear.
    for (const Member* member = end(); member != begin();) {
        if ((--member)->key == key) return &member->value;
    }
    return nullptr;
}

Object& Object::Put(std::string_view key, Value value) {
    if (const Value* present = FindValue(key)) {
        *const_cast<Value*>(present) = std::move(value);
    } else {
        _members->push_back({std::string(key), std::move(value)});
    }
    return *this;
}

void Object::Remove(std::string_view key) {
    std::erase_if(*_members, [removed = std::string(key)](const Member& member) { return member.key == removed; });
}

std::string Object::ToJson() const {
    return Value(*this).ToJson();
}

std::size_t Object::size() const {
    return _members->size();
}

bool Object::empty() const {
    return _members->empty();
}

const Member* Object::begin() const {
    return _members->data();
}

const Member* Object::end() const {
    return begin() + size();
}

bool Object::operator==(const Object& other) const {
    return *_members == *other._members;
}

void Object::ThrowBadMember(std::string_view key, const char* problem) {
    throw Error(fmt::format("member \"{}\" is {}", key, problem));
}

Array::Array() : Array(std::vector<Value>{}) {}

Array::Array(std::initializer_list<Value> values) : Array(std::vector<Value>(values)) {}

Array::Array(std::vector<Value> values) : _values(std::make_shared<std::vector<Value>>(std::move(values))) {}

const Value& Array::At(std::size_t index) const {
    if (index >= size()) throw Error(fmt::format("element {} is absent", index));
    return (*_values)[index];
}

Array& Array::Add(Value value) {
    _values->push_back(std::move(value));
    return *this;
}

std::size_t Array::size() const {
    return _values->size();
}

bool Array::empty() const {
    return _values->empty();
}

const Value* Array::begin() const {
    return _values->data();
}

const Value* Array::end() const {
    return begin() + size();
}

bool Array::operator==(const Array& other) const {
    return *_values == *other._values;
}

std::string Value::ToJson() const {
    JsonWriter writer;
    writer(*this);
    return std::move(writer.text);
}

bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

}  // namespace Yoln::Sfs
