/*
 * Draws a frame camera by camera: the world first, then the flat sources in their sorting order,
 * then the render passes that want that camera. A single `FrameRenderer` service holds the passes
 * and the frame's state, and most functions of the `Renderer` namespace forward to it. It works in
 * the draw phase, or earlier if a capture asks for a picture that has not been drawn.
 * `_passCamera` is set only while passes run, and copying a camera's colour depends on it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {

void FlatSource::OnEnable() {
    Roster<FlatSource>::Join(*this);
}

void FlatSource::OnDisable() {
    Roster<FlatSource>::Leave(*this);
}

namespace {

void DrawFlat(const DrawList& list) {
    if (list.batches.empty()) return;
    // `Ensure` comes first so that there is a mesh whose revision can be compared. An unchanged
    // list is not uploaded again.
    if (GpuMesh::Ensure(list.uploaded) || list.uploaded->revision != list.revision) {
        list.uploaded->Upload(list.vertices, list.indices);
        list.uploaded->revision = list.revision;
    }
    Material material;
    for (const DrawList::Batch& batch : list.batches) {
        Switch(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) {
            // Both corners are rounded and then subtracted, so that neighbouring clips share an
            // edge: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide. An inverted clip becomes empty,
            // as `glScissor` rejects negative sizes.
            const glm::ivec2 corner = glm::round(batch.clip->min);
            const glm::ivec2 size = glm::max(glm::ivec2(glm::round(batch.clip->max)) - corner, 0);
            glScissor(corner.x, corner.y, size.x, size.y);
        }
        material.shader = batch.shader;
        Service<Gpu>().Use(material, batch.texture.get(), list.transform);
        list.uploaded->Draw(batch.firstIndex, batch.indexCount);
    }
    // The scissor would otherwise cut later clears and blits as well.
    glDisable(GL_SCISSOR_TEST);
}

void DrawFlatSources(const Camera& camera) {
    // Sorts a copy, which leaves the roster's order alone. The sort is stable, so sources of equal
    // order keep their places between frames.
    auto sources = Roster<FlatSource>::Members();
    std::ranges::stable_sort(sources, {}, [](const Ref<FlatSource>& source) { return source->SortingOrder(); });
    glEnable(GL_BLEND);
    for (const auto& source : sources) {
        Guarded("drawing", [&] {
            if (const DrawList* list = source ? source->DrawFor(camera) : nullptr) DrawFlat(*list);
        });
    }
}

class FrameRenderer final : public System {
public:
    void Tick(Phase phase) override {
        // A waiting pass gets its frame even when none would be drawn otherwise.
        if (phase == Phase::Draw && (FrameIsDrawn() || AnyPassWaits())) DrawFrame(passes);
    }

    Picture Capture() {
        // A picture already drawn this frame is used again. One drawn here leaves the passes out.
        if (_drawnFrame != Time::FrameCount()) DrawFrame({});
        Picture picture = Service<Gpu>().ReadPixels(nullptr);
        // Makes the picture opaque: the alpha bytes are at 3, 7, 11 and so on.
        for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
        return picture;
    }

    void CopyCameraColor(RenderTexture& target) {
        if (!_passCamera) throw std::logic_error("there is a camera's colour only within a pass");
        // By halves: one step that shrinks further would skip pixels, and the result would shimmer.
        const RenderTexture* from = _passCamera->targetTexture.get();
        glm::ivec2 size = _passCamera->TargetSize();
        // Goes by halves while the half is still larger than the target on both axes, then
        // straight to the target. From 1920x1080 to 200x100 the steps are 960x540, 480x270,
        // 240x135 and the target. If the camera draws into `target` itself, nothing is copied.
        for (std::size_t step = 0; from != &target; ++step) {
            const glm::ivec2 half = size / 2;
            const RenderTexture& to = half.x > target.Size().x && half.y > target.Size().y ? Half(step, half) : target;
            glBindFramebuffer(GL_FRAMEBUFFER, to.Framebuffer());
            // `GL_FRAMEBUFFER` has just set both the drawing and the reading side, so the reading
            // side must be set after it. Name 0 is the window.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from ? from->Framebuffer() : 0);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, to.Size().x, to.Size().y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            from = &to;
            size = to.Size();
        }
    }

    std::vector<std::shared_ptr<RenderPass>> passes;
    int drawCalls = 0;

private:
    bool AnyPassWaits() const {
        if (passes.empty()) return false;
        return std::ranges::any_of(Camera::DrawOrder(), [this](const Ref<Camera>& camera) {
            return std::ranges::any_of(passes, [&](const auto& pass) { return pass->Wants(*camera); });
        });
    }

    /// The passes by value: one may add another.
    void DrawFrame(std::vector<std::shared_ptr<RenderPass>> extraPasses) {
        Gpu& gpu = Service<Gpu>();
        gpu.drawCalls = 0;
        const auto cameras = Camera::DrawOrder();
        // If no camera starts a picture on the window, it is cleared here, or older contents would
        // stay under what is drawn.
        if (std::ranges::none_of(cameras,
                                 [](const auto& each) { return each->StartsPicture() && !each->targetTexture; })) {
            gpu.SetTarget(nullptr);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const auto& camera : cameras) {
            // Drawing one camera may run code that removes another, so each is checked when its
            // turn comes, and again before every pass.
            if (!camera) continue;
            gpu.SetTarget(camera->targetTexture.get());
            _world.Paint(*camera);
            DrawFlatSources(*camera);
            _passCamera = camera;
            for (const auto& pass : extraPasses) {
                if (camera && pass->Wants(*camera)) Guarded("render pass", [&] { pass->Execute(*camera); });
            }
            _passCamera = nullptr;
        }
        gpu.SetTarget(nullptr);
        drawCalls = gpu.drawCalls;
        _drawnFrame = Time::FrameCount();
    }

    const RenderTexture& Half(std::size_t step, glm::ivec2 size) {
        // One texture is kept for each step and made anew only when the size differs. Growing the
        // vector moves the pointers and not the textures, so the caller's reference to the
        // previous step stays valid.
        _halves.resize(std::max(_halves.size(), step + 1));
        if (!_halves[step] || _halves[step]->Size() != size) _halves[step] = RenderTexture::Create(size, false);
        return *_halves[step];
    }

    WorldPainter _world;
    Ref<Camera> _passCamera;
    std::vector<RenderTexturePtr> _halves;
    std::int64_t _drawnFrame = -1;
};

}  // namespace

void Renderer::Start() {
    Service<FrameRenderer>();
}

void Renderer::AddPass(std::shared_ptr<RenderPass> pass) {
    Service<FrameRenderer>().passes.push_back(std::move(pass));
}

void Renderer::CopyCameraColor(RenderTexture& target) {
    Service<FrameRenderer>().CopyCameraColor(target);
}

// `source` and `target` must differ, since OpenGL leaves reading from the texture being drawn into
// undefined. Blending is off so that the target's old pixels, alpha included, are replaced. The
// target stays set afterwards.
void Renderer::Blit(Texture& source, RenderTexture& target, const Material* material) {
    Gpu& gpu = Service<Gpu>();
    const Material plain;
    gpu.SetTarget(&target);
    glDisable(GL_BLEND);
    gpu.Use(material ? *material : plain, &source, Mat4(1));
    gpu.DrawFullScreen();
}

Picture Renderer::Capture() {
    return Service<FrameRenderer>().Capture();
}

int Renderer::DrawCalls() {
    return Service<FrameRenderer>().drawCalls;
}

}  // namespace Yoln::Engine
