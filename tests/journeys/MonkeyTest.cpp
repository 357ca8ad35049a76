#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>

#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Pointer.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

/// Inputs a case sends unless $YOLN_MONKEY_INPUTS says otherwise.
constexpr int kInputsInCi = 700;
/// So many inputs, and then the client is launched again, which has to bring it back to the home page.
constexpr int kInputsBetweenLaunches = 300;
/// The longest pause between two inputs, in frames.
constexpr int kMostIdleFrames = 20;
constexpr std::size_t kInputsRemembered = 12;

const std::vector<std::string> kTexts{
    "a",
    "1234",
    "你好，世界",
    "🙂🐉",
    "  ",
    "<color=#ff0000>red</color>",
    "<b><i>",
    "</size>",
    "{0}{1}%s%d%n",
    "\t\r\n",
    std::string(300, 'x'),
    "é\u0301\u200d",
    "\xe4\xbd",
    "'; DROP TABLE users; --",
    "<sprite name=x>",
    "a\uFFFFb",
};

/// Random taps, drags, swipes, keys and text through the real pointer path, on whatever is on the screen.
class Monkey : public Journey, public ::testing::WithParamInterface<unsigned> {
protected:
    Monkey() : _random(Seed()) {}

    static int Inputs() {
        const char* count = std::getenv("YOLN_MONKEY_INPUTS");
        return count ? std::atoi(count) : kInputsInCi;
    }
    /// $YOLN_MONKEY_SEED moves every case to other seeds, for long runs in several processes.
    unsigned Seed() const {
        const char* base = std::getenv("YOLN_MONKEY_SEED");
        return GetParam() + (base ? static_cast<unsigned>(std::atoi(base)) * 1000 : 0);
    }

    /// Sends that many inputs, starting over from a fresh launch now and then. `again` is how each launch goes on.
    void Run(const std::function<void()>& again) {
        const int inputs = Inputs();
        for (int input = 0; input < inputs; ++input) {
            if (input > 0 && input % kInputsBetweenLaunches == 0) {
                fmt::print("seed {}: {} inputs on {}\n", Seed(), input, Scenes::CurrentName());
                std::fflush(stdout);
                try {
                    Relaunch();
                    again();
                } catch (const std::exception&) {
                    Shot(fmt::format("monkey-{}-stuck-after-{}", Seed(), input));
                    throw;
                }
            }
            Act();
            NoteViews();
            // A long run goes on after a fault, from a fresh launch, to find the rest.
            if (const auto faults = TakeFaults(); !faults.empty()) {
                ADD_FAILURE() << "after input " << input << " (" << fmt::format("{}", fmt::join(_recent, ", "))
                              << "): " << faults.front();
                Relaunch();
            }
        }
        fmt::print("seed {}: {} inputs reached {}\n", Seed(), inputs, fmt::join(_views, " "));
    }

    /// Launches the client again on the same device and logs in, which must lead home or back into the match.
    void Relaunch() {
        Input::InjectTouch({0, TouchPhase::Cancelled, Vec2(0)});
        Input::InjectTouch({1, TouchPhase::Cancelled, Vec2(0)});
        Restart();
        LogIn();
        TapThroughToHome();
        // A match that goes on is rejoined. One that has ended meanwhile leads to the home page, built again.
        if (!WaitUntil(InMatch, 3) && !IsShown("UIHomeBattleView/RejoinBanner")) return;
        Await([] { return InMatch() || !IsShown("UIHomeBattleView/RejoinBanner"); }, 60);
        if (!InMatch()) TapThroughToHome();
    }

    static bool InMatch() { return Scenes::CurrentName() == "BattleScene"; }

private:
    void Act() {
        const unsigned kind = _random() % 100;
        if (kind < 45) {
            Touch(PointOnSomething(), 0);
        } else if (kind < 55) {
            Touch(AnyPoint(), 0);
        } else if (kind < 70) {
            DragFrom(PointOnSomething());
        } else if (kind < 73) {
            Remember("swipe back");
            SwipeFromLeftEdge();
        } else if (kind < 78) {
            Touch(PointOnSomething(), Between(15, 60));
        } else if (kind < 88) {
            TypeSomewhere();
        } else if (kind < 93) {
            PressKey();
        } else {
            TwoFingers();
        }
        Steps(Between(0, kMostIdleFrames));
    }

    int Between(int least, int most) { return least + static_cast<int>(_random() % (most - least + 1)); }
    float Fraction() { return std::uniform_real_distribution<float>()(_random); }
    Vec2 AnyPoint() { return Vec2(Fraction(), Fraction()) * Vec2(Host::ScreenSize()); }

    /// A point on something that takes presses or drags, as the player sees them; anywhere if nothing does.
    Vec2 PointOnSomething() {
        std::vector<Rect> parts;
        Scenes::Root().Walk(Search::ActiveOnly, [&](Node& node) {
            if (!node.TryGet<PointerHandler>() && !node.TryGet<DragHandler>()) return;
            if (const auto part = ShownPart(node)) parts.push_back(*part);
        });
        if (parts.empty()) return AnyPoint();
        const Rect& part = parts[_random() % parts.size()];
        return glm::mix(part.min, part.max, Vec2(Fraction(), Fraction()));
    }

