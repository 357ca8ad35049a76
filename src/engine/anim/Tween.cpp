/*
 * Runs tweens and sequences, both of which are a TweenState. TweenSystem owns the states and
 * advances those that play on their own, while a sequence owns its steps and drives them from its
 * own time. Tween and Sequence are handles that hold a state weakly and do nothing once it is
 * dead. AdvanceTo is the heart of it: it waits out the delay, settles the start value, works out
 * the lap, applies the value and makes the callbacks. Because callbacks may kill or add tweens,
 * liveness is checked again after them.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <ranges>

#include "engine/Log.h"
#include "engine/anim/TweenState.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

// Frame times add up with rounding; without slack a tween could take one frame more than its duration.
constexpr float kSlack = 1e-4f;

class TweenSystem final : public System {
public:
    StatePtr Add(Ref<Object> target) {
        const StatePtr& tween = _tweens.emplace_back(std::make_shared<TweenState>());
        tween->target = target;
        return tween;
    }

    // Returns a list of its own, so that callbacks run by Kill may start tweens while the caller
    // loops. Steps are left out, so they are reached through their sequence only.
    std::vector<StatePtr> Running(const std::function<bool(const TweenState&)>& wanted) const {
        std::vector<StatePtr> found;
        std::ranges::copy_if(_tweens, std::back_inserter(found), [&](const StatePtr& tween) {
            return tween->IsLive() && !tween->inSequence && wanted(*tween);
        });
        return found;
    }

    void Tick(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Tweens that callbacks start wait for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // A reference to the state, not to the vector's element, so it survives the vector
            // growing in a callback.
            TweenState& tween = *_tweens[i];
            if (!tween.IsLive() || !tween.playing || tween.inSequence) continue;
            Guarded("tween", [&] { tween.AdvanceTo(tween.elapsed + Time::Delta()); });
        }
        // Erased after the loop, when no index is in use. A step lives on through the pointer in
        // its sequence.
        std::erase_if(_tweens, [](const StatePtr& tween) { return !tween->IsLive() || tween->inSequence; });
    }

private:
    std::vector<StatePtr> _tweens;
};

// Takes a copy, so a callback may replace the very function that is running.
void Call(std::function<void()> callback) {
    if (callback) callback();
}

template <class V>
Tween With(const Tween& handle, const StatePtr& state, V TweenState::*member, V value) {
    if (state) (*state).*member = std::move(value);
    return handle;
}

}  // namespace

// Puts off reading the start value until the tween begins. Clearing the flags makes each
// conversion happen once, even if the tween is restarted. Relative goes first, as the distance
// needs the final target: from 2 with a relative 3 the target is 5, and at a speed of 1.5 the
// duration becomes 3 / 1.5 = 2 seconds.
void TweenState::Settle() {
    if (!read) return;
    if (!from) from = read();
    if (std::exchange(relative, false)) to += *from;
    if (std::exchange(speedBased, false)) duration = duration > 0 ? glm::distance(*from, to) / duration : 0;
}

// Takes the time since the beginning, delay included, not a step. It may lie before the last one,
// as when a sequence runs backwards.
void TweenState::AdvanceTo(float seconds) {
    elapsed = seconds;
    if (!IsLive() || completed || seconds + kSlack < delay) return;
    if (!std::exchange(started, true)) {
        Settle();
        Call(onStart);
        if (!IsLive()) return;
    }

    const float time = std::max(seconds - delay, 0.0f);
    // Without a duration there are no laps to count, so such a tween ends at once, even one set to
    // loop forever.
    const bool ends = duration <= 0 || (loops != Tween::kForever && seconds + kSlack >= Length());
    // Laps count from 0: with a duration of 2 and 3 loops, time 5 is in lap 2, 1 second into it.
    // The end also belongs to lap 2 rather than to a lap 3.
    const int reached = ends ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
    if (reached != lap && loop == Loop::Restart && !steps.empty()) {
        // Brings the steps to the end of the old lap first, so that their last values and
        // callbacks are not skipped by a long frame.
        Apply(duration);
        for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
    }
    lap = reached;
    const float intoLap = ends ? duration : time - duration * static_cast<float>(lap);
    // With a duration of 2, time 2.5 is 0.5 into lap 1 and shows the value for 1.5. An even number
    // of loops thus ends on the start value.
    const bool backwards = loop == Loop::Yoyo && lap % 2 == 1;
    Apply(backwards ? duration - intoLap : intoLap);
    if (IsLive()) Call(onUpdate);
    if (!ends || !IsLive()) return;

    // Set before the callback, so that onComplete can restart a kept tween without being overruled
    // here.
    completed = true;
    playing = false;
    dead = !keep && !inSequence;
    Call(onComplete);
}

void TweenState::Apply(float secondsIntoLap) {
    // Needs the start value, which Settle has filled in by now. A zero duration goes straight to
    // the target.
    if (write) return write(glm::mix(*from, to, Eased(ease, duration > 0 ? secondsIntoLap / duration : 1)));
    // By index: a step's callback may add to the sequence or kill it.
    for (std::size_t i = 0; i < steps.size() && IsLive(); ++i) {
        // A copy, since the vector may move when a callback adds a step.
        const Step step = steps[i];
        const float local = secondsIntoLap - step.at;
        // When time has gone back before the step's end, it must count as unfinished, or AdvanceTo
        // would return without doing anything.
        if (local + kSlack < step.tween->Length()) step.tween->completed = false;
        if (local + kSlack >= 0) {
            step.tween->AdvanceTo(local);
        } else if (step.tween->started) {
            // The step lies ahead again. Steps that have not started are left alone, so they do
            // not write a value early.
            step.tween->Rewind();
        }
    }
}

void TweenState::Rewind() {
    // In reverse, so that where two steps move the same thing, the earlier one's start value is
    // written last and stays.
    for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
    if (write && from && IsLive() && (started || !inSequence)) write(*from);
    elapsed = 0;
    lap = 0;
    // The start value is kept, so a replay begins from the same place instead of reading it anew.
    started = completed = false;
}

void TweenState::Kill(Finish finish) {
    if (finish == Finish::Yes && loops != Tween::kForever) {
        // Length depends on the duration, which for a speed-based tween is known only after
        // settling. An endless tween has no end to go to and simply dies.
        Settle();
        AdvanceTo(Length());
    }
    dead = true;
}

Tween StartTween(Ref<Object> target, Tweened what, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to,
                 float seconds) {
    const StatePtr tween = Service<TweenSystem>().Add(target);
    tween->what = what;
    tween->read = std::move(read);
    tween->write = std::move(write);
    tween->to = to;
    tween->duration = seconds;
    return Tween(tween);
}

// A state can be dead but not yet erased, so a successful lock alone is not enough.
StatePtr Tween::Lock() const {
    const StatePtr state = _state.lock();
    return state && state->IsLive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    return With(*this, Lock(), &TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(*this, Lock(), &TweenState::delay, seconds);
}

Tween Tween::SetLoops(int count, Loop loop) const {
    With(*this, Lock(), &TweenState::loop, loop);
    return With(*this, Lock(), &TweenState::loops, count);
}

Tween Tween::SetRelative() const {
    return With(*this, Lock(), &TweenState::relative, true);
}

Tween Tween::SetSpeedBased() const {
    return With(*this, Lock(), &TweenState::speedBased, true);
}

Tween Tween::Keep() const {
    return With(*this, Lock(), &TweenState::keep, true);
}

Tween Tween::Spare() const {
    return With(*this, Lock(), &TweenState::spared, true);
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With(*this, Lock(), &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(*this, Lock(), &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(*this, Lock(), &TweenState::onComplete, std::move(callback));
}

Tween Tween::StartAt(Vec3 value) const {
    // Writes the value at once, even during a delay. Settle finds it set and does not read
    // another.
    if (const auto state = Lock(); state && state->write) state->write(state->from.emplace(value, 0));
    return *this;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = Lock();
    return state && state->playing;
}

void Tween::Play() const {
    // A completed tween stays stopped until it is rewound.
    if (const auto state = Lock()) state->playing = !state->completed;
}

void Tween::Pause() const {
    With(*this, Lock(), &TweenState::playing, false);
}

void Tween::Rewind() const {
    Pause();
    if (const auto state = Lock()) state->Rewind();
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Seek(float seconds) const {
    // Counted from the end of the delay: with a delay of 0.5, seeking to 1 advances to 1.5.
    if (const auto state = Lock()) state->AdvanceTo(state->delay + seconds);
}

void Tween::Kill(Finish finish) const {
    if (const auto state = Lock()) state->Kill(finish);
}

Sequence::Sequence(Ref<Object> owner) : Tween(Service<TweenSystem>().Add(owner)) {}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto sequence = Lock();
    const auto step = tween.Lock();
    if (!sequence || !step) return *this;
    // From here on the system skips the tween and drops it from its list.
    step->inSequence = true;
    // The sequence needs the step's real length now, so its start value is read on insertion
    // rather than when its turn comes.
    if (step->speedBased) step->Settle();
    sequence->steps.push_back({atSeconds, step});
    sequence->duration = std::max(sequence->duration, atSeconds + step->Length());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Moves the joining point to the present end. Appending 2 seconds, then 1, then joining 3
    // places them at 0, 2 and 2, and the sequence lasts 5.
    if (const auto sequence = Lock()) sequence->lastAppendedAt = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = Lock();
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = Lock()) {
        // A Join after an interval starts together with the interval, not after it.
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto sequence = Lock();
    // The callback is the completion of an empty sequence, so it runs when the outer one reaches
    // that point.
    return sequence ? Append(Sequence(sequence->target).OnComplete(std::move(callback))) : *this;
}

void Tweens::Kill(Ref<Object> target, Finish finish) {
    const auto ofTarget = [&](const TweenState& tween) { return tween.target == target; };
    for (const auto& tween : Service<TweenSystem>().Running(ofTarget)) tween->Kill(finish);
}

void Tweens::Kill(Ref<Object> target, Tweened what) {
    const auto matches = [&](const TweenState& tween) { return tween.target == target && tween.what == what; };
    // Tweens stopped by kind stay where they are, without their completion callback.
    for (const auto& tween : Service<TweenSystem>().Running(matches)) tween->Kill(Finish::No);
}

void Tweens::KillAll() {
    for (const auto& tween : Service<TweenSystem>().Running([](const TweenState& each) { return !each.spared; })) {
        tween->Kill(Finish::No);
    }
}

}  // namespace Yoln::Engine
