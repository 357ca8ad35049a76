/*
 * Checks the wire format in both directions against two fixed samples, then framing, size limits
 * and refusals, and finally how Object and Array behave as containers. Heartbeat and EveryType
 * build the same values as the samples, so that encoding can be compared byte for byte and
 * decoding value for value. Frames are read through a FrameReader, which keeps what it is fed
 * until a whole frame is there. The limits are tested in pairs, with the largest size that passes
 * and the next one that throws.
 */
#include <gmock/gmock.h>

#include <functional>

#include "sfs/Codec.h"

namespace Yoln::Sfs {
namespace {

// Reads two digits for each byte, so the text needs an even length: "8000" gives 0x80 and 0x00.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Both samples were made by an independent codec.
const Bytes kHeartbeatFrame =
    Hex("80004e120003000163020100016103000d00017012000300016308000d436d645f48656172746265617400017204ffffffff00017012"
        "000200036d736708000470696e6700027473050000018bcfe56800");
const Bytes kEveryType =
    Hex("12001300016e00000162010100017902c800017303fffe00016904fffeee9000016c05ffffff0000000000000166063fc00000000164"
        "074278bcfe56800000000175080009e4b889e8bf9ee8839c000262610900020100000279610a00000003010203000273610b00020001"
        "ffff000269610c000400000002000000050000000a0000001400026c610d00010000000200000000000266610e00013e800000000264"
        "610f0001bfe0000000000000000275611000020002683100000003617272110003040000000112000100013008000178110000000"
        "36f626a120000");

Message Heartbeat() {
    const Object params{{"msg", "ping"}, {"ts", std::int64_t{1700000000000}}};
    return {MessageId::Extension, {{"c", "Cmd_Heartbeat"}, {"r", kNoRoom}, {"p", params}}};
}

Object EveryType() {
    return {{"n", Value()},
            {"b", true},
            {"y", std::uint8_t{200}},
            {"s", std::int16_t{-2}},
            {"i", -70000},
            {"l", -(std::int64_t{1} << 40)},
            {"f", 1.5f},
            {"d", 1.7e12},
            {"u", "三连胜"},
            {"ba", std::vector{true, false}},
            {"ya", Bytes{1, 2, 3}},
            {"sa", std::vector<std::int16_t>{1, -1}},
            {"ia", std::vector{2, 5, 10, 20}},
            {"la", std::vector{std::int64_t{1} << 33}},
            {"fa", std::vector{0.25f}},
            {"da", std::vector{-0.5}},
            {"ua", std::vector<std::string>{"h1", ""}},
            {"arr", Array{1, Object{{"0", "x"}}, Array()}},
            {"obj", Object()}};
}

// Answers nothing for a frame that is not complete, and lets the reader's error through for one
// that it refuses.
std::optional<Message> ReadOne(const Bytes& frame) {
    FrameReader reader;
    reader.Feed(frame);
    return reader.Next();
}

TEST(Codec, ReadsAndWritesBothSamplesByteForByte) {
    EXPECT_EQ(EncodeFrame(Heartbeat()), kHeartbeatFrame);
    EXPECT_EQ(ReadOne(kHeartbeatFrame).value().params, Heartbeat().params);
    EXPECT_EQ(Encode(EveryType()), kEveryType);
    EXPECT_EQ(Decode(kEveryType), EveryType());
}

TEST(Codec, FramesArriveSplitAndJoinedAtAnyByte) {
    Bytes stream = kHeartbeatFrame;
    std::ranges::copy(EncodeFrame(Heartbeat(), 0), std::back_inserter(stream));
    // Cuts the two joined frames at each position, both ends included, so that one piece may be
    // empty. Each cut gets a fresh reader, and both messages must come out of it.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        int messages = 0;
        for (const ByteSpan piece : {ByteSpan(stream).first(cut), ByteSpan(stream).subspan(cut)}) {
            // Drained after each piece, because one piece may complete no frame, one, or both.
            reader.Feed(piece);
            while (const auto message = reader.Next()) messages += message->params == Heartbeat().params;
        }
        EXPECT_EQ(messages, 2) << "cut at " << cut;
    }
}

TEST(Codec, LargeMessagesTakeTheLongLengthOrAreCompressed) {
    const Message message{MessageId::Chat, {{"m", std::string(70000, 'x')}}};
    const Bytes plain = EncodeFrame(message);
    const Bytes packed = EncodeFrame(message, 1024);
    // The text alone is longer than 65535, the most that two bytes can count, so the plain frame
    // does not start with 0x80 as the short sample does. The packed one starts differently again.
    EXPECT_EQ(plain[0], 0x88);
    EXPECT_EQ(packed[0], 0xa0);
    EXPECT_EQ(ReadOne(plain).value().params, message.params);
    EXPECT_EQ(ReadOne(packed).value().params, message.params);
}

TEST(Codec, WritesNoLengthThatSignedReadersWouldMisread) {
    // Byte 0 is the object's type, 1 and 2 the count, 3 and 4 the key's length and 5 the letter v,
    // which leaves 6 for the type of the value.
    const auto typeOf = [](const Bytes& payload) { return payload.at(6); };  // after the count and the key "v"
    const std::string longest(kMaxTextBytes, 'x');
    const Object longText{{"v", longest + 'x'}};
    // A single byte more than kMaxTextBytes moves a text from type 8 to type 20.
    EXPECT_EQ(typeOf(Encode({{"v", longest}})), 8);
    EXPECT_EQ(typeOf(Encode(longText)), 20);
    EXPECT_EQ(Decode(Encode(longText)), longText);
    EXPECT_NO_THROW(Encode({{"v", Bytes(kMaxElements + 1)}})) << "a byte array counts in four bytes";

    const auto many = [](std::size_t count, auto element) { return std::vector(count, element); };
    // Each entry makes a value exactly at its limit for extra 0 and one past it for extra 1. The
    // first must survive a round trip, and the second must be refused while encoding.
    const std::map<std::string, std::function<Value(std::size_t extra)>> containers{
        {"text array", [&](std::size_t extra) { return many(kMaxElements + extra, std::string()); }},
        {"text in a text array", [&](std::size_t extra) { return many(1, longest + std::string(extra, 'x')); }},
        {"bool array", [&](std::size_t extra) { return many(kMaxElements + extra, true); }},
        {"int array", [&](std::size_t extra) { return many(kMaxElements + extra, 0); }},
        {"array", [&](std::size_t extra) { return Array(many(kMaxElements + extra, Value())); }},
        {"object", [&](std::size_t extra) { return Object(many(kMaxElements + extra, Member())); }},
        {"key", [](std::size_t extra) { return Object().Put(std::string(kMaxKeyBytes + extra, 'k'), 1); }},
    };
    for (const auto& [what, make] : containers) {
        EXPECT_EQ(*Decode(Encode({{"v", make(0)}})).FindValue("v"), make(0)) << what;
        EXPECT_THROW(Encode({{"v", make(1)}}), Error) << what;
    }
}

TEST(Codec, RefusesMalformedFrames) {
    // ReadOne gives nothing for a frame that is merely incomplete, so a stated length over the
    // limit has to be refused from the header alone, without waiting for the rest.
    const std::map<std::string, std::string> frames{
        {"no leading bit", "000003120000"},
        {"encrypted", "c00003120000"},
        {"empty", "800000"},
        {"over the limit, before it has arrived", "8801000001"},
        {"not a zlib stream", "a00003120000"},
        {"not an object", "8000020101"},
        {"no envelope", "800003120000"},
        {"serialised class", "80000712000100016113"},
        {"count beyond the frame", "80000b1200010001610affffffff"},
        {"long text beyond the frame", "80000b120001000161147fffffff"},
    };
    for (const auto& [fault, frame] : frames) EXPECT_THROW(ReadOne(Hex(frame)), Error) << fault;
    // Each shorter beginning of the sample, from no bytes to all but the last, must throw and not
    // yield a partial object.
    for (std::size_t size = 0; size < kEveryType.size(); ++size) {
        EXPECT_THROW(Decode(ByteSpan(kEveryType).first(size)), Error) << size;
    }
}

TEST(Codec, BoundsNestingAndTheNumberOfValues) {
    const auto nested = [](int depth) {
        std::string text;
        // Each prefix opens an object whose one member holds the next. For depth 3 there are two
        // prefixes and then the empty object, which makes three levels.
        for (int level = 1; level < depth; ++level) text += "120001000161";
        return Hex(text + "120000");
    };
    EXPECT_NO_THROW(Decode(nested(kMaxDepth)));
    EXPECT_THROW(Decode(nested(kMaxDepth + 1)), Error);

    const Array nulls{std::vector<Value>(kMaxElements)};
    // Each array keeps within its own limit, but together they hold too many values. With limits
    // of 10 values and 4 elements it would be 10 / 4 + 1 = 3 arrays of 4, or 12 nulls.
    const Bytes tooMany = Encode({{"a", Array(std::vector<Value>(kMaxValues / kMaxElements + 1, nulls))}});
    EXPECT_THROW(Decode(tooMany), Error);
}

TEST(Containers, AreSharedOrderedAndStrictAboutTypes) {
    const Object original{{"b", 1}, {"a", Value()}};
    // The copy shares its contents with the original, so what is put through it shows there as
    // well. Putting "b" again replaces its value and keeps its place.
    Object(original).Put("b", 2).Put("c", "say \"hi\"\n").Put("d", Array{0.1f, true});
    EXPECT_EQ(original.ToJson(), R"({"b":2,"a":null,"c":"say \"hi\"\u000a","d":[0.1,true]})");

    // Numbers are not converted: an int read as a wider integer or as a float throws, even when a
    // fallback is given.
    EXPECT_THROW(original.Get<std::int64_t>("b"), Error);
    EXPECT_THROW(original.GetOr("b", 0.f), Error);
    EXPECT_THROW(original.Get<int>("z"), Error);
    EXPECT_THROW(original.Get<Array>("d").At(2), Error);
    // A null member counts as missing here and gives the fallback.
    EXPECT_EQ(original.GetOr("a", 7), 7);
    EXPECT_EQ(original.Find<int>("z"), nullptr);
}

}  // namespace
}  // namespace Yoln::Sfs
