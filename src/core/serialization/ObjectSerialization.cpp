/*
 * Turns a Box into tagged bytes behind a five-byte header, and back. SerializeToByteArray writes
 * the header and hands the box to SerialWriter::Value, which picks the encoding by the held type;
 * Deserialize checks the header and hands the rest to SerialReader::Value, which picks by the tag
 * byte. Keys go through KeyCodec, which recurses along the namespace chain, and records through a
 * process-wide codec table behind a mutex. RegisterRecord has to fill that table first: without a
 * codec, writing a record throws and reading its tag fails. Writer and reader count depth alike,
 * so a change to one side needs the same change in the other.
 */
#include "core/serialization/ObjectSerialization.h"

#include <array>
#include <cstring>
#include <mutex>

#include "core/debug/Logger.h"

namespace kel::serialization {
namespace {

// Header: magic "KSER" and the format version.
constexpr std::uint8_t kMagic[4] = {'K', 'S', 'E', 'R'};
constexpr std::uint8_t kVersion = 1;

constexpr std::string_view kTag = "ObjectSerialization";

constexpr std::uint8_t TagByte(SerializedTag a_tag) {
    return static_cast<std::uint8_t>(a_tag);
}

// The codecs of the record tags, 0x06 to 0x08; registered once, read by every serialization
// (the queued database's worker may serialize stat values, hence the lock).
class RecordCodecs {
public:
    static constexpr std::uint8_t kFirst = TagByte(SerializedTag::UnitConfiguration);
    static constexpr std::uint8_t kLast = TagByte(SerializedTag::UnitConfigurationArray);

    // The static is initialised once even when threads race for the first call, and since the
    // table is never deleted, a thread still serializing at exit finds it intact.
    static RecordCodecs& Instance() {
        static RecordCodecs* s_codecs = new RecordCodecs();  // never destroyed
        return *s_codecs;
    }

