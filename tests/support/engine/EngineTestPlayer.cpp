/*
 * Plays the part of a player: paths are resolved to active nodes, a touchable point on the screen
 * is sought for each, and touches, text and keys are injected for the next frame to deliver. Tap,
 * Hold and Drag first go through Aim, which steps the engine until PointOn gives a steady point,
 * then through Press and Lift. Lift notes the time, and Aim reads it to space one touch from the
 * next. The static queries look at the scene as it stands and run no frame. Scrolling sets
 * positions directly instead of dragging.
 */
#include <fstream>

#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Rects.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {

using namespace Engine;

namespace {

constexpr double kPatienceSeconds = 5;
/// What has not come to rest by then never will: it bobs or pulses.
constexpr double kSettleSeconds = 1;
constexpr double kPauseBetweenTouches = 0.4;

using Nodes = std::vector<Ref<Node>>;

// Strips the suffix as often as it occurs, so "Card(Clone)(Clone)" gives "Card". The result is a
// view into the node's own name and must not outlive it.
std::string_view BareName(const Node& node) {
    constexpr std::string_view kSuffix = "(Clone)";
    std::string_view name = node.name;
    while (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return name;
}

// Takes one step of a path: from the nodes matched so far to the matching nodes below them. An
// index counts from zero over the matches of all scopes together, and one past the end gives no
// match.
Nodes Matches(const Nodes& scopes, std::string_view step) {
    const auto bracket = step.find('[');
    Nodes found;
    for (const auto& scope : scopes) {
        scope->Walk(Search::ActiveOnly, [&](Node& node) {
            const bool matches = &node != scope.Get() && BareName(node) == step.substr(0, bracket);
            // Scopes may lie within one another, and both then reach the same node. Counted twice,
            // it would shift the indices after it.
            if (matches && std::ranges::count(found, Ref<Node>(node)) == 0) found.emplace_back(node);
        });
    }
    if (bracket == step.npos) return found;
    // For "Card[2]" this parses "2]", and stoul stops at the bracket.
    const auto index = std::stoul(std::string(step.substr(bracket + 1)));
    return index < found.size() ? Nodes{found[index]} : Nodes{};
}

/// The part of the screen on which the node can be seen, if any.
std::optional<Rect> VisiblePart(const Node& node) {
    const Ref<Canvas> canvas = node.FindInParents<Canvas>();
    if (!node.IsActiveInHierarchy() || !canvas || !canvas->IsEnabled()) return std::nullopt;
    if (node.WorldScale().x == 0 || node.WorldScale().y == 0) return std::nullopt;
    // A node that only groups others may have no size.
    Rect part = canvas->ScreenRect(node);
    // The union with a square of one pixel about the centre keeps a node without size from
    // counting as empty: one at (100, 50) spans 99.5 to 100.5 across. The cut with the screen then
    // drops what lies outside.
    part = Intersection(Union(part, {part.Center() - 0.5f, part.Center() + 0.5f}), {Vec2(0), Host::ScreenSize()});
    for (Ref<Node> above = node.Child("."); above; above = above->Parent()) {
        const auto* group = above->TryGet<CanvasGroup>();
        // Only an alpha of exactly zero hides the node; a faint one still counts as seen.
        if (group && group->IsEnabled() && group->Alpha() == 0) return std::nullopt;
        const auto* mask = above->TryGet<RectMask>();
        // A mask above the node's own canvas does not clip it, hence the test against the canvas's
        // owner.
        if (mask && mask->IsEnabled() && above->IsWithin(canvas->Owner())) {
            part = Intersection(part, canvas->ScreenRect(*above));
        }
    }
    return IsEmpty(part) ? std::nullopt : std::optional(part);
}

Ref<Node> HandlerAbove(Ref<Node> node) {
    while (node && !node->TryGet<PointerHandler>()) node = node->Parent();
    return node;
}

// A hit counts when it is inside the target, when it encloses the target, or when both have the
// same nearest handler, as when an icon is hit and the target is the label of the same button.
bool Reaches(Ref<Node> hit, Node& target) {
    if (!hit) return false;
    return hit->IsWithin(target) || target.IsWithin(*hit) ||
           (HandlerAbove(hit) && HandlerAbove(hit) == HandlerAbove(target));
}

/// A point at which a touch reaches the node, or else why there is none.
std::variant<Vec2, std::string> PointOn(Ref<Node> node) {
    if (!node) return "there is no such active node";
    const auto part = VisiblePart(*node);
    if (!part) return "it is hidden or off screen";
    if (!Pointer::IsEnabled()) return "the pointer is switched off";
    // Best is a point that goes to the node's own handler, and not to that of a button within it.
    std::optional<Vec2> second;
    bool withdrawn = false;
    // Tries 25 points, the middle row first and its centre before all others. The outermost lie 4%
    // in from the edges: on a part from x = 100 to 300, at 108 and 292.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            const Vec2 point = glm::mix(part->min, part->max, Vec2(x, y));
            const Ref<Node> hit = Pointer::HitTest(point);
            if (!Reaches(hit, *node)) continue;
            // A player has not yet seen what a screen that has only just gone uncovered.
            if (Pointer::IsWithdrawn(point)) {
                withdrawn = true;
                continue;
            }
            if (!node->TryGet<PointerHandler>() || HandlerAbove(hit) == node) return point;
            // Kept in case no better point turns up: the touch arrives within reach of the node,
            // but another handler would take it.
            if (!second) second = point;
        }
    }
    if (second) return *second;
    if (withdrawn) return "what covered it has only just gone";
    const Ref<Node> cover = Pointer::HitTest(part->Center());
    return cover ? "it is covered by " + cover->Path() : "nothing there takes the pointer";
}

