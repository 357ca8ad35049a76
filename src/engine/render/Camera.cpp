/*
 * Picks the cameras that draw and their order, and converts points between world space and the
 * pixels of a camera's target. Cameras join a shared roster while enabled, and both the main
 * camera and the draw order are taken from it. The matrices and the two conversions rest on the
 * node's position and rotation but not its scale, and on the size of the target texture or,
 * without one, of the screen.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/Host.h"
#include "engine/scene/Roster.h"

namespace Yoln::Engine {

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("renderType", &Camera::renderType, {"Base", "Overlay"})
        .Add("stack", &Camera::stack)
        .Add("depth", &Camera::depth)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("background", &Camera::background)
        .Add("orthographic", &Camera::orthographic)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("nearClip", &Camera::nearClip)
        .Add("farClip", &Camera::farClip);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Ref<Camera> Camera::Main() {
    for (const auto& camera : Roster<Camera>::Members()) {
        if (camera->Owner().tag == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::DrawOrder() {
    auto cameras = Roster<Camera>::Members();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    std::vector<Ref<Camera>> order, onScreen, overlays;
    for (const auto& camera : cameras) {
        if (camera->targetTexture) {
            order.push_back(camera);
        } else if (camera->renderType == RenderType::Overlay) {
            // Ends up in the order only if no base camera draws to the screen, or if it is also in
            // the stack of one that does.
            overlays.push_back(camera);
        } else {
            onScreen.push_back(camera);
            // A stack may hold null or disabled entries. One that starts its own picture is left
            // out because the loop lists it in its own right.
            std::ranges::copy_if(camera->stack, std::back_inserter(onScreen), [](const Ref<Camera>& each) {
                return each && each->IsActiveAndEnabled() && !each->StartsPicture();
            });
        }
    }
    std::ranges::copy(onScreen.empty() ? overlays : onScreen, std::back_inserter(order));
    return order;
}

Vec2 Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : Host::ScreenSize();
}

Mat4 Camera::Projection() const {
    const Vec2 size = TargetSize();
    const float aspect = size.x / size.y;
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    // With an `orthographicSize` of 5 and a target of 200 by 100 pixels this is (10, 5).
    const Vec2 half = orthographicSize * Vec2(aspect, 1);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const {
    return Projection() * glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    const Vec4 clip = Projection() * Vec4(seen, 1);
    // In perspective w is 0 in the camera's own plane; such a point lands in the centre instead of
    // dividing by zero.
    const Vec2 fromCentre = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(fromCentre + 1.0f) / 2.0f * TargetSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Mat4 projection = Projection();
    const Vec2 fromCentre = Vec2(point) / TargetSize() * 2.0f - 1.0f;
    // Undoes the projection's scaling; in perspective what is seen widens with distance, hence z.
    // If an orthographic camera sees 10 units to each side, pixel 150 of 200 gives 0.5 / 0.1 = 5
    // units to the right.
    const Vec2 across = fromCentre / Vec2(projection[0][0], projection[1][1]) * (orthographic ? 1 : point.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, point.z);
}

}  // namespace Yoln::Engine
