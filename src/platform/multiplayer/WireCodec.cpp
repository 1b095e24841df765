/*
 * Turns a Message into one frame of bytes and back. EncodeMessage writes the version byte and the
 * kind byte, then WriteBody sends the kind's fields through a Writer; DecodeMessage follows the
 * same order with a Reader and ReadBody. The two bodies and the two classes must agree field by
 * field, because the frame holds no field names or offsets. A broken limit or malformed input
 * throws WireError from whatever depth it is found at, so no partial result leaves the codec. The
 * property helpers rely on the sorted-by-name order that both directions insist on.
 */
#include "platform/multiplayer/WireCodec.h"

#include <algorithm>

namespace platform::multiplayer {

namespace {

using Limits = WireLimits;

// Thrown inside the codec only; both entry points turn it into a refusal.
struct WireError {
    std::string reason;
};

[[noreturn]] void Fail(std::string a_reason) {
    throw WireError{std::move(a_reason)};
}

// Looks for the first neighbouring pair that does not strictly ascend, so equal names fail as well
// as swapped ones. Lists of no or one property have no pair and pass.
bool NamesAscending(const Properties& a_properties) {
    return std::adjacent_find(a_properties.begin(), a_properties.end(),
                              [](const Property& a, const Property& b) {
                                  return !(a.name < b.name);
                              }) == a_properties.end();
}

class Writer {
public:
    void U8(std::uint8_t a_value) { Push(&a_value, 1); }
    // Writes the low byte first whatever the host's byte order: 0x01020304 goes out as 04 03 02
    // 01. Reader::U32() puts it together the same way.
    void U32(std::uint32_t a_value) {
        std::uint8_t bytes[4];
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<std::uint8_t>(a_value >> (8 * i));
        }
        Push(bytes, 4);
    }
    void I32(std::int32_t a_value) { U32(static_cast<std::uint32_t>(a_value)); }
    void Count(std::size_t a_count, std::size_t a_max, const char* a_what) {
        if (a_count > a_max) {
            Fail(std::string("too many ") + a_what);
        }
        U32(static_cast<std::uint32_t>(a_count));
    }
    void Text(const std::string& a_text, std::size_t a_max = Limits::kMaxTextBytes) {
        Count(a_text.size(), a_max, "text bytes");
        Push(reinterpret_cast<const std::uint8_t*>(a_text.data()), a_text.size());
    }

    // Writes the key, then each namespace outwards, with a flag byte after each one: 1 when
    // another follows, 0 at the end. A key inside two namespaces gives the flags 1, 1, 0.
    void Key(const WireKey& a_key) {
        const WireKey* key = &a_key;
        for (std::size_t level = 0;; ++level) {
            if (level >= Limits::kMaxKeyChain) {
                Fail("key namespace chain too deep");
            }
            Text(key->name);
            U32(key->hash);
            Text(key->fullPath);
            U8(key->nameSpace ? 1 : 0);
            if (!key->nameSpace) {
                return;
            }
            key = key->nameSpace.get();
        }
    }

    // Writes the kind byte and then the body. a_depth is the number of tables around this value, 0
    // for a top-level one. The parameter type is qualified because inside this class the plain
    // name means this method.
    void Value(const multiplayer::Value& a_value, std::size_t a_depth) {
        U8(static_cast<std::uint8_t>(a_value.Kind()));
        switch (a_value.Kind()) {
            case ValueKind::Bool:
                U8(a_value.AsBool() ? 1 : 0);
                return;
            case ValueKind::Int:
                I32(a_value.AsInt());
                return;
            case ValueKind::Text:
                Text(a_value.AsText());
                return;
            case ValueKind::Bytes:
                Count(a_value.AsBytes().size(), Limits::kMaxBytesLength, "bytes");
                Push(a_value.AsBytes().data(), a_value.AsBytes().size());
                return;
            case ValueKind::IntArray:
                Count(a_value.AsIntArray().size(), Limits::kMaxIntArrayLength, "array elements");
                for (std::int32_t element : a_value.AsIntArray()) {
                    I32(element);
                }
                return;
            case ValueKind::Table:
                // With a limit of 8, tables at depths 0 to 7 are written and a ninth one inside
                // them is refused; other kinds may still sit at depth 8. The check also bounds the
                // recursion.
                if (a_depth >= Limits::kMaxDepth) {
                    Fail("tables nested too deep");
                }
                Count(a_value.AsTable().size(), Limits::kMaxTableEntries, "table entries");
                for (const TableEntry& entry : a_value.AsTable()) {
                    I32(entry.key);
                    Value(entry.value, a_depth + 1);
                }
                return;
            case ValueKind::Key:
                Key(a_value.AsKey());
                return;
        }
        Fail("unknown value kind");
    }

