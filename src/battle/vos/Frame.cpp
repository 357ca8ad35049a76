/*
 * Turns the network form of a turn's fights into frames, with one reader for lists that drops an
 * element it cannot parse and keeps the rest. That reader works at both levels: on the list of
 * frames, and within each frame on its list of actions.
 */
#include "battle/vos/Frame.h"

#include "net/records/Wire.h"

namespace Yoln {
namespace {

/// A list that keeps its sound elements when others are malformed.
template <class T>
struct SoundElements {
    static std::vector<T> Read(const Sfs::Value& value) {
        const auto& array = value.As<Sfs::Array>();
        std::vector<T> elements;
        // Room for the case that nothing is dropped; the result may be shorter, so positions in it
        // need not match those in the array.
        elements.reserve(array.size());
        for (const Sfs::Value& element : array) {
            if (auto record = Wire::TryRead<T>(element)) elements.push_back(std::move(*record));
        }
        return elements;
    }
};

}  // namespace

Frame& Frame::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<Frame> kTable{
        Wire::Always<&Frame::Num>("0"),
        Wire::Optional<&Frame::Actions, SoundElements<ActionPtr>>("1"),
    };
    return kTable.Read(*this, obj);
}

std::vector<Frame> TurnFrames::Parse(const Sfs::Object& roomVariables) {
    // The empty fallback sends an absent variable down the same path as an empty list.
    return SoundElements<Frame>::Read(Wire::TryRead<Sfs::Array>(roomVariables, "frames").value_or(Sfs::Array()));
}

}  // namespace Yoln
