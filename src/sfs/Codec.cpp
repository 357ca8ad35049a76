/*
 * Turns messages into frames, and a stream of received bytes back into messages. `Writer` appends
 * each `Value` as a type byte and its data, highest byte first, and `Reader` takes them off in the
 * same order; both recurse through arrays and objects. `EncodeFrame` wraps a message in an
 * envelope object, compresses it above a threshold and puts flags and a length in front.
 * `FrameReader` collects bytes in `Feed` and cuts whole frames off in `Next`. Lengths, counts and
 * depth are checked on the way, and a breach throws `Error`.
 */
#include "sfs/Codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

namespace Yoln::Sfs {
namespace {

constexpr std::uint8_t kLongTextType = 20;
constexpr std::uint8_t kAlwaysFlag = 0x80;
constexpr std::uint8_t kEncryptedFlag = 0x40;
constexpr std::uint8_t kCompressedFlag = 0x20;
constexpr std::uint8_t kLongLengthFlag = 0x08;
constexpr std::uint8_t kSystemController = 0;
constexpr std::uint8_t kExtensionController = 1;
constexpr std::size_t kMaxShortLength = std::numeric_limits<std::uint16_t>::max();

static_assert(std::endian::native == std::endian::little, "numbers are reversed on their way to and from the wire");

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// Byte arrays alone carry a four-byte count. Counts are written within the signed range and read as unsigned.
template <class Element>
using CountOf = std::conditional_t<std::same_as<Element, std::uint8_t>, std::int32_t, std::int16_t>;
template <class Element>
using ReadCountOf = std::make_unsigned_t<CountOf<Element>>;
// Ties both limits to 32767, the largest signed short, so changing one side alone stops the build.
static_assert(kMaxElements == std::numeric_limits<CountOf<int>>::max() && kMaxTextBytes == kMaxElements);

class Writer {
public:
    Bytes bytes;

    // A null has no data: its type byte is all that goes out.
    void Write(std::monostate) {}

    template <Number T>
    void Write(T number) {
        const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number);
        // Walks from the last byte in memory to the first: the short 258 lies there as 02 01 and
        // goes out as 01 02.
        for (std::size_t i = raw.size(); i-- > 0;) bytes.push_back(raw[i]);
    }

    // A text of its own that is too long goes as long text, but one in a text array cannot.
    void Write(const std::string& text) {
        WriteText<std::int16_t>(text, "a text in a text array is 32768 bytes or longer");
    }

    template <class T>
    void Write(const std::vector<T>& elements) {
        WriteCount<CountOf<T>>(elements.size(), "a packed array has too many elements");
        // Elements carry no type byte of their own, so three four-byte integers take 2 + 12 bytes
        // after the array's type.
        for (const T& element : elements) Write(element);
    }

    void Write(const Array& array) { WriteNested(array); }
    void Write(const Object& object) { WriteNested(object); }

    void Write(const Member& member) {
        if (member.key.size() > kMaxKeyBytes) throw Error("a key is longer than 255 bytes");
        // A key is plain text without a type byte: "ab" becomes 00 02 61 62.
        Write(member.key);
        Write(member.value);
    }