    void Properties(const multiplayer::Properties& a_properties) {
        if (!NamesAscending(a_properties)) {
            Fail("property names not sorted and unique");
        }
        Count(a_properties.size(), Limits::kMaxProperties, "properties");
        for (const Property& property : a_properties) {
            if (property.name.empty()) {
                Fail("empty property name");
            }
            Text(property.name, Limits::kMaxNameBytes);
            Value(property.value, 0);
        }
    }

    // Moves the buffer out, so this is the last call on a Writer.
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    void Push(const std::uint8_t* a_data, std::size_t a_size) {
        // Checked before the bytes are added, so the buffer never grows past the frame limit,
        // whichever field reaches it.
        if (m_bytes.size() + a_size > Limits::kMaxFrameBytes) {
            Fail("frame too large");
        }
        m_bytes.insert(m_bytes.end(), a_data, a_data + a_size);
    }

    std::vector<std::uint8_t> m_bytes;
};

// Reads a frame front to back; m_at is the next unread byte and advances only after a length
// check, so it never passes the end. The span does not own the bytes, so the frame must outlive
// the Reader.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> a_frame) : m_frame(a_frame) {}

    std::uint8_t U8() {
        Need(1);
        return m_frame[m_at++];
    }
    std::uint32_t U32() {
        Need(4);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(m_frame[m_at + i]) << (8 * i);
        }
        m_at += 4;
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // A count checked against its limit and against what is left (each element takes at
    // least `a_minElementBytes`), before anything is allocated for it.
    std::size_t Count(std::size_t a_max, std::size_t a_minElementBytes, const char* a_what) {
        std::uint32_t count = U32();
        if (count > a_max) {
            Fail(std::string("too many ") + a_what);
        }
        // The limit check above keeps this product small, so it cannot overflow. For 1000 array
        // elements at 4 bytes it asks for 4000 bytes; a frame with 100 left is refused before a
        // vector is sized.
        if (count * a_minElementBytes > Left()) {
            Fail(std::string("truncated ") + a_what);
        }
        return count;
    }
    std::string Text(std::size_t a_max = Limits::kMaxTextBytes) {
        std::size_t size = Count(a_max, 1, "text bytes");
        std::string text(reinterpret_cast<const char*>(m_frame.data() + m_at), size);
        m_at += size;
        return text;
    }

    WireKey Key() {
        // Read the chain outermost last, then link it from the innermost namespace up.
        std::vector<WireKey> chain;
        for (;;) {
            if (chain.size() >= Limits::kMaxKeyChain) {
                Fail("key namespace chain too deep");
            }
            WireKey key;
            key.name = Text();
            key.hash = U32();
            key.fullPath = Text();
            chain.push_back(std::move(key));
            std::uint8_t more = U8();
            if (more > 1) {
                Fail("bad namespace flag");
            }
            if (more == 0) {
                break;
            }
        }
        std::shared_ptr<const WireKey> outer;
        // chain[0] is the key itself and the last element its outermost namespace. For a key in A
        // in B the loop gives B no namespace, then points A at B, and stops before 0; the key is
        // then pointed at A. Each link becomes const once shared, so its own namespace has to be
        // set first.
        for (std::size_t i = chain.size(); i-- > 1;) {
            chain[i].nameSpace = outer;
            outer = std::make_shared<const WireKey>(std::move(chain[i]));
        }
        chain[0].nameSpace = outer;
        return std::move(chain[0]);
    }

