/*
 * Checks how singletons come and go with their nodes, and how two event systems deliver. Dispatch
 * queues an event until the end of the frame, so tests step before they look; UIEventMgr calls its
 * listeners inside DispatchEvent, so no step is needed.
 */
#include "core/events/UIEventMgr.h"
#include "support/engine/EngineTest.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Event<int> kCounted{"Counted"};
constexpr Event<> kRung{"Rung"};

struct Counter final : MonoSingleton<Counter> {};

using Managers = EngineTest;

TEST_F(Managers, AreMadeOnceAndASecondDestroysItself) {
    EXPECT_FALSE(Counter::HaveInstance());
    const Ref<Counter> first = Counter::Instance();
    EXPECT_EQ(first->Owner().name, "[Counter]");
    // Added by hand while an instance exists, this one must remove itself, node included, by the
    // next step.
    const Ref<Node> second = Node::Create("Second").Add<Counter>().Owner();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Counter::Instance(), first.Get());
}

TEST_F(Managers, GoWithTheirNodeAndComeBackFresh) {
    // A component already in the scene is taken as the instance instead of a new node being made.
    const Ref<Node> adopted = Node::Create("FromAScene").Add<Counter>().Owner();
    EXPECT_EQ(&Counter::Instance().Owner(), adopted.Get());
    Destroy(Counter::Instance());
    Step();
    EXPECT_FALSE(adopted);

    Counter::Instance();
    SingletonHub::DestroyAll();
    Step();
    EXPECT_FALSE(Counter::HaveInstance());
    // Unlistening during shutdown must not bring the event manager back to life.
    UnlistenAll(nullptr);
    EXPECT_FALSE(EventMgr::HaveInstance());
}

class EventBus : public EngineTest {
protected:
    Ref<Node> Listener(std::string name) {
        Node& node = Node::Create(name);
        // The name is captured by value because the callback outlives this call.
        Listen(kCounted, node, [this, name](int value) { heard.push_back(name + std::to_string(value)); });
        return node;
    }

    std::vector<std::string> heard;
};

// Event 1 still reaches b, which unlistened after the dispatch, and event 2 reaches c, which came
// between the two. The second callback of a is not heard: an owner has one registration for an
// event.
TEST_F(EventBus, DeliversAtTheEndOfTheFrameToThoseRegisteredAtTheDispatch) {
    const Ref<Node> a = Listener("a");
    const Ref<Node> b = Listener("b");
    Listen(kCounted, a, [this] { heard.push_back("second callback"); });
    Dispatch(kCounted, 1);
    Unlisten(kCounted, b);
    Listener("c");
    Dispatch(kCounted, 2);
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "a2", "c2"));
}

TEST_F(EventBus, NeverCallsADestroyedOwnerOrOneFromBeforeAClean) {
    const Ref<Node> a = Listener("a");
    Dispatch(kCounted, 1);
    // The owner dies between dispatch and delivery; b registers too late for event 1 and is wiped
    // by Clean before event 2.
    DestroyImmediate(a);
    Listener("b");
    EventMgr::Instance().Clean();
    Dispatch(kCounted, 2);
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(EventBus, AListenerMayDispatchAndFailWithoutHarmingTheNext) {
    Listen(kRung, Node::Create("failing"), [] { throw std::runtime_error("broken"); });
    Listen(kRung, Node::Create("relay"), [] { Dispatch(kCounted, 7); });
    Listener("a");
    Dispatch(kRung);
    // The relay dispatches during delivery, so a second step leaves time for that event.
    Steps(2);
    EXPECT_THAT(heard, ElementsAre("a7"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(EventBus, TriggersRunInsideTheCallOnceAndNewestFirst) {
    auto& bus = Node::Create("Bus").Add<UIEventMgr>();
    const auto note = [this](std::string name) { return [this, name](CustomEvent&) { heard.push_back(name); }; };
    bus.AddEventTrigger("x", Node::Create("old"), note("old"));
    bus.AddEventTrigger("x", Node::Create("new"), note("new"));
    bus.AddEventListener("x", bus, note("listener"));
    bus.DispatchEvent(CustomEvent("x"));
    bus.DispatchEvent(CustomEvent("x"));
    // Triggers are used up by the first dispatch, so the second reaches the listener alone.
    EXPECT_THAT(heard, ElementsAre("listener", "new", "old", "listener"));
}

}  // namespace
}  // namespace Yoln::Testing