/// Moves the content so that the node is as near the middle of the view as it can come.
void Centre(ScrollView& scroll, const Node& node) {
    // Turns a distance in the view into a share of the scrollable length. With content 1000 high
    // in a view of 400, travel is 600, so a node 150 above the middle moves the position by 0.25,
    // say from 0.5 to 0.75. The lower bound of 1 on travel avoids dividing by zero when the
    // content just fits.
    const Vec2 offset = node.RectIn(scroll.Viewport()).Center() - scroll.Viewport().LocalRect().Center();
    const Vec2 travel = glm::max(scroll.content->Size() - scroll.Viewport().Size(), Vec2(1));
    const Vec2 position = glm::clamp(scroll.NormalizedPosition() + offset / travel, 0.0f, 1.0f);
    if (scroll.horizontal) scroll.SetHorizontalPosition(position.x);
    if (scroll.vertical) scroll.SetVerticalPosition(position.y);
}

}  // namespace

Nodes EngineTest::FindAll(std::string_view path) {
    Nodes found{Scenes::Root().Child(".")};
    for (const auto step : std::views::split(path, '/')) found = Matches(found, {step.begin(), step.end()});
    return found;
}

Ref<Node> EngineTest::Find(std::string_view path) {
    const Nodes found = FindAll(path);
    const auto shown = std::ranges::find_if(found, [](const Ref<Node>& node) { return IsShown(*node); });
    // With none shown, the first match is still returned, so that Aim can report it as hidden and
    // not as missing.
    return shown != found.end() ? *shown : found.empty() ? nullptr : found.front();
}

Ref<Node> EngineTest::Resolve(const Target& target) {
    // A path is looked up anew at each call, so an action follows a node that is replaced between
    // frames. A given node stays the same one.
    return target.node ? *target.node : Find(target.path);
}

bool EngineTest::IsShown(std::string_view path) {
    const Ref<Node> node = Find(path);
    return node && IsShown(*node);
}

bool EngineTest::IsShown(const Node& node) {
    return VisiblePart(node).has_value();
}

std::optional<Rect> EngineTest::ShownPart(const Node& node) {
    return VisiblePart(node);
}

std::string EngineTest::TextOf(std::string_view path) {
    const Ref<Node> node = Find(path);
    return node ? TextOf(*node) : fmt::format("(no active node {})", path);
}

