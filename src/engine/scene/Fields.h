#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Yoln::Engine {

class Template;

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// One value of a template, with what is needed to follow the paths in it. Every accessor throws on a wrong kind.
class FieldValue {
public:
    /// Without a template and a node, paths cannot be followed: enough for plain records in JSON assets.
    explicit FieldValue(const nlohmann::ordered_json& json, Template* source = nullptr, Node* carrier = nullptr)
        : _json(&json), _source(source), _carrier(carrier) {}

    bool IsText() const;
    bool IsList() const;
    bool AsBool() const;
    double AsNumber() const;
    /// A number is written out.
    std::string AsText() const;
    std::vector<FieldValue> AsList() const;
    std::vector<std::pair<std::string, FieldValue>> AsMap() const;
    /// The position of the text among `names`.
    int AsChoice(std::span<const std::string_view> names) const;
    /// The "ARCHIVE:ASSET" of a "$ARCHIVE:ASSET".
    std::string AsAssetPath() const;
    Node& AsNode() const;
    /// The node itself or the first of its components that `accepts` takes.
    Object& AsObject(const std::type_info& type, bool (*accepts)(Object&)) const;

    [[noreturn]] void Refuse(std::string_view expected) const;

private:
    const nlohmann::ordered_json* _json;
    Template* _source;
    Node* _carrier;
};

/// From each object of a copied tree to its copy.
using Remap = std::unordered_map<const Object*, Object*>;

/// The fields of one class that a template may set and that a copy takes over.
class FieldList {
public:
    struct Field {
        virtual ~Field() = default;
        virtual void Read(void* record, const FieldValue& value) const = 0;
        virtual void Relink(void* record, const Remap& remap) const = 0;
        virtual void Copy(const void* from, void* to) const = 0;

        std::string_view name;
    };

    /// Throws for a name that is not listed.
    void Read(void* record, std::string_view name, const FieldValue& value) const;
    void ReadAll(void* record, const FieldValue& map) const;
    void Copy(const void* from, void* to) const;
    void Relink(void* record, const Remap& remap) const;

protected:
    struct Base {
        const FieldList* fields;
        void* (*upcast)(void*);
    };

    void Append(std::string_view name, Field* field);
    bool TryRead(void* record, std::string_view name, const FieldValue& value) const;

    std::vector<std::unique_ptr<Field>> _fields;
    std::optional<Base> _base;
};

template <class T>
class Fields;
template <class T>
const FieldList& FieldsOf();

/// A plain struct with a `Describe` of its own can be a field, written as a map.
template <class T>
concept DescribedRecord = requires {
    &T::Describe;
}
&&!std::derived_from<T, Object>;

// The kinds of field. A type of your own gets a `ReadField` overload beside its declaration.
void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, int& field);
void ReadField(const FieldValue& value, float& field);
void ReadField(const FieldValue& value, std::string& field);
/// A vector is a list, or one number for all its parts.
void ReadField(const FieldValue& value, Vec2& field);
void ReadField(const FieldValue& value, Vec3& field);
void ReadField(const FieldValue& value, Vec4& field);
void ReadField(const FieldValue& value, Insets& field);
void ReadField(const FieldValue& value, Color& field);
/// A list of layer names.
void ReadField(const FieldValue& value, LayerMask& field);

template <class T>
void ReadField(const FieldValue& value, Ref<T>& field) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    field = static_cast<T&>(value.AsObject(typeid(T), accepts));
}
template <std::derived_from<Asset> T>
void ReadField(const FieldValue& value, std::shared_ptr<T>& field) {
    field = Assets::Load<T>(value.AsAssetPath());
    if (!field) value.Refuse("an asset that exists");
}
template <DescribedRecord T>
void ReadField(const FieldValue& value, T& field) {
    FieldsOf<T>().ReadAll(&field, value);
}
template <class T>
void ReadField(const FieldValue& value, std::optional<T>& field) {
    ReadField(value, field.emplace());
}
template <class T>
void ReadField(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (const FieldValue& item : value.AsList()) ReadField(item, field.emplace_back());
}

/// Points the references in a copied field at the copies of their targets.
template <class T>
void RelinkField(T& field, const Remap& remap) {
    if constexpr (DescribedRecord<T>) FieldsOf<T>().Relink(&field, remap);
}
template <class T>
void RelinkField(Ref<T>& field, const Remap& remap) {
    if (const auto copy = remap.find(field.Get()); copy != remap.end()) field = static_cast<T*>(copy->second);
}
template <class T>
void RelinkField(std::vector<T>& field, const Remap& remap) {
    for (T& item : field) RelinkField(item, remap);
}

/// What `T::Describe` fills in:
///
///     fields.Inherit<BaseView>().Add("m_buy", &OfferView::m_buy).Add("side", &OfferView::side, {"Left", "Right"});
template <class T>
class Fields : public FieldList {
public:
    /// Takes over the fields of a base class.
    template <class B>
    Fields& Inherit() {
        _base = Base{&FieldsOf<B>(), [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); }};
        return *this;
    }

    template <class V, class C>
    Fields& Add(std::string_view name, V C::*member) {
        Append(name, new Member<V>(member, {}));
        return *this;
    }

    /// An enumeration whose members count up from 0, written by name.
    template <class V, class C>
    Fields& Add(std::string_view name, V C::*member, std::initializer_list<std::string_view> choices) {
        Append(name, new Member<V>(member, choices));
        return *this;
    }

private:
    template <class V>
    struct Member final : Field {
        Member(V T::*pointer, std::initializer_list<std::string_view> names) : member(pointer), choices(names) {}

        void Read(void* record, const FieldValue& value) const override {
            V& field = static_cast<T*>(record)->*member;
            if constexpr (std::is_enum_v<V> && !requires { ReadField(value, field); }) {
                field = static_cast<V>(value.AsChoice(choices));
            } else {
                ReadField(value, field);
            }
        }
        void Relink(void* record, const Remap& remap) const override {
            RelinkField(static_cast<T*>(record)->*member, remap);
        }
        void Copy(const void* from, void* to) const override {
            static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
        }

        V T::*member;
        std::vector<std::string_view> choices;
    };
};

namespace Detail {
template <class B>
B* DescribedClass(void (*describe)(Fields<B>&));
}

/// A class without a `Describe` of its own has the fields of its nearest base that has one.
template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> fields = [] {
        Fields<T> described;
        if constexpr (requires { T::Describe(described); }) {
            T::Describe(described);
        } else if constexpr (requires { &T::Describe; }) {
            described.template Inherit<std::remove_pointer_t<decltype(Detail::DescribedClass(&T::Describe))>>();
        }
        return described;
    }();
    return fields;
}

/// How to make and copy one class of component.
struct ComponentType {
    std::string name;
    Component* (*make)();
    const FieldList& fields;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{TypeName(typeid(T)), []() -> Component* { return new T; }, FieldsOf<T>()};
        return type;
    }

    /// Null for a name that was not registered.
    static const ComponentType* Named(std::string_view name);
    static void Register(const ComponentType& type);
};

/// Lets templates name these classes, for this run.
template <class... T>
void RegisterComponents() {
    (ComponentType::Register(ComponentType::Of<T>()), ...);
}

}  // namespace Yoln::Engine
