/*
 * Carries out the renderer's OpenGL calls: it opens the window and sets the lasting state, fills
 * and draws meshes, and picks the shader variant for a material. Each GL object holds a weak
 * reference to the lifetime of the `Gpu` service that it was made under, which tells whether its
 * name still means anything. For a draw, set the target, call `Use`, then draw a mesh, since each
 * step relies on what is current in OpenGL.
 */
#include "engine/render/Gpu.h"

#include <cstddef>

#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {
namespace {

/// As the shader numbers them.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kJoints, kWeights };

template <class Vertex>
void Point(Attribute attribute, int count, GLenum type, std::size_t offset) {
    // Records the array buffer bound at this moment, so the mesh's own must be bound first. Only
    // colours are normalized: a colour byte of 255 reaches the shader as 1, while joint 3 stays 3.
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == kColor, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void PointAtCommonAttributes() {
    Point<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Point<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Point<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void BindSlot(GLenum unit, const Texture& texture, Vec2 scale, Vec2 scroll, GLint uniform) {
    // Multiplied as doubles and cut to the fraction, so the drift stays smooth however long the
    // run: 0.25 a second gives 2.5 after ten seconds, passed on as 0.5. Dropping whole textures is
    // invisible only because scrolling forces `Repeat` below.
    const Vec2 shift = glm::fract(glm::dvec2(scroll) * Time::Now());
    const bool repeats = scale != Vec2(1) || scroll != Vec2(0);
    glActiveTexture(unit);
    texture.Bind(repeats ? Texture::Wrap::Repeat : texture.wrap);
    glUniform4f(uniform, scale.x, scale.y, shift.x, shift.y);
}

}  // namespace

// Asking for the service comes first and creates it if need be, so that a context exists before
// `generate` runs. This relies on `_context` being declared before `_name`.
GlObject::GlObject(Generate generate, Delete erase) : _context(Service<Gpu>().Lifetime()), _erase(erase) {
    generate(1, &_name);
}

GlObject::~GlObject() {
    // After the context has gone the name is void, and in a later context the same number may
    // belong to another object.
    if (!IsLost()) _erase(1, &_name);
}

bool GpuMesh::Ensure(std::shared_ptr<GpuMesh>& slot) {
    // The three objects are made together, so the layout speaks for all. A new mesh is empty: on
    // true the caller has to upload.
    if (slot && !slot->_layout.IsLost()) return false;
    slot = std::make_shared<GpuMesh>();
    return true;
}

void GpuMesh::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // The layout is bound first because it remembers the index buffer bound while it is current.
    // Both stay bound for the attribute calls that follow in `Upload`.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), usage);
}

void GpuMesh::Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    Fill(std::as_bytes(vertices), indices, GL_DYNAMIC_DRAW);
    PointAtCommonAttributes<FlatVertex>();
}

void GpuMesh::Upload(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    Fill(std::as_bytes(vertices), indices, GL_STATIC_DRAW);
    PointAtCommonAttributes<MeshVertex>();
    Point<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    Point<MeshVertex>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, joints));
    Point<MeshVertex>(kWeights, 4, GL_FLOAT, offsetof(MeshVertex, weights));
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    // OpenGL wants the start in bytes: index 6 is at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++Service<Gpu>().drawCalls;
}

Gpu::Gpu() {
    // No GL call works before the window has brought the context.
    Service<Window>().Open();
    // Rows of pixels are tightly packed, also where their length in bytes is no multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // The one blend for everything: what is additive has a colour and no alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

const Program& Gpu::Use(const Material& material, const Texture* texture, const Mat4& transform, unsigned features,
                        Color tint) {
    using enum Material::Shader;
    // From here on `texture` is the one really used, and null means plain colour. Features that
    // need a texture or a place in the world are added only when there is one.
    if (!texture) texture = material.main.texture.get();
    if (texture) features |= Program::kTextured;
    if (material.noise.texture) features |= Program::kNoise;
    if (material.shader == UiGray) features |= Program::kGray;
    if (material.shader == Blur && texture) features |= Program::kBlur;
    if (material.shader == Lit && (features & Program::kWorld)) features |= Program::kLit;

    // Each set of features is built once, at first use: a lit, textured mesh in the world has 1 +
    // 16 + 32 = 49. Map entries do not move, so the returned reference outlasts later additions.
    const Program& program = _programs.try_emplace(features, features).first->second;
    glUseProgram(program.name);
    glUniformMatrix4fv(program.transform, 1, GL_FALSE, &transform[0][0]);
    const Color color = material.color * tint;
    glUniform4f(program.tint, color.r, color.g, color.b, color.a);
    // With no alpha in the output, the blend set in the constructor keeps all of what is behind
    // and adds to it.
    glUniform1f(program.opacity, material.shader == Additive ? 0 : 1);
    glUniform2f(program.offsets, material.offsets.x, material.offsets.y);
    if (const auto& noise = material.noise; noise.texture) {
        BindSlot(GL_TEXTURE1, *noise.texture, noise.scale, material.scroll, program.noisePlace);
    }
    // Bound after the noise, so that unit 0 is the active one again.
    if (texture) BindSlot(GL_TEXTURE0, *texture, material.main.scale, material.scroll, program.mainPlace);
    return program;
}

void Gpu::SetTarget(const RenderTexture* target) {
    const glm::ivec2 size = target ? target->Size() : Host::ScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    glViewport(0, 0, size.x, size.y);
}

Picture Gpu::ReadPixels(const RenderTexture* source) {
    Picture picture = Picture::Blank(source ? source->Size() : Host::ScreenSize());
    // Changes only the framebuffer that is read, so drawing goes on into the current target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source ? source->Framebuffer() : 0);
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // OpenGL returns the bottom row first.
    picture.FlipRows();
    return picture;
}

void Gpu::DrawFullScreen() {
    // One triangle, reaching past the target, covers it without a diagonal seam. At its right edge
    // x is 1, halfway from -1 to 3, so the texture coordinate there is 1, halfway from 0 to 2.
    const FlatVertex corners[] = {{{-1, -1, 0}, {0, 0}}, {{3, -1, 0}, {2, 0}}, {{-1, 3, 0}, {0, 2}}};
    const std::uint32_t indices[] = {0, 1, 2};
    if (GpuMesh::Ensure(_fullScreen)) _fullScreen->Upload(corners, indices);
    _fullScreen->Draw(0, std::size(indices));
}

}  // namespace Yoln::Engine
