/*
 * Reads keyframe tracks and clip settings from template fields, samples the tracks and finds the
 * events that a stretch of playback passes. Reading sorts the keys and refuses a track without
 * any, and both `Sample` and `Length` rely on that. Tracks are sampled in seconds, while events
 * are placed and searched in normalized time, where 1 is one full length of the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/ui/Sprite.h"

namespace Yoln::Engine {
namespace {

using Property = Track::Property;

/// For a clip without keys or frames.
constexpr float kDefaultLength = 1;
/// However fast a clip loops, one frame sends no more than this many rounds of its events.
constexpr int kMostRounds = 4;

// In the order of `Track::Curve`, because the index of the chosen name is cast to that enum.
constexpr std::array<std::string_view, 3> kCurveNames{"Linear", "Step", "Smooth"};
// "rotation" maps to `Euler`, so tracks read from templates blend plain degrees and can turn
// further than half a circle; no name here yields `Rotation`.
constexpr std::pair<std::string_view, Property> kPropertyNames[] = {
    {"position", Property::Position}, {"rotation", Property::Euler}, {"scale", Property::Scale},
    {"size", Property::Size},         {"alpha", Property::Alpha},    {"color", Property::Tint},
    {"active", Property::Active}};

template <class V>
V As(const FieldValue& value) {
    V result{};
    ReadField(value, result);
    return result;
}

// Packs a value of any property into a `Vec4`, so that all tracks can share one kind of storage
// and blending.
Vec4 ReadKey(Property property, const FieldValue& value) {
    switch (property) {
        case Property::Active: return Vec4(value.AsBool() ? 1 : 0);
        case Property::Alpha: return Vec4(As<float>(value));
        case Property::Tint: return As<Color>(value).ToVec4();
        case Property::Size: return {As<Vec2>(value), 0, 0};
        default: break;
    }
    // A single number for a rotation is a turn about z, the usual one for flat interface nodes.
    if (!value.IsList() && property == Property::Euler) return {0, 0, As<float>(value), 0};
    // Two numbers leave z neutral: 1 for a scale, which would otherwise flatten the node, and 0
    // for the rest.
    if (value.IsList() && value.AsList().size() == 2) return {As<Vec2>(value), property == Property::Scale ? 1 : 0, 0};
    return {As<Vec3>(value), 0};
}

float ReadTime(const std::string& text) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // `end` may be read even when the whole text was used, since a `std::string` ends in a null
    // character. Text left after the number, as in "1s", is refused.
    if (error != std::errc() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
        throw std::runtime_error("expected a time in seconds, found " + text);
    }
    return seconds;
}

Track ReadTrack(const std::string& target, const std::string& propertyName, const FieldValue& keys) {
    const auto named = std::ranges::find_if(kPropertyNames, [&](auto entry) { return entry.first == propertyName; });
    if (named == std::end(kPropertyNames)) throw std::runtime_error("cannot animate " + propertyName);

    Track track{target, named->second};
    // The map sorts the keys by time and keeps one value for each, so "1" and "1.0" are the same
    // key and the later one read wins. Times therefore rise strictly, and `Sample` never divides
    // by zero.
    std::map<float, Vec4> byTime;
    for (const auto& [key, value] : keys.AsMap()) {
        if (key == "curve") {
            track.curve = static_cast<Track::Curve>(value.AsChoice(kCurveNames));
        } else {
            byTime[ReadTime(key)] = ReadKey(track.property, value);
        }
    }
    if (byTime.empty()) keys.Refuse("at least one key");
    // Active is on or off with nothing between, so this overrides whatever curve was given.
    if (track.property == Property::Active) track.curve = Track::Curve::Step;
    for (const auto& [time, value] : byTime) {
        track.times.push_back(time);
        track.values.push_back(value);
    }
    return track;
}

}  // namespace

Vec4 Track::Mix(Property property, Vec4 from, Vec4 to, float weight) {
    // There is no halfway state, so the new value applies from the start of a blend, whatever the
    // weight.
    if (property == Property::Active) return to;
    if (property != Property::Rotation) return glm::mix(from, to, weight);
    // A quaternion and its negation are one rotation; the nearer of the two is the short way round.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, weight));
}

// Finds the first key later than `seconds` and blends from the one before it. With keys at 0, 1
// and 3, a time of 1.5 gives `next` 2 and a weight of 0.25, which the Smooth curve turns into
// about 0.156.
Vec4 Track::Sample(float seconds) const {
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    if (next == 0) return values.front();
    if (next == times.size() || curve == Curve::Step) return values[next - 1];
    const float weight = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    return Mix(property, values[next - 1], values[next],
               curve == Curve::Smooth ? glm::smoothstep(0.0f, 1.0f, weight) : weight);
}

void ReadField(const FieldValue& value, Tracks& field) {
    std::vector<Track> tracks;
    for (const auto& [target, properties] : value.AsMap()) {
        for (const auto& [property, keys] : properties.AsMap()) tracks.push_back(ReadTrack(target, property, keys));
    }
    // Assigned only once every track has been read, so a failure leaves the field as it was.
    field = std::make_shared<const std::vector<Track>>(std::move(tracks));
}

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Add("at", &ClipEvent::at).Add("name", &ClipEvent::name).Add("argument", &ClipEvent::argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length)
        .Add("loop", &AnimationClip::loop)
        .Add("keys", &AnimationClip::tracks)
        .Add("frames", &AnimationClip::frames)
        .Add("fps", &AnimationClip::fps)
        .Add("events", &AnimationClip::events);
}

// A given length wins; otherwise the longer of frames and tracks counts, so 6 frames at 12 fps and
// a last key at 0.8 give 0.8. The result is never zero because callers divide by it.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = fps > 0 ? static_cast<float>(frames.size()) / fps : 0;
    if (tracks) {
        for (const Track& track : *tracks) last = std::max(last, track.times.back());
    }
    return last > 0 ? last : kDefaultLength;
}

std::vector<ClipEvent> AnimationClip::EventsBetween(float from, float to) const {
    // Ordered by time, so events from different rounds come out in the order of playback; those at
    // the same time keep their order in the clip.
    std::multimap<float, const ClipEvent*> passed;
    // Looping time keeps growing, and its whole part is the round: going from 0.9 to 1.2 passes an
    // event at 0.1 in the second round, at 1.1.
    const float firstRound = loop ? std::floor(from) : 0;
    for (int round = 0; round < (loop ? kMostRounds : 1); ++round) {
        for (const ClipEvent& event : events) {
            const float time = firstRound + static_cast<float>(round) + event.at;
            // An event at the end of a clip that does not loop fires on the step that reaches 1,
            // and only then, because the next step no longer starts below 1.
            const bool endsClip = !loop && event.at >= 1;
            if (endsClip ? from < 1 && to >= 1 : from <= time && time < to) passed.emplace(time, &event);
        }
    }
    std::vector<ClipEvent> result;
    for (const auto& [time, event] : passed) result.push_back(*event);
    return result;
}

}  // namespace Yoln::Engine
