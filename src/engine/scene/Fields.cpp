/*
 * Turns JSON values into typed fields of components and records, and copies and relinks those
 * fields when a tree is duplicated. A FieldValue checks the kind of one JSON value and resolves
 * paths against its template and carrier node; the ReadField overloads build on it. A FieldList
 * finds a field by name, going on to the base class's list, and adds the field's name to errors on
 * their way out. Failures are thrown from Refuse, so a reader that returns has a usable value.
 */
#include "engine/scene/Fields.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"

namespace Yoln::Engine {
namespace {

// The keys are views of each type's own name, so a registered type must outlive its entry; those
// made by ComponentType::Of are static.
RunLocal<std::unordered_map<std::string_view, const ComponentType*>> registeredTypes;

// One number fills all parts: 2 gives (2, 2, 2). A list must match the length exactly, so [1, 2]
// for three parts fails with "expected 3 numbers, found an array of 2".
template <int Length>
void ReadVector(const FieldValue& value, glm::vec<Length, float>& field) {
    if (!value.IsList()) {
        field = glm::vec<Length, float>(static_cast<float>(value.AsNumber()));
        return;
    }
    const auto parts = value.AsList();
    if (parts.size() != Length) value.Refuse(fmt::format("{} numbers", Length));
    for (int i = 0; i < Length; ++i) ReadField(parts[i], field[i]);
}

}  // namespace

// Keeps what follows the last colon: "Yoln::Engine::Node" gives "Node". Without a colon, rfind
// returns npos, and adding 1 wraps to 0, which keeps the whole name.
std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. On failure it returns null
    // and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view full = demangled ? demangled.get() : type.name();
    return std::string(full.substr(full.rfind(':') + 1));
}

bool FieldValue::IsText() const {
    return _json->is_string();
}

bool FieldValue::IsList() const {
    return _json->is_array();
}

bool FieldValue::AsBool() const {
    if (!_json->is_boolean()) Refuse("true or false");
    return _json->get<bool>();
}

double FieldValue::AsNumber() const {
    if (!_json->is_number()) Refuse("a number");
    return _json->get<double>();
}

std::string FieldValue::AsText() const {
    if (_json->is_number()) return _json->dump();
    if (!IsText()) Refuse("a text");
    return _json->get<std::string>();
}

std::vector<FieldValue> FieldValue::AsList() const {
    if (!IsList()) Refuse("a list");
    std::vector<FieldValue> items;
    // The items point into the parsed JSON rather than copy it, so the document must outlive them.
    for (const auto& item : *_json) items.emplace_back(item, _source, _carrier);
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::AsMap() const {
    if (!_json->is_object()) Refuse("a map");
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [key, member] : _json->items()) members.emplace_back(key, FieldValue(member, _source, _carrier));
    return members;
}