std::string EngineTest::TextOf(const Node& node) {
    std::vector<std::string> texts;
    for (const auto& text : node.FindAllInChildren<Text>()) {
        if (text->IsEnabled() && !text->GetText().empty()) texts.push_back(text->VisibleText());
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

// Returns once two sightings lie less than 0.1 pixels apart, or at the first sighting after
// kSettleSeconds. Only a target without a touchable point for kPatienceSeconds throws. The first
// touch of a test need not pause, as _liftedAt starts at -1.
Vec2 EngineTest::Aim(const Target& target) {
    while (clock.seconds < _liftedAt + kPauseBetweenTouches) Step();
    const double startedAt = clock.seconds;
    for (std::optional<Vec2> before;; Step()) {
        const auto found = PointOn(Resolve(target));
        const double waited = clock.seconds - startedAt;
        if (const Vec2* point = std::get_if<Vec2>(&found)) {
            if (waited >= kSettleSeconds || (before && glm::distance(*before, *point) < 0.1f)) return *point;
            before = *point;
        } else if (waited >= kPatienceSeconds) {
            throw std::runtime_error(fmt::format("Cannot touch {}: {}", target.path, std::get<std::string>(found)));
        }
    }
}

void EngineTest::Press(Vec2 point) {
    Input::InjectTouch({0, TouchPhase::Began, point});
    Step();
}

void EngineTest::Lift(Vec2 point) {
    Input::InjectTouch({0, TouchPhase::Ended, point});
    Step();
    _liftedAt = clock.seconds;
}

void EngineTest::Tap(const Target& target) {
    TapAt(Aim(target));
}

void EngineTest::TapAt(Vec2 screenPoint, std::initializer_list<double> heldFrameSeconds) {
    Press(screenPoint);
    for (auto frame = heldFrameSeconds.begin(); frame != heldFrameSeconds.end(); ++frame) {
        // The frame that has run takes this long, which the next step's clock shows.
        clock.seconds += *frame - kFrameSeconds;
        // The last held frame gets no step here, because Lift runs the next one and so sees its
        // time on the clock.
        if (std::next(frame) != heldFrameSeconds.end()) Step();
    }
    Lift(screenPoint);
}

void EngineTest::Hold(const Target& target, double seconds, const std::function<void()>& beforeRelease) {
    const Vec2 point = Aim(target);
    Press(point);
    Wait(seconds);
    // Runs while the finger is still down, so a test can look at what shows only during the hold.
    if (beforeRelease) beforeRelease();
    Lift(point);
}

void EngineTest::Drag(const Target& target, Vec2 by, double seconds) {
    constexpr double kRestSeconds = 0.3;
    const Vec2 from = Aim(target);
    // The scale factor turns canvas units into pixels: 100 units at a factor of 1.5 are 150
    // pixels.
    const Vec2 to = from + by * Resolve(target)->FindInParents<Canvas>()->ScaleFactor();
    Press(from);
    // Half a second makes 15 moves. A time shorter than a frame still makes one, and the last move
    // lands exactly on `to`.
    const int frames = std::max(static_cast<int>(seconds / kFrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::InjectTouch({0, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(frame) / frames)});
        Step();
    }
    Wait(kRestSeconds);
    Lift(to);
}

void EngineTest::SwipeFromLeftEdge() {
    const Vec2 screen = Host::ScreenSize();
    const Vec2 edge = screen * Vec2(0.02f, 0.5f);
    while (Pointer::IsWithdrawn(edge)) Step();
    Press(edge);
    Input::InjectTouch({0, TouchPhase::Moved, screen * 0.5f});
    Step();
    Lift(screen * 0.5f);
}

void EngineTest::Type(const Target& field, const std::string& text, bool submit) {
    // The tap comes first to give the field the focus. Text and Enter go in separate frames, so
    // the text is in before it is submitted.
    Tap(field);
    Input::InjectText(text);
    Step();
    if (!submit) return;
    Input::InjectKey(Key::Enter);
    Step();
}

void EngineTest::PageUntilFound(const std::string& path) {
    Nodes scopes;
    // Drops names from the end until something matches: for "List/Row/Name" it tries "List/Row",
    // then "List". If nothing does, every list in the scene is paged.
    for (std::string part = path; scopes.empty() && part.find('/') != part.npos;) {
        part.erase(part.rfind('/'));
        scopes = FindAll(part);
    }
    const Node& scope = scopes.empty() ? Scenes::Root() : *scopes.front();
    for (const auto& list : scope.FindAllInChildren<RecyclingList>()) {
        // No frame runs between the jump and the next search, so this counts on JumpTo making the
        // row at once.
        for (int row = 0; list && row < list->Count() && !Find(path); ++row) list->JumpTo(row);
    }
}

void EngineTest::ScrollTo(const Target& target) {
    const auto found = [&] {
        if (!target.node && !Find(target.path)) PageUntilFound(target.path);
        return static_cast<bool>(Resolve(target));
    };
    if (!WaitUntil(found, kPatienceSeconds)) throw std::runtime_error("Cannot scroll to " + target.path);
    const Ref<Node> node = Resolve(target);
    Step();
    // Goes from the innermost view outwards, so a node in nested views is centred in each of them.
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        if (auto* scroll = above->TryGet<ScrollView>()) Centre(*scroll, *node);
    }
    Step();
}

Node& EngineTest::ScrollToRow(const Target& list, int index) {
    Ref<RecyclingList> rows;
    const auto hasRow = [&] {
        const Ref<Node> node = Resolve(list);
        rows = node ? node->FindInChildren<RecyclingList>() : nullptr;
        // The list may be filled only later, so the wait is for the row as well as for the list:
        // index 3 needs a count of at least 4.
        return rows && index < rows->Count();
    };
    if (!WaitUntil(hasRow, kPatienceSeconds))
        throw std::runtime_error(fmt::format("{} has no row {}", list.path, index));
    rows->JumpTo(index);
    Step();
    return rows->ShownItem(index)->Owner();
}

void EngineTest::Shot(std::string_view name) {
    const char* folder = std::getenv("YOLN_SHOTS");
    // Text is rasterised for a new scale on the second draw at it.
    Step(folder != nullptr);
    Step(true);
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / fmt::format("{}.png", name), std::ios::binary)
        << Renderer::Capture().EncodePng();
}

}  // namespace Yoln::Testing