    void Write(const Value& value) {
        // Must come before the general case, which would write the ordinary text type and then
        // fail on the short count. A text of 32767 bytes still goes the ordinary way.
        if (const auto* text = value.If<std::string>(); text && text->size() > kMaxTextBytes) {
            Write(kLongTextType);
            return WriteText<std::int32_t>(*text, "a text is too long for the wire");
        }
        // The variant's index is the type on the wire, so reordering the alternatives of
        // `Value::Variant` changes the protocol.
        Write(static_cast<std::uint8_t>(value.Data().index()));
        std::visit([this](const auto& data) { Write(data); }, value.Data());
    }

private:
    template <class Count>
    void WriteText(const std::string& text, const char* tooLong) {
        WriteCount<Count>(text.size(), tooLong);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    template <class Count>
    void WriteCount(std::size_t count, const char* tooMany) {
        // Compared before the cast, which would turn 40000 into the short -25536.
        if (count > static_cast<std::size_t>(std::numeric_limits<Count>::max())) throw Error(tooMany);
        Write(static_cast<Count>(count));
    }

    void WriteNested(const auto& container) {
        // Counts open containers only: siblings do not add up, because the depth falls again when
        // each one is finished.
        if (++_depth > kMaxDepth) throw Error("values are nested too deeply");
        WriteCount<std::int16_t>(container.size(), "an array or object has too many elements");
        for (const auto& element : container) Write(element);
        --_depth;
    }

    int _depth = 0;
};

class Reader {
public:
    explicit Reader(ByteSpan bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    template <class T>
    T Read() {
        return Read(std::type_identity<T>{});
    }

private:
    ByteSpan Take(std::size_t count) {
        if (count > _rest.size()) throw Error("a value runs past the end of its frame");
        // Moves `_rest` past the bytes and returns a view of them, not a copy, so the payload must
        // outlive the reader.
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    std::monostate Read(std::type_identity<std::monostate>) { return {}; }
    bool Read(std::type_identity<bool>) { return Take(1)[0] != 0; }

    template <Number T>
    T Read(std::type_identity<T>) {
        std::array<std::uint8_t, sizeof(T)> raw;
        std::ranges::reverse_copy(Take(sizeof(T)), raw.begin());
        return std::bit_cast<T>(raw);
    }

    std::string ReadText(std::size_t length) { return {reinterpret_cast<const char*>(Take(length).data()), length}; }
    std::string Read(std::type_identity<std::string>) { return ReadText(Read<std::uint16_t>()); }

    template <class T>
    std::vector<T> Read(std::type_identity<std::vector<T>>) {
        const std::size_t count = Read<ReadCountOf<T>>();
        // Runs before `reserve`, so a count of 60000 with 100 bytes left sets no memory aside.
        // Numbers need their full size each; other elements take at least one byte.
        if (count * (Number<T> ? sizeof(T) : 1) > _rest.size()) throw Error("a count exceeds the rest of its frame");
        // Adds up over the whole frame, because many nested containers could each pass the check
        // above and together still hold too much. Plain numbers are left out, as they take no more
        // room in memory than on the wire.
        if (!Number<T> && (_values += count) > kMaxValues) throw Error("a frame holds too many values");
        std::vector<T> elements;
        elements.reserve(count);
        for (std::size_t i = 0; i < count; ++i) elements.push_back(Read<T>());
        return elements;
    }

    template <class Element>
    std::vector<Element> ReadNested() {
        // `Value`, `Array` and `Object` read one another recursively, so this limit also bounds
        // the stack that a frame can use.
        if (++_depth > kMaxDepth) throw Error("values are nested too deeply");
        auto elements = Read<std::vector<Element>>();
        --_depth;
        return elements;
    }

    Array Read(std::type_identity<Array>) { return Array(ReadNested<Value>()); }
    Object Read(std::type_identity<Object>) { return Object(ReadNested<Member>()); }
    Member Read(std::type_identity<Member>) { return {Read<std::string>(), Read<Value>()}; }

    template <std::size_t Type>
    Value ReadOfType() {
        return Read<std::variant_alternative_t<Type, Value::Variant>>();
    }

    Value Read(std::type_identity<Value>) {
        // Builds one reader per alternative of the variant, in its order, so the type byte serves
        // as the index and a new alternative gets its entry without a change here.
        static constexpr auto kReaders = []<std::size_t... Types>(std::index_sequence<Types...>) {
            return std::array{&Reader::ReadOfType<Types>...};
        }
        (std::make_index_sequence<std::variant_size_v<Value::Variant>>{});

        const auto type = Read<std::uint8_t>();
        if (type < kReaders.size()) return (this->*kReaders[type])();
        // `Take` compares the length with what is left before the string is made, so a huge length
        // throws without allocating.
        if (type == kLongTextType) return ReadText(Read<std::uint32_t>());
        throw Error("a value is of an unknown type");
    }

    ByteSpan _rest;
    int _depth = 0;
    std::size_t _values = 0;
};

Bytes Deflate(const Bytes& plain) {
    // `compressBound` gives the worst case, so the output fits. `compress2` then replaces `size`
    // with the length really used.
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, plain.data(), plain.size(), Z_BEST_SPEED) != Z_OK) {
        throw Error("a frame cannot be compressed");
    }
    packed.resize(size);
    return packed;
}

Bytes Inflate(ByteSpan packed) {
    constexpr std::size_t kFirstGuess = 4096;
    z_stream stream{.next_in = const_cast<Bytef*>(packed.data()), .avail_in = static_cast<uInt>(packed.size())};
    if (inflateInit(&stream) != Z_OK) throw Error("a frame cannot be inflated");
    // Frees the stream's state on every way out, including the throws below.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanup(&stream, inflateEnd);

    Bytes plain;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= kMaxPayloadBytes) {
        // Grows 4096, 8192, 16384 and so on, up to one byte above the limit. That extra byte is
        // how output beyond the limit shows, without inflating the rest of it.
        plain.resize(std::clamp(plain.size() * 2, kFirstGuess, kMaxPayloadBytes + 1));
        // Set again on each round, because `resize` may have moved the buffer.
        stream.next_out = plain.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(plain.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Comes before the status check, since an oversized stream can leave the loop with `Z_OK` and
    // would otherwise be reported as corrupt.
    if (stream.total_out > kMaxPayloadBytes) throw Error("a frame inflates beyond the limit");
    // A stream that is cut short ends here too: with no input left, `inflate` stops making
    // progress and returns an error status.
    if (status != Z_STREAM_END) throw Error("a compressed frame is corrupt");
    plain.resize(stream.total_out);
    return plain;
}

}  // namespace

Bytes Encode(const Object& object) {
    Writer writer;
    writer.Write(Value(object));
    // A member is not moved on return by itself, so without the move the bytes would be copied.
    return std::move(writer.bytes);
}

Object Decode(ByteSpan payload) {
    Reader reader(payload);
    const auto value = reader.Read<Value>();
    if (!reader.AtEnd()) throw Error("bytes follow the frame's object");
    return value.As<Object>();
}

Bytes EncodeFrame(const Message& message, std::size_t compressAbove) {
    const std::uint8_t controller = message.id == MessageId::Extension ? kExtensionController : kSystemController;
    // The integer types matter because they choose the type byte: `Next` reads `a` back as a
    // short.
    Bytes payload = Encode({{"c", controller}, {"a", static_cast<std::int16_t>(message.id)}, {"p", message.params}});
    // Applies to the size before compression, the same limit that `Inflate` keeps for received
    // frames.
    if (payload.size() > kMaxPayloadBytes) throw Error("a message is too large for a frame");

    std::uint8_t flags = kAlwaysFlag;
    if (payload.size() > compressAbove) {
        payload = Deflate(payload);
        flags |= kCompressedFlag;
    }
    Writer frame;
    // Decided after compression, so a payload of 70000 bytes that shrinks to 20000 gets the
    // two-byte length.
    if (payload.size() > kMaxShortLength) {
        // The explicit type is needed because `|` yields an `int`, which would go out as four
        // bytes.
        frame.Write<std::uint8_t>(flags | kLongLengthFlag);
        frame.Write(static_cast<std::uint32_t>(payload.size()));
    } else {
        frame.Write(flags);
        frame.Write(static_cast<std::uint16_t>(payload.size()));
    }
    frame.bytes.insert(frame.bytes.end(), payload.begin(), payload.end());
    return std::move(frame.bytes);
}

void FrameReader::Feed(ByteSpan bytes) {
    // Frames already taken are erased here and not in `Next`, so the rest of the buffer moves once
    // per feed, not once per frame.
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(std::exchange(_consumed, 0)));
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Message> FrameReader::Next() {
    const ByteSpan rest = ByteSpan(_buffer).subspan(_consumed);
    if (rest.empty()) return std::nullopt;
    const std::uint8_t flags = rest[0];
    // Needs only the first byte, so a stream that cannot be read fails before its length or
    // payload has arrived.
    if (!(flags & kAlwaysFlag) || (flags & kEncryptedFlag)) throw Error("a frame has unusable flags");

    const bool longLength = flags & kLongLengthFlag;
    const std::size_t headerSize = 1 + (longLength ? sizeof(std::uint32_t) : sizeof(std::uint16_t));
    if (rest.size() < headerSize) return std::nullopt;
    Reader header(rest.subspan(1));
    const std::size_t length = longLength ? header.Read<std::uint32_t>() : header.Read<std::uint16_t>();
    // Judged from the header alone; otherwise the reader would go on collecting bytes for a frame
    // that it must refuse anyway.
    if (length == 0 || length > kMaxPayloadBytes) throw Error("a frame is empty or too large");
    // `_consumed` is untouched so far, so the next call starts again at this frame's flags.
    if (rest.size() < headerSize + length) return std::nullopt;

    // Moves on before decoding, so a frame that throws is not read a second time. The bytes stay
    // in the buffer until the next `Feed`, which keeps `payload` valid.
    _consumed += headerSize + length;
    const ByteSpan payload = rest.subspan(headerSize, length);
    const Object envelope = flags & kCompressedFlag ? Decode(Inflate(payload)) : Decode(payload);
    return Message{static_cast<MessageId>(envelope.Get<std::int16_t>("a")), envelope.Get<Object>("p")};
}

}  // namespace Yoln::Sfs