    multiplayer::Value Value(std::size_t a_depth) {
        std::uint8_t tag = U8();
        // The enum has a fixed underlying type, so casting any byte to it is well defined; a tag
        // without a case falls out of the switch to the Fail() below.
        switch (static_cast<ValueKind>(tag)) {
            case ValueKind::Bool: {
                std::uint8_t flag = U8();
                if (flag > 1) {
                    Fail("bad truth value");
                }
                return multiplayer::Value::Bool(flag == 1);
            }
            case ValueKind::Int:
                return multiplayer::Value::Int(I32());
            case ValueKind::Text:
                return multiplayer::Value::Text(Text());
            case ValueKind::Bytes: {
                std::size_t size = Count(Limits::kMaxBytesLength, 1, "bytes");
                std::vector<std::uint8_t> bytes(
                    m_frame.begin() + static_cast<std::ptrdiff_t>(m_at),
                    m_frame.begin() + static_cast<std::ptrdiff_t>(m_at + size));
                m_at += size;
                return multiplayer::Value::Bytes(std::move(bytes));
            }
            case ValueKind::IntArray: {
                std::size_t count = Count(Limits::kMaxIntArrayLength, 4, "array elements");
                std::vector<std::int32_t> elements(count);
                for (auto& element : elements) {
                    element = I32();
                }
                return multiplayer::Value::IntArray(std::move(elements));
            }
            case ValueKind::Table: {
                if (a_depth >= Limits::kMaxDepth) {
                    Fail("tables nested too deep");
                }
                // The smallest entry is 6 bytes: 4 for the key, 1 for the value's kind and 1 for a
                // truth value.
                std::size_t count = Count(Limits::kMaxTableEntries, 6, "table entries");
                std::vector<TableEntry> entries;
                entries.reserve(count);
                for (std::size_t i = 0; i < count; ++i) {
                    std::int32_t key = I32();
                    // Value::Table() would quietly sort the entries and merge repeated keys, so
                    // the order is checked here: keys 1, 1 or 2, 1 are refused, and a table has
                    // one accepted order.
                    if (!entries.empty() && key <= entries.back().key) {
                        Fail("table keys not ascending");
                    }
                    entries.push_back(TableEntry{key, Value(a_depth + 1)});
                }
                return multiplayer::Value::Table(std::move(entries));
            }
            case ValueKind::Key:
                return multiplayer::Value::Key(Key());
        }
        Fail("unknown value kind");
    }

    multiplayer::Properties Properties() {
        // Six bytes is a lower bound for a property: 4 for the name's length, 1 for the kind and 1
        // for the shortest body, before the name itself is counted.
        std::size_t count = Count(Limits::kMaxProperties, 6, "properties");
        multiplayer::Properties properties;
        properties.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = Text(Limits::kMaxNameBytes);
            if (name.empty()) {
                Fail("empty property name");
            }
            if (!properties.empty() && !(properties.back().name < name)) {
                Fail("property names not sorted and unique");
            }
            properties.push_back(Property{std::move(name), Value(0)});
        }
        return properties;
    }

    std::size_t Left() const { return m_frame.size() - m_at; }

private:
    void Need(std::size_t a_size) {
        if (a_size > Left()) {
            Fail("truncated frame");
        }
    }

    std::span<const std::uint8_t> m_frame;
    std::size_t m_at = 0;
};

// Accepts 1 up to the room limit, here 1 and 2. Both directions call it, so a bad limit is refused
// before sending and on arrival.
void CheckMaxPlayers(std::int32_t a_maxPlayers) {
    if (a_maxPlayers < 1 || a_maxPlayers > Limits::kMaxPlayersPerRoom) {
        Fail("bad player limit");
    }
}