    void Remember(std::string input) {
        _recent.push_back(std::move(input));
        if (_recent.size() > kInputsRemembered) _recent.pop_front();
    }

    void Touch(Vec2 point, int heldFrames) {
        Remember(fmt::format("touch ({:.0f}, {:.0f}) for {}", point.x, point.y, heldFrames + 1));
        Input::InjectTouch({0, TouchPhase::Began, point});
        Steps(heldFrames + 1);
        Input::InjectTouch({0, TouchPhase::Ended, point});
        Step();
    }

    void DragFrom(Vec2 from) {
        const Vec2 to = from + (Vec2(Fraction(), Fraction()) - 0.5f) * Vec2(Host::ScreenSize()) * 1.5f;
        const int frames = Between(1, 15);
        const bool fling = _random() % 2 == 0;
        Remember(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {}{}", from.x, from.y, to.x, to.y, frames,
                             fling ? " flung" : ""));
        Input::InjectTouch({0, TouchPhase::Began, from});
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::InjectTouch({0, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(frame) / frames)});
            Step();
        }
        if (!fling) Steps(Between(1, 10));
        Input::InjectTouch({0, TouchPhase::Ended, to});
        Step();
    }

    /// Into the field that has the keyboard, or else into one that is shown, or else into nothing.
    void TypeSomewhere() {
        const auto fields = Scenes::Root().FindAllInChildren<InputField>();
        const bool focused = std::ranges::any_of(fields, &InputField::IsFocused);
        std::vector<Ref<InputField>> shown;
        std::ranges::copy_if(fields, std::back_inserter(shown),
                             [](const auto& field) { return IsShown(field->Owner()); });
        if (!focused && !shown.empty()) {
            const auto part = ShownPart(shown[_random() % shown.size()]->Owner());
            Touch(part->Center(), 0);
        }
        const std::string& text = kTexts[_random() % kTexts.size()];
        const bool submit = _random() % 3 == 0;
        Remember(fmt::format("type {:?}{}", text, submit ? " and Enter" : ""));
        if (_random() % 4 == 0) Input::InjectComposition(text.substr(0, text.size() / 2));
        Step();
        Input::InjectText(text);
        Step();
        if (!submit) return;
        Input::InjectKey(Key::Enter);
        Step();
    }

    void PressKey() {
        constexpr Key kKeys[] = {Key::Backspace, Key::Delete, Key::Left,   Key::Right, Key::Home,
                                 Key::End,       Key::Enter,  Key::Escape, Key::Paste};
        const Key key = kKeys[_random() % std::size(kKeys)];
        if (key == Key::Paste) Host::SetClipboard(kTexts[_random() % kTexts.size()]);
        Remember(fmt::format("key {}", static_cast<int>(key)));
        Input::InjectKey(key);
        Step();
    }

    /// A second finger comes and goes while the first is down.
    void TwoFingers() {
        const Vec2 first = PointOnSomething();
        const Vec2 second = PointOnSomething();
        Remember(
            fmt::format("two fingers ({:.0f}, {:.0f}) and ({:.0f}, {:.0f})", first.x, first.y, second.x, second.y));
        Input::InjectTouch({0, TouchPhase::Began, first});
        Step();
        Input::InjectTouch({1, TouchPhase::Began, second});
        Step();
        Input::InjectTouch({0, TouchPhase::Moved, second});
        Input::InjectTouch({1, TouchPhase::Moved, first});
        Steps(2);
        Input::InjectTouch({_random() % 2 == 0 ? 0 : 1, TouchPhase::Ended, second});
        Step();
        Input::InjectTouch({0, TouchPhase::Ended, second});
        Input::InjectTouch({1, TouchPhase::Ended, first});
        Step();
    }

    /// The names of the views on the canvases now.
    void NoteViews() {
        Scenes::Root().Walk(Search::ActiveOnly, [&](Node& node) {
            const Ref<Node> parent = node.Parent();
            if (node.name.starts_with("UI") && parent && parent->TryGet<Canvas>()) _views.insert(node.name);
        });
    }

    std::mt19937 _random;
    std::set<std::string> _views;
    std::deque<std::string> _recent;
};

TEST_P(Monkey, PlaysWithTheHomeScreens) {
    GoHome();
    Run([] {});
}

TEST_P(Monkey, PlaysInsideAMatch) {
    SignUp();
    // Else the battle button comes to offer more, once they are spent.
    servers.ChangeAccount(userId, [](Servers::Account& account) { account.chest.tickets = 10'000; });
    GoHome();
    EnterMatch();
    Run([this] {
        if (!InMatch()) EnterMatch();
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace Yoln::Testing
