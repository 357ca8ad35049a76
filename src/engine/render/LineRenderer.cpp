/*
 * Builds a ribbon of quads that turns its face to the viewpoint. The positions are first brought
 * into the world and, with jitter, broken into zigzags; then each point of that course gives two
 * vertices, one to either side. A narrower, whiter ribbon may follow over the same course. The
 * material is a copy made when it is first needed, so changing it affects this line alone.
 */
#include "engine/render/LineRenderer.h"

#include <random>

#include "engine/scene/Time.h"

namespace Yoln::Engine {
namespace {

constexpr int kZigzagsPerStretch = 9;
constexpr double kZigzagsPerSecond = 15;
/// How much of the line's colour is left in its white-hot core.
constexpr float kCoreTint = 0.25f;

/// Bright along the middle and fading to both sides.
const TexturePtr& BeamTexture() {
    static const TexturePtr texture = [] {
        constexpr int kRows = 32;
        Picture picture{{1, kRows}};
        for (int row = 0; row < kRows; ++row) {
            // 0 in the middle and 1 at both edges: rows 0 and 31 are transparent, rows 15 and 16
            // nearly opaque.
            const float across = std::abs(static_cast<float>(row) / (kRows - 1) * 2 - 1);
            picture.rgba.insert(picture.rgba.end(),
                                {255, 255, 255, ToBytes({.a = glm::smoothstep(0.0f, 1.0f, 1 - across)}).a});
        }
        return Texture::FromPicture(std::move(picture));
    }();
    return texture;
}

// A unit vector square to both the line and the line of sight. Where they are parallel, or two
// points coincide, there is none; zero then gives the ribbon no width there instead of NaN.
Vec3 Across(Vec3 along, Vec3 toEye) {
    const Vec3 across = glm::cross(along, toEye);
    return glm::length(across) > 1e-6f ? glm::normalize(across) : Vec3(0);
}

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Add("positions", &LineRenderer::positions)
        .Add("worldSpace", &LineRenderer::worldSpace)
        .Add("width", &LineRenderer::width)
        .Add("core", &LineRenderer::core)
        .Add("color", &LineRenderer::color)
        .Add("endColor", &LineRenderer::endColor)
        .Add("jitter", &LineRenderer::jitter)
        .Add("material", &LineRenderer::_shared);
}

Material& LineRenderer::GetMaterial() {
    // Called for its side effect: it fills `_own`.
    DrawMaterial();
    return *_own;
}

const Material& LineRenderer::DrawMaterial() const {
    // Copied once, so later changes to the shared material do not reach this line.
    if (!_own) _own = _shared ? *_shared : *Material::Create(Material::Shader::Additive);
    if (!_own->main.texture) _own->main.texture = BeamTexture();
    return *_own;
}

std::vector<Vec3> LineRenderer::Course(const Viewpoint& viewpoint) const {
    // The seed changes only with each fifteenth of a second: at 2 s it is the id plus 30. Calls
    // within the same step, as for a second camera, draw the same random swerves.
    std::mt19937 random(InstanceId() + static_cast<std::uint64_t>(Time::Now() * kZigzagsPerSecond));
    // The range must not be reversed, so a negative jitter counts as a positive one.
    std::uniform_real_distribution<float> swerve(-std::abs(jitter), std::abs(jitter));
    std::vector<Vec3> course;
    for (const Vec3& position : positions) {
        const Vec3 to = worldSpace ? position : Owner().ToWorld(position);
        if (jitter != 0 && !course.empty()) {
            // A copy, as adding points may move the vector's contents.
            const Vec3 from = course.back();
            const Vec3 across = Across(to - from, viewpoint.position - from);
            // Adds 8 points between two positions, so a line with two has 10. The positions
            // themselves are never moved.
            for (int step = 1; step < kZigzagsPerStretch; ++step) {
                course.push_back(glm::mix(from, to, static_cast<float>(step) / kZigzagsPerStretch) +
                                 across * swerve(random));
            }
        }
        course.push_back(to);
    }
    return course;
}

void LineRenderer::AppendTriangles(const Viewpoint& viewpoint, std::vector<FlatVertex>& vertices,
                                   std::vector<std::uint32_t>& indices) const {
    if (positions.size() < 2) return;
    const std::vector<Vec3> course = Course(viewpoint);
    const std::size_t last = course.size() - 1;
    const auto ribbon = [&](float ribbonWidth, float tint) {
        for (std::size_t i = 0; i <= last; ++i) {
            // Runs from the previous point to the next, so that the ribbon bends evenly at a
            // corner; at either end the point itself stands in for the missing neighbour.
            const Vec3 along = course[std::min(i + 1, last)] - course[i > 0 ? i - 1 : 0];
            const Vec3 side = Across(along, viewpoint.position - course[i]) * ribbonWidth / 2.0f;
            // Counted in points, not in length. `last` is at least 1, because lines with fewer
            // than two positions have returned above.
            const float way = static_cast<float>(i) / static_cast<float>(last);
            const Color own = Color::Mix(color, endColor.value_or(color), way);
            const auto shade = ToBytes(Color::Mix(Color::White().WithAlpha(own.a), own, tint));
            // Comes before the pushes, so the quad starts at this point's pair and takes the next
            // point's pair as its far side. The last point starts none.
            if (i < last) AppendQuad(indices, vertices.size());
            vertices.push_back({course[i] - side, {way, 0}, shade});
            vertices.push_back({course[i] + side, {way, 1}, shade});
        }
    };
    ribbon(width, 1);
    // Appended after the wide ribbon, so it is drawn over it.
    if (core > 0) ribbon(width * core, kCoreTint);
}

}  // namespace Yoln::Engine