    bool Register(SerializedTag a_tag, const RecordCodec& a_codec) {
        const std::uint8_t tag = TagByte(a_tag);
        if (tag < kFirst || tag > kLast || a_codec.type == nullptr || a_codec.write == nullptr ||
            a_codec.read == nullptr) {
            return false;
        }
        const std::lock_guard lock(m_lock);
        // One type may own only one tag, because ByType returns the first match. The type_info
        // objects are compared, not their addresses, as one type can have several of them across
        // shared libraries.
        for (const RecordCodec& held : m_codecs) {
            if (held.type != nullptr && *held.type == *a_codec.type) {
                return false;
            }
        }
        // Tags map to slots by offset: 0x07 - 0x06 gives slot 1.
        RecordCodec& slot = m_codecs[tag - kFirst];
        if (slot.type != nullptr) {
            return false;
        }
        slot = a_codec;
        return true;
    }
    // The codec of the tag; false when it is no record tag or has none.
    bool ByTag(std::uint8_t a_tag, RecordCodec& a_codec) {
        if (a_tag < kFirst || a_tag > kLast) {
            return false;
        }
        const std::lock_guard lock(m_lock);
        // The codec is copied out under the lock and called after its release. A codec may call
        // back into Value and so into this table, and the mutex is not recursive, so calling it
        // under the lock could deadlock.
        a_codec = m_codecs[a_tag - kFirst];
        return a_codec.type != nullptr;
    }
    // The codec and tag of the type; false when the type has none.
    bool ByType(const std::type_info& a_type, RecordCodec& a_codec, std::uint8_t& a_tag) {
        const std::lock_guard lock(m_lock);
        for (std::size_t i = 0; i < m_codecs.size(); ++i) {
            if (m_codecs[i].type != nullptr && *m_codecs[i].type == a_type) {
                a_codec = m_codecs[i];
                a_tag = static_cast<std::uint8_t>(kFirst + i);
                return true;
            }
        }
        return false;
    }

private:
    std::mutex m_lock;
    // 0x08 - 0x06 + 1 gives three slots; a slot whose type is null is free.
    std::array<RecordCodec, kLast - kFirst + 1> m_codecs{};
};

}  // namespace

void SerialWriter::U8(std::uint8_t a_value) {
    m_out.push_back(a_value);
}

// Least significant byte first, whatever the machine's byte order: 0x01020304 is appended as 04 03
// 02 01.
void SerialWriter::U32(std::uint32_t a_value) {
    for (int shift = 0; shift < 32; shift += 8) {
        m_out.push_back(static_cast<std::uint8_t>(a_value >> shift));
    }
}

bool SerialWriter::Text(const std::string& a_text, std::size_t a_maxBytes) {
    // Both bounds are tested before anything is appended, and the fixed one, 1 MiB, also ensures
    // that the length fits the u32 written next.
    if (a_text.size() > a_maxBytes || a_text.size() > SerializationLimits::kMaxTextBytes) {
        return false;
    }
    U32(static_cast<std::uint32_t>(a_text.size()));
    m_out.insert(m_out.end(), a_text.begin(), a_text.end());
    return true;
}

// A false return can leave a tag or half a value in the output, so the caller has to drop the
// whole array, as SerializeToByteArray does.
bool SerialWriter::Value(const Box& a_value, std::size_t a_depth) {
    if (a_depth > SerializationLimits::kMaxDepth) {
        return false;
    }
    if (const bool* flag = a_value.As<bool>()) {
        U8(TagByte(SerializedTag::Boolean));
        U8(*flag ? 1 : 0);
        return true;
    }
    if (const std::int32_t* number = a_value.As<std::int32_t>()) {
        U8(TagByte(SerializedTag::Int32));
        // The cast keeps the bit pattern: -1 is written as FF FF FF FF and the reader's cast turns
        // it back into -1.
        U32(static_cast<std::uint32_t>(*number));
        return true;
    }
    if (const std::string* text = a_value.As<std::string>()) {
        U8(TagByte(SerializedTag::Text));
        return Text(*text);
    }
    if (const structure::Key* key = a_value.As<structure::Key>()) {
        // No tag is written here, since KeyCodec::Write appends its own.
        return KeyCodec::Write(m_out, *key, a_depth);
    }
    if (const KeyArray* keys = a_value.As<KeyArray>()) {
        if (keys->size() > SerializationLimits::kMaxElements) {
            return false;
        }
        U8(TagByte(SerializedTag::ArrayOfKeys));
        U32(static_cast<std::uint32_t>(keys->size()));
        for (const structure::Key& element : *keys) {
            // Elements sit one level below the array, so an element's namespace chain has one
            // level less to use than a key that is the value itself.
            if (!KeyCodec::Write(m_out, element, a_depth + 1)) {
                return false;
            }
        }
        return true;
    }
    RecordCodec codec;
    std::uint8_t tag = 0;
    // The codec gets the record's own depth; levels inside the record count towards the limit only
    // as far as the codec raises the depth it passes on.
    if (a_value.HasValue() && RecordCodecs::Instance().ByType(a_value.Type(), codec, tag)) {
        U8(tag);
        return codec.write(*this, a_value, a_depth) &&
               m_out.size() <= SerializationLimits::kMaxTotalBytes;
    }
    // An unsupported type is raised as an exception, whereas a supported value that breaks a limit
    // gives false.
    throw SerializationException(std::string("Type '") + a_value.Type().name() +
                                 "' is not serializable.");
}

bool SerialReader::U8(std::uint8_t& a_value) {
    if (m_position >= m_in.size()) {
        return false;
    }
    a_value = m_in[m_position++];
    return true;
}

bool SerialReader::U32(std::uint32_t& a_value) {
    // The first test guards the subtraction, which is unsigned: position 7 in 5 bytes would wrap
    // to a huge remainder and pass.
    if (m_position > m_in.size() || m_in.size() - m_position < 4) {
        return false;
    }
    a_value = 0;
    for (int i = 0; i < 4; ++i) {
        // Widened before the shift, because a byte is otherwise promoted to a signed int and 0x80
        // << 24 would reach its sign bit.
        a_value |= static_cast<std::uint32_t>(m_in[m_position + static_cast<std::size_t>(i)])
                   << (8 * i);
    }
    m_position += 4;
    return true;
}

bool SerialReader::Text(std::string& a_text, std::size_t a_maxBytes) {
    std::uint32_t length = 0;
    // The length is checked against the bytes left before the string is filled, so a claimed
    // length of 1000 with 10 bytes left is refused without allocating or reading past the end.
    if (!U32(length) || length > a_maxBytes || length > SerializationLimits::kMaxTextBytes ||
        Remaining() < length) {
        return false;
    }
    a_text.assign(reinterpret_cast<const char*>(m_in.data() + m_position), length);
    m_position += length;
    return true;
}

bool SerialReader::KeyValue(structure::Key& a_key, std::size_t a_depth) {
    bool ok = false;
    a_key = KeyCodec::Read(m_in, m_position, a_depth, ok);
    return ok;
}

bool SerialReader::Value(Box& a_value, std::size_t a_depth) {
    // Emptied first and assigned only on success, so a failed read leaves no earlier value in the
    // box.
    a_value = Box();
    std::uint8_t tag = 0;
    if (a_depth > SerializationLimits::kMaxDepth || m_position >= m_in.size()) {
        return false;
    }
    // The tag is only peeked at, because KeyCodec::Read consumes the tag itself; the other cases
    // that read a payload step over it first.
    tag = m_in[m_position];
    switch (static_cast<SerializedTag>(tag)) {
        case SerializedTag::Boolean: {
            ++m_position;
            std::uint8_t flag = 0;
            // Only 0 and 1 are accepted, so each truth value has a single encoding.
            if (!U8(flag) || flag > 1) {
                return false;
            }
            a_value = Box(flag == 1);
            return true;
        }
        case SerializedTag::Int32: {
            ++m_position;
            std::uint32_t bits = 0;
            if (!U32(bits)) {
                return false;
            }
            a_value = Box(static_cast<std::int32_t>(bits));
            return true;
        }
        case SerializedTag::Text: {
            ++m_position;
            std::string text;
            if (!Text(text)) {
                return false;
            }
            a_value = Box(std::move(text));
            return true;
        }
        case SerializedTag::Key: {
            structure::Key key;
            if (!KeyValue(key, a_depth)) {
                return false;
            }
            a_value = Box(std::move(key));
            return true;
        }
        case SerializedTag::ArrayOfKeys: {
            ++m_position;
            std::uint32_t count = 0;
            // Every element takes at least one byte.
            if (!U32(count) || count > SerializationLimits::kMaxElements || count > Remaining()) {
                return false;
            }
            KeyArray keys;
            keys.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) {
                structure::Key element;
                if (!KeyValue(element, a_depth + 1)) {
                    return false;
                }
                keys.push_back(std::move(element));
            }
            a_value = Box(std::move(keys));
            return true;
        }
        case SerializedTag::None:
            return false;
        // The tag comes straight from the input and may match no enumerator; ByTag refuses
        // whatever lies outside the record range or has no codec yet.
        default: {
            RecordCodec codec;
            if (!RecordCodecs::Instance().ByTag(tag, codec)) {
                return false;
            }
            ++m_position;
            if (!codec.read(*this, a_depth, a_value)) {
                // A codec may have filled the box before it failed.
                a_value = Box();
                return false;
            }
            return true;
        }
    }
}

