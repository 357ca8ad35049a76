#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Model.h"

// The renderer's thin layer over OpenGL ES. Whatever is on the GPU holds premultiplied alpha.
namespace Yoln::Engine {

/// Owns one OpenGL object. It may outlive the run, and with it the context, that it was made in.
class GlObject {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlObject(Generate generate, Delete erase);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    operator GLuint() const { return _name; }
    bool IsLost() const { return _context.expired(); }

private:
    std::weak_ptr<void> _context;
    Delete _erase;
    GLuint _name = 0;
};

struct GpuTexture {
    GlObject texture{glGenTextures, glDeleteTextures};
    std::optional<GlObject> framebuffer;
    std::optional<GlObject> depth;
    std::optional<Texture::Wrap> wrap;
};

class GpuMesh {
public:
    /// Makes the mesh in `slot` if there is none; answers whether it did.
    static bool Ensure(std::shared_ptr<GpuMesh>& slot);

    void Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    void Upload(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

    /// Of the `DrawList` that it holds.
    std::uint64_t revision = 0;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);

    GlObject _layout{glGenVertexArrays, glDeleteVertexArrays};
    GlObject _vertices{glGenBuffers, glDeleteBuffers};
    GlObject _indices{glGenBuffers, glDeleteBuffers};
};

/// One variant of the engine's shader. It goes with the context.
struct Program {
    enum Feature : unsigned {
        kTextured = 1 << 0,
        kNoise = 1 << 1,
        kGray = 1 << 2,
        kBlur = 1 << 3,
        kWorld = 1 << 4,  ///< placed by `model` and fogged
        kLit = 1 << 5,
        kSkinned = 1 << 6,
    };

    explicit Program(unsigned features);

    GLuint name;
    GLint transform, tint, opacity, mainPlace, noisePlace, offsets;
    GLint model, joints, eye, fogRange, fogColor, toLight, keyColor, fillColor;
};

/// The run's context: a service, made when something is first drawn.
class Gpu {
public:
    Gpu();

    /// Makes the program for a material current, with its textures and colour. `texture` is in place of its main one.
    const Program& Use(const Material& material, const Texture* texture, const Mat4& transform, unsigned features = 0,
                       Color tint = {});
    /// Draws into that texture from now on, or else to the screen.
    void SetTarget(const RenderTexture* target);
    /// What has been drawn there, rows from the top, with its alpha as it is stored.
    Picture ReadPixels(const RenderTexture* source);
    /// Covers the target with the current program; texture coordinates run from 0 to 1.
    void DrawFullScreen();

    std::weak_ptr<void> Lifetime() const { return _lifetime; }

    int drawCalls = 0;

private:
    std::shared_ptr<void> _lifetime = std::make_shared<char>();
    std::map<unsigned, Program> _programs;
    std::shared_ptr<GpuMesh> _fullScreen;
};

/// Turns one of OpenGL's switches on or off.
inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace Yoln::Engine