// Matching is exact, case included. With the names Left and Right, "Right" gives 1, which Fields
// casts straight to the enumeration, so the names must stand in the order of its values.
int FieldValue::AsChoice(std::span<const std::string_view> names) const {
    const auto match = std::ranges::find(names, AsText());
    if (match == names.end()) Refuse(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

std::string FieldValue::AsAssetPath() const {
    const std::string text = AsText();
    if (!text.starts_with('$')) Refuse("an asset, starting with $");
    return text.substr(1);
}

// The first character picks the starting point: "$" names another asset, "/" starts at the
// template's root, and anything else is searched from the carrier node. "/a/b" becomes
// Find("a/b"), and "/" alone becomes ".", the root itself.
Node& FieldValue::AsNode() const {
    if (!_source) Refuse("no node outside a template");
    const std::string path = AsText();
    Ref<Node> node;
    if (path.starts_with('$')) {
        node = _source->Depend(AsAssetPath());
    } else if (path.starts_with('/')) {
        node = _source->Root().Find(path == "/" ? "." : path.substr(1));
    } else {
        node = _carrier->Find(path);
    }
    if (!node) Refuse("a node that exists");
    return *node;
}

Object& FieldValue::AsObject(const std::type_info& type, bool (*accepts)(Object&)) const {
    Node& node = AsNode();
    // The node is tried before its components, so a reference to a plain Object yields the node.
    if (accepts(node)) return node;
    for (const auto& component : node.FindAll<Component>()) {
        if (accepts(*component)) return *component;
    }
    Refuse(fmt::format("a node with a {}", TypeName(type)));
}

void FieldValue::Refuse(std::string_view expected) const {
    // A container is told by its kind and size: writing it out recurses as deep as it nests, and the files of the data
    // folder can nest deeper than the stack goes.
    const std::string found =
        _json->is_structured() ? fmt::format("an {} of {}", _json->type_name(), _json->size()) : _json->dump();
    throw std::runtime_error(fmt::format("expected {}, found {}", expected, found));
}

void ReadField(const FieldValue& value, bool& field) {
    field = value.AsBool();
}

void ReadField(const FieldValue& value, int& field) {
    const double number = value.AsNumber();
    // Checked before the cast, since converting a double that is out of range to int is undefined.
    // Fractions are cut towards zero: 2.9 becomes 2.
    if (std::abs(number) > std::numeric_limits<int>::max()) value.Refuse("a 32-bit integer");
    field = static_cast<int>(number);
}

void ReadField(const FieldValue& value, float& field) {
    field = static_cast<float>(value.AsNumber());
}

void ReadField(const FieldValue& value, std::string& field) {
    field = value.AsText();
}

void ReadField(const FieldValue& value, Vec2& field) {
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Vec3& field) {
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Vec4& field) {
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Insets& field) {
    Vec4 sides;
    ReadVector(value, sides);
    field = {sides.x, sides.y, sides.z, sides.w};
}

void ReadField(const FieldValue& value, Color& field) {
    const auto color = Color::Parse(value.AsText());
    if (!color) value.Refuse("#RRGGBB or #RRGGBBAA");
    field = *color;
}

void ReadField(const FieldValue& value, LayerMask& field) {
    // Cleared first, so the list replaces the default layers instead of adding to them; an empty
    // list leaves None.
    field = LayerMask::None;
    for (const FieldValue& name : value.AsList()) field = field | MaskOf(LayerNamed(name.AsText()));
}

// Takes ownership of the field. The name is kept as a view, so it must outlive the list, as a
// string literal does.
void FieldList::Append(std::string_view name, Field* field) {
    _fields.emplace_back(field)->name = name;
}

// Own fields are searched before the base's, so a field hides one of the same name further up. The
// record is upcast on the way because a base part may lie at another address. False means that no
// list in the chain has the name; a bad value throws instead.
bool FieldList::TryRead(void* record, std::string_view name, const FieldValue& value) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) return _base && _base->fields->TryRead(_base->upcast(record), name, value);
    (*field)->Read(record, value);
    return true;
}

void FieldList::Read(void* record, std::string_view name, const FieldValue& value) const {
    try {
        if (!TryRead(record, name, value)) throw std::runtime_error("no such field");
    } catch (const std::exception& failure) {
        // Nested records pass through here once per level, which builds a path: a bad "price"
        // inside "offer" reads "offer: price: expected a number, found true".
        throw std::runtime_error(fmt::format("{}: {}", name, failure.what()));
    }
}

void FieldList::ReadAll(void* record, const FieldValue& map) const {
    // Fields are set one by one, so those read before a failure keep their new values.
    for (const auto& [name, value] : map.AsMap()) Read(record, name, value);
}

void FieldList::Copy(const void* from, void* to) const {
    // The cast is needed only because upcast takes a mutable pointer; the source is not written
    // to.
    if (_base) _base->fields->Copy(_base->upcast(const_cast<void*>(from)), _base->upcast(to));
    for (const auto& field : _fields) field->Copy(from, to);
}

// Meant to follow Copy, which leaves references aimed at the original tree. Targets absent from
// the map, such as nodes outside that tree, stay as they are.
void FieldList::Relink(void* record, const Remap& remap) const {
    if (_base) _base->fields->Relink(_base->upcast(record), remap);
    for (const auto& field : _fields) field->Relink(record, remap);
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto entry = registeredTypes->find(name);
    return entry == registeredTypes->end() ? nullptr : entry->second;
}

void ComponentType::Register(const ComponentType& type) {
    (*registeredTypes)[type.name] = &type;
}

}  // namespace Yoln::Engine