// Writes the fields that belong to the kind and ignores the rest of the message. The order here is
// the wire layout: a change needs the same change in ReadBody().
void WriteBody(Writer& a_writer, const Message& a_message) {
    switch (a_message.kind) {
        case MessageKind::Hello:
        case MessageKind::Welcome:
            a_writer.I32(a_message.protocol);
            a_writer.Text(a_message.text);
            return;
        case MessageKind::JoinOrCreate:
            CheckMaxPlayers(a_message.maxPlayers);
            a_writer.I32(a_message.maxPlayers);
            a_writer.Properties(a_message.properties);
            return;
        case MessageKind::Joined:
            CheckMaxPlayers(a_message.maxPlayers);
            a_writer.Text(a_message.text);
            a_writer.I32(a_message.player);
            a_writer.I32(a_message.maxPlayers);
            a_writer.Properties(a_message.properties);
            a_writer.Count(a_message.players.size(), Limits::kMaxPlayersPerRoom, "players");
            for (const PlayerInfo& player : a_message.players) {
                a_writer.I32(player.number);
                a_writer.Properties(player.properties);
            }
            return;
        case MessageKind::JoinFailed:
        case MessageKind::Refused:
            a_writer.Text(a_message.text);
            return;
        case MessageKind::Leave:
        case MessageKind::Left:
            return;
        case MessageKind::PlayerEntered:
        case MessageKind::PlayerProperties:
            a_writer.I32(a_message.player);
            a_writer.Properties(a_message.properties);
            return;
        case MessageKind::PlayerLeft:
            a_writer.I32(a_message.player);
            return;
        case MessageKind::Event:
            // No count is written for an event, so the frame has no way to carry zero or two
            // values; the check also keeps front() off an empty list.
            if (a_message.values.size() != 1) {
                Fail("an event carries one value");
            }
            a_writer.I32(a_message.player);
            a_writer.U8(a_message.code);
            a_writer.Value(a_message.values.front(), 0);
            return;
        case MessageKind::Instantiate:
            a_writer.I32(a_message.player);
            a_writer.I32(a_message.objectId);
            a_writer.Text(a_message.text);
            return;
        case MessageKind::RemoteCall:
            a_writer.I32(a_message.player);
            a_writer.I32(a_message.objectId);
            a_writer.Text(a_message.text);
            a_writer.Count(a_message.values.size(), Limits::kMaxArguments, "arguments");
            for (const Value& argument : a_message.values) {
                a_writer.Value(argument, 0);
            }
            return;
        case MessageKind::Ping:
        case MessageKind::Pong:
            a_writer.I32(a_message.nonce);
            return;
    }
    Fail("unknown message kind");
}

// Reads the fields in the order WriteBody() writes them. Fields foreign to the kind keep their
// defaults, so a message that set only its own fields compares equal after a round trip.
Message ReadBody(Reader& a_reader, MessageKind a_kind) {
    Message message;
    message.kind = a_kind;
    switch (a_kind) {
        case MessageKind::Hello:
        case MessageKind::Welcome:
            message.protocol = a_reader.I32();
            message.text = a_reader.Text();
            return message;
        case MessageKind::JoinOrCreate:
            message.maxPlayers = a_reader.I32();
            CheckMaxPlayers(message.maxPlayers);
            message.properties = a_reader.Properties();
            return message;
        case MessageKind::Joined: {
            message.text = a_reader.Text();
            message.player = a_reader.I32();
            message.maxPlayers = a_reader.I32();
            CheckMaxPlayers(message.maxPlayers);
            message.properties = a_reader.Properties();
            // The smallest player takes 8 bytes: 4 for the number and 4 for the count of an empty
            // property list.
            std::size_t count = a_reader.Count(Limits::kMaxPlayersPerRoom, 8, "players");
            for (std::size_t i = 0; i < count; ++i) {
                PlayerInfo player;
                player.number = a_reader.I32();
                player.properties = a_reader.Properties();
                message.players.push_back(std::move(player));
            }
            return message;
        }
        case MessageKind::JoinFailed:
        case MessageKind::Refused:
            message.text = a_reader.Text();
            return message;
        case MessageKind::Leave:
        case MessageKind::Left:
            return message;
        case MessageKind::PlayerEntered:
        case MessageKind::PlayerProperties:
            message.player = a_reader.I32();
            message.properties = a_reader.Properties();
            return message;
        case MessageKind::PlayerLeft:
            message.player = a_reader.I32();
            return message;
        case MessageKind::Event:
            message.player = a_reader.I32();
            message.code = a_reader.U8();
            message.values.push_back(a_reader.Value(0));
            return message;
        case MessageKind::Instantiate:
            message.player = a_reader.I32();
            message.objectId = a_reader.I32();
            message.text = a_reader.Text();
            return message;
        case MessageKind::RemoteCall: {
            message.player = a_reader.I32();
            message.objectId = a_reader.I32();
            message.text = a_reader.Text();
            std::size_t count = a_reader.Count(Limits::kMaxArguments, 2, "arguments");
            for (std::size_t i = 0; i < count; ++i) {
                message.values.push_back(a_reader.Value(0));
            }
            return message;
        }
        case MessageKind::Ping:
        case MessageKind::Pong:
            message.nonce = a_reader.I32();
            return message;
    }
    Fail("unknown message kind");
}

}  // namespace

