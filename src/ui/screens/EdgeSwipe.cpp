/*
 * Watches the first touch and turns a drag that starts close to the left or right edge into a
 * message for the screen's node. Update follows the touch through its phases, and SwipedEdge makes
 * the one decision that serves both the indicator during the drag and the message on release.
 * Until SetUp has been given a screen and at least one message, Update returns at once.
 */
#include "ui/screens/EdgeSwipe.h"

#include "engine/anim/Tween.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

/// The edge zone's share of the screen's width.
constexpr float _slideThreshold = 0.1f;
const Vec3 _slideCircleStartScale(0.5f, 1, 1);
const Vec2 kIndicatorSize(400, 600);
constexpr float kIndicatorOverhang = 80;
constexpr float kIndicatorAlpha = 0.4f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void EdgeSwipe::SetUp(Node& screen, std::string leftMessage, std::string rightMessage) {
    if (leftMessage.empty() && rightMessage.empty()) return;
    _screen = screen;
    _leftMessage = std::move(leftMessage);
    _rightMessage = std::move(rightMessage);
    // On a screen 1920 pixels wide this is 192 pixels, which is both the width of the zone and the
    // distance a swipe must exceed.
    _areaSizeX = _slideThreshold * static_cast<float>(Host::ScreenSize().x);
    _isTouching = false;
    if (!_slideCircle) {
        _slideCircle = Node::Create("[SlideCircle]", screen);
        auto& image = _slideCircle->Add<Image>();
        image.SetAlpha(kIndicatorAlpha);
        image.raycastTarget = false;
        UIUtils::SetUISprite(image, "circle");
    }
    HideIndicator();
}

void EdgeSwipe::Enable(bool enable) {
    _enableSlideEvent = enable;
    _startTouchPos = Vec2(0);
    // Forgets a touch in progress, so a swipe begun before the call cannot complete after it.
    _isTouching = false;
    if (_slideCircle) HideIndicator();
}

void EdgeSwipe::Update() {
    if (!_screen || !_enableSlideEvent || Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        // A swipe that began on a screen that has just gone was not meant for this one.
        if (Pointer::IsSwallowed(touch.id)) return;
        _startTouchPos = touch.position;
        _swipeDistanceX = 0;
        _isTouching = true;
    } else if (_isTouching && touch.phase == TouchPhase::Moved) {
        // The sign can be dropped: a start inside the zone leaves less than the zone's width
        // towards the edge, so only an inward drag gets far enough. Dragging back before release
        // cancels the swipe.
        _swipeDistanceX = std::abs(touch.position.x - _startTouchPos.x);
        if (const Edge edge = SwipedEdge(); edge != Edge::Neither) ShowIndicator(edge);
    } else if (_isTouching && touch.phase == TouchPhase::Ended) {
        _isTouching = false;
        HideIndicator();
        const Edge edge = SwipedEdge();
        if (edge == Edge::Neither) return;
        Pointer::AnswerGesture([&] { _screen->SendMessage(edge == Edge::Left ? _leftMessage : _rightMessage); });
    }
}

EdgeSwipe::Edge EdgeSwipe::SwipedEdge() const {
    if (_swipeDistanceX <= _areaSizeX) return Edge::Neither;
    if (_startTouchPos.x < _areaSizeX && !_leftMessage.empty()) return Edge::Left;
    // With a width of 1920, a start at 1800 lies beyond 1728 and counts as the right edge.
    const bool fromRight = _startTouchPos.x > static_cast<float>(Host::ScreenSize().x) - _areaSizeX;
    return fromRight && !_rightMessage.empty() ? Edge::Right : Edge::Neither;
}

void EdgeSwipe::ShowIndicator(Edge edge) {
    // Runs once for each swipe; later moves would otherwise restart the growth.
    if (std::exchange(_circleIsShowing, true)) return;
    const float height = _screen->Size().y;
    const float reach = std::max(height - kIndicatorSize.y, 0.0f) / 2;
    // Turns the touch height into an offset from the middle. A touch at 810 of 1080 on a node 1000
    // high gives 250, which is then clamped to 200 so that the 600 high indicator stays inside.
    const float y = (_startTouchPos.y / static_cast<float>(Host::ScreenSize().y) - 0.5f) * height;
    _slideCircle->SetAnchor({edge == Edge::Left ? 0 : 1, 0.5f});
    _slideCircle->SetSizeDelta(kIndicatorSize);
    _slideCircle->SetAnchoredPosition(
        {edge == Edge::Left ? -kIndicatorOverhang : kIndicatorOverhang, std::clamp(y, -reach, reach)});
    Tweens::Kill(_slideCircle);
    _slideCircle->SetLocalScale(_slideCircleStartScale);
    Tweens::ScaleAxis(*_slideCircle, 0, 1, kGrowSeconds);
}

void EdgeSwipe::HideIndicator() {
    // A growth still running would overwrite the zero scale.
    Tweens::Kill(_slideCircle);
    _slideCircle->SetLocalScale(0);
    _circleIsShowing = false;
}

}  // namespace Yoln