// Layout: tag, name, hash, full path, then the namespace as a nested key, ending in a None tag. At
// depth 0 a chain of 32 keys fits, using depths 0 to 31 with the None at 32; as an array element,
// which starts at 1, only 31 fit.
bool KeyCodec::Write(Bytes& a_out, const structure::Key& a_key, std::size_t a_depth) {
    // The reader's limits, counted as it counts them: the "none" that ends a namespace
    // chain is one level too.
    if (a_depth > SerializationLimits::kMaxDepth) {
        return false;
    }
    SerialWriter writer(a_out);
    if (!a_key.HasValue()) {
        writer.U8(TagByte(SerializedTag::None));
        return true;
    }
    writer.U8(TagByte(SerializedTag::Key));
    if (!writer.Text(a_key.Name())) {
        return false;
    }
    writer.U32(a_key.Hash());
    return writer.Text(a_key.FullPath()) && Write(a_out, a_key.Namespace(), a_depth + 1) &&
           a_out.size() <= SerializationLimits::kMaxTotalBytes;
}

// Works on a local reader and moves a_pos only on success, so a failed read leaves the caller's
// position at the key's tag.
structure::Key KeyCodec::Read(std::span<const std::uint8_t> a_in, std::size_t& a_pos,
                              std::size_t a_depth, bool& a_ok) {
    a_ok = false;
    SerialReader reader(a_in, a_pos);
    std::uint8_t tag = 0;
    if (a_depth > SerializationLimits::kMaxDepth || !reader.U8(tag)) {
        return {};
    }
    if (tag == TagByte(SerializedTag::None)) {
        a_pos = reader.Position();
        a_ok = true;
        return {};
    }
    if (tag != TagByte(SerializedTag::Key)) {
        return {};
    }
    std::string name;
    std::string fullPath;
    std::uint32_t hash = 0;
    if (!reader.Text(name) || !reader.U32(hash) || !reader.Text(fullPath)) {
        return {};
    }
    // The nested read advances this copy, not the reader, so it ends up behind the whole chain.
    // The depth limit bounds the recursion on hostile nesting.
    std::size_t position = reader.Position();
    bool namespaceOk = false;
    structure::Key namespaceKey = Read(a_in, position, a_depth + 1, namespaceOk);
    if (!namespaceOk) {
        return {};
    }
    // Rebuilt with its stored hash: never recomputed or registered.
    structure::Key key(name, hash, namespaceKey);
    if (key.FullPath() != fullPath) {
        return {};  // the stored path must be the one name and namespace form
    }
    a_pos = position;
    a_ok = true;
    return key;
}