// The binary search finds the first name not less than a_name, which is either the property to
// replace or the place to insert: b goes before c in a list of a and c. The list must already be
// sorted. Inserting can move the elements, so pointers from FindProperty() do not survive it.
void SetProperty(Properties& a_properties, std::string a_name, Value a_value) {
    auto it = std::lower_bound(
        a_properties.begin(), a_properties.end(), a_name,
        [](const Property& a_property, const std::string& a_n) { return a_property.name < a_n; });
    if (it != a_properties.end() && it->name == a_name) {
        it->value = std::move(a_value);
        return;
    }
    a_properties.insert(it, Property{std::move(a_name), std::move(a_value)});
}

// Needs the same sorted order. The pointer returned leads into the list and is valid only while
// the list is unchanged.
const Value* FindProperty(const Properties& a_properties, std::string_view a_name) {
    auto it = std::lower_bound(
        a_properties.begin(), a_properties.end(), a_name,
        [](const Property& a_property, std::string_view a_n) { return a_property.name < a_n; });
    return it != a_properties.end() && it->name == a_name ? &it->value : nullptr;
}

// Runs the real Writer and measures its output, so the size and the refusals match what a message
// would get. An empty list is 4 bytes; one property "hp" holding an integer is 4 + 4 + 2 + 1 + 4 =
// 15.
std::optional<std::size_t> EncodedSize(const Properties& a_properties) {
    try {
        Writer writer;
        writer.Properties(a_properties);
        return writer.Take().size();
    } catch (const WireError&) {
        return std::nullopt;
    }
}

bool FitRoom(const Properties& a_properties) {
    const std::optional<std::size_t> size = EncodedSize(a_properties);
    return size && *size <= Limits::kMaxRoomPropertiesBytes;
}

// The limit is per player: two full ones take 2 * (4 + 28672) = 57352 bytes of a 65536-byte frame,
// and the assertion below checks that the rest of Joined still fits.
bool FitPlayer(const Properties& a_properties) {
    const std::optional<std::size_t> size = EncodedSize(a_properties);
    return size && *size <= Limits::kMaxPlayerPropertiesBytes;
}

// A Joined message at every limit: room name, room and player properties at their largest.
static_assert(1 + 1 + (4 + Limits::kMaxRoomNameBytes) + 4 + 4 + Limits::kMaxRoomPropertiesBytes +
                      4 + Limits::kMaxPlayersPerRoom * (4 + Limits::kMaxPlayerPropertiesBytes) <=
                  Limits::kMaxFrameBytes,
              "the Joined message must fit in a frame");

// Returns the whole frame or nothing. a_error may be null and is written only on failure, so it
// keeps its old content after a success.
std::optional<std::vector<std::uint8_t>> EncodeMessage(const Message& a_message,
                                                       std::string* a_error) {
    try {
        Writer writer;
        writer.U8(kProtocolVersion);
        writer.U8(static_cast<std::uint8_t>(a_message.kind));
        WriteBody(writer, a_message);
        return writer.Take();
    } catch (const WireError& error) {
        if (a_error) {
            *a_error = error.reason;
        }
        return std::nullopt;
    }
}

// Treats a_error as EncodeMessage() does. Only WireError is caught; other exceptions, such as a
// failed allocation, reach the caller. An empty frame is refused by the first U8().
std::optional<Message> DecodeMessage(std::span<const std::uint8_t> a_frame, std::string* a_error) {
    try {
        if (a_frame.size() > Limits::kMaxFrameBytes) {
            Fail("frame too large");
        }
        Reader reader(a_frame);
        if (reader.U8() != kProtocolVersion) {
            Fail("unsupported protocol version");
        }
        std::uint8_t kind = reader.U8();
        // Hello and Refused are the lowest and highest kinds, so a kind added after Refused has to
        // move this bound.
        if (kind < static_cast<std::uint8_t>(MessageKind::Hello) ||
            kind > static_cast<std::uint8_t>(MessageKind::Refused)) {
            Fail("unknown message kind");
        }
        Message message = ReadBody(reader, static_cast<MessageKind>(kind));
        // A Leave frame with a third byte, for example, ends here: ReadBody() succeeds but one
        // byte is left over.
        if (reader.Left() != 0) {
            Fail("trailing bytes");
        }
        return message;
    } catch (const WireError& error) {
        if (a_error) {
            *a_error = error.reason;
        }
        return std::nullopt;
    }
}

}  // namespace platform::multiplayer
