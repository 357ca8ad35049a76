/*
 * Reads materials from JSON and gives access to their textures by slot name. Plain parameters go
 * through the described fields, while textures are sorted into the two slots by `SlotNamed`, which
 * the setters use too. Unknown slot or vector names throw rather than being ignored.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Yoln::Engine {

void Material::Describe(Fields<Material>& fields) {
    // The names stand in the order of the `Shader` enum; a new shader needs its name at the same
    // place.
    fields.Add("shader", &Material::shader, {"Ui", "UiGray", "Lit", "Unlit", "Additive", "Blur"})
        .Add("color", &Material::color)
        .Add("transparent", &Material::transparent)
        .Add("doubleSided", &Material::doubleSided)
        .Add("scroll", &Material::scroll);
}

MaterialPtr Material::Read(Archive& archive, const std::string& name) {
    const auto json = nlohmann::ordered_json::parse(archive.ReadEntry(name + std::string(kEnding)));
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : FieldValue(json).AsMap()) {
        if (key == "textures") {
            // Handled apart because the textures sit inside slots and are not fields. Only the
            // texture is read here, so a slot's scale stays 1 until `SetTextureScale`.
            for (const auto& [slot, texture] : value.AsMap()) ReadField(texture, material->SlotNamed(slot).texture);
        } else {
            FieldsOf<Material>().Read(material.get(), key, value);
        }
    }
    return material;
}

MaterialPtr Material::Create(Shader shader) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    return material;
}

Material::Slot& Material::SlotNamed(const std::string& slot) {
    if (slot == "_MainTex") return main;
    if (slot == "_Noise") return noise;
    throw std::invalid_argument("a material has no texture " + slot);
}

void Material::SetTexture(const std::string& slot, TexturePtr texture) {
    SlotNamed(slot).texture = std::move(texture);
}

void Material::SetTextureScale(const std::string& slot, Vec2 scale) {
    SlotNamed(slot).scale = scale;
}

void Material::SetVector(const std::string& uniform, Vec4 value) {
    if (uniform != "offsets") throw std::invalid_argument("a material has no vector " + uniform);
    // Takes all four numbers, though `Gpu::Use` passes only x and y to the shader.
    offsets = value;
}

}  // namespace Yoln::Engine