std::optional<Bytes> ObjectSerialization::SerializeToByteArray(const Box& a_value) {
    if (!a_value.HasValue()) {
        return std::nullopt;
    }
    // The box holding true becomes seven bytes: 4B 53 45 52, version 01, tag 01, flag 01.
    Bytes out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    SerialWriter writer(out);
    const bool readable = writer.Value(a_value, 0);
    if (!readable || out.size() > SerializationLimits::kMaxTotalBytes) {
        // Bytes that no reader takes back would be lost data once stored or sent.
        debug::Logger::Error(kTag, std::string("A value of type '") + a_value.Type().name() +
                                       "' exceeds the limits of reading it back (16 MiB in all, "
                                       "1 MiB per text, 65536 elements, 32 levels of keys) and "
                                       "is not serialized");
        return std::nullopt;
    }
    return out;
}

Box ObjectSerialization::Deserialize(const std::optional<Bytes>& a_bytes) {
    if (!a_bytes.has_value()) {
        return {};
    }
    return Deserialize(std::span<const std::uint8_t>(*a_bytes));
}

Box ObjectSerialization::Deserialize(std::span<const std::uint8_t> a_in) {
    // The smallest input let through is 6 bytes: magic, version and one tag. The size is tested
    // first, so the comparison and the index after it stay within the input.
    if (a_in.size() > SerializationLimits::kMaxTotalBytes || a_in.size() < sizeof kMagic + 2 ||
        std::memcmp(a_in.data(), kMagic, sizeof kMagic) != 0 || a_in[sizeof kMagic] != kVersion) {
        return {};
    }
    SerialReader reader(a_in, sizeof kMagic + 1);
    Box result;
    // Leftover bytes make the whole input invalid, even when a complete value came before them.
    if (!reader.Value(result, 0) || reader.Remaining() != 0) {
        return {};
    }
    return result;
}

bool ObjectSerialization::RegisterRecord(SerializedTag a_tag, const RecordCodec& a_codec) {
    return RecordCodecs::Instance().Register(a_tag, a_codec);
}

}  // namespace kel::serialization
