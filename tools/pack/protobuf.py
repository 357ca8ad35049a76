"""Just enough Protocol Buffers for the messages that hold only texts and other messages."""

_LENGTH_DELIMITED = 2


def _varint(number):
    encoded = bytearray()
    while number > 0x7F:
        encoded.append(number & 0x7F | 0x80)
        number >>= 7
    encoded.append(number)
    return bytes(encoded)


def repeated(number, values):
    """Field `number` once for each value, a text or an encoded message."""
    payloads = (value.encode() if isinstance(value, str) else value for value in values)
    return b"".join(_varint(number << 3 | _LENGTH_DELIMITED) + _varint(len(data)) + data for data in payloads)
