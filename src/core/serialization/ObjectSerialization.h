#pragma once
// Binary serialization of values to byte arrays: stored stat values (truth values
// and key arrays), keys inside network messages, the configurations a player sends to
// the other one, and in-memory deep copies.
//
// The byte format is this project's own; see docs/DESIGN.md ("Serialized values").
// Only the types of a fixed allow-list are written and read; no type is ever made
// by a name found in the input. Reading enforces size, count and depth limits and
// must consume the input exactly, or it gives none; writing enforces the same limits,
// so it never gives bytes that cannot be read back.
//
// The allow-list names every tag here. The record types of a higher layer (the
// battlefield's configurations) have their tags here too; their codecs are given by
// the layer that defines them (RegisterRecord), since this one cannot see their types.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/basic/Box.h"
#include "core/structure/Key.h"

namespace kel::serialization {

using Bytes = std::vector<std::uint8_t>;
using KeyArray = std::vector<structure::Key>;

// Raised when a value of a type outside the allow-list is serialized.
class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits enforced while reading, and so while writing.
struct SerializationLimits {
    static constexpr std::size_t kMaxTotalBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t kMaxTextBytes = 1u * 1024u * 1024u;
    static constexpr std::size_t kMaxElements = 65536u;
    static constexpr std::size_t kMaxDepth = 32u;
};

// The tag byte of each value of the allow-list.
enum class SerializedTag : std::uint8_t {
    None = 0x00,
    Boolean = 0x01,
    Int32 = 0x02,
    Text = 0x03,
    Key = 0x04,
    ArrayOfKeys = 0x05,
    // Records, whose codecs the battlefield registers.
    UnitConfiguration = 0x06,
    DeckConfiguration = 0x07,
    UnitConfigurationArray = 0x08,
};

// Writes and reads one Key with its name, hash, full path and namespace chain.
class KeyCodec {
public:
    // Appends the key at the depth a reader meets it (0 for a value, 1 for an array
    // element); false when a reader would refuse it (too deep, a text or the whole too
    // long), with part of it appended.
    [[nodiscard]] static bool Write(Bytes& a_out, const structure::Key& a_key, std::size_t a_depth);
    // Reads a key written by Write; none (absent key) with `a_ok` false on malformed input.
    static structure::Key Read(std::span<const std::uint8_t> a_in, std::size_t& a_pos,
                               std::size_t a_depth, bool& a_ok);
};

// Appends values of the allow-list to a byte array, within the reader's limits. Record
// codecs write their fields with it.
class SerialWriter {
public:
    explicit SerialWriter(Bytes& a_out) : m_out(a_out) {}

    void U8(std::uint8_t a_value);
    void U32(std::uint32_t a_value);
    // Appends the text (u32 length, bytes); false, appending nothing, when it is longer than
    // the bound.
    [[nodiscard]] bool Text(const std::string& a_text,
                            std::size_t a_maxBytes = SerializationLimits::kMaxTextBytes);
    // Appends the value with its tag, at the depth a reader meets it; false when a reader
    // would refuse it. Throws SerializationException for a type outside the allow-list
    // (a record type whose codec is not registered included).
    [[nodiscard]] bool Value(const Box& a_value, std::size_t a_depth);
    // The bytes written so far (the whole array).
    [[nodiscard]] std::size_t Size() const noexcept { return m_out.size(); }

private:
    Bytes& m_out;
};

// Reads values of the allow-list from bytes, within the limits. Every read is false on
// malformed input; the position is then unspecified.
class SerialReader {
public:
    explicit SerialReader(std::span<const std::uint8_t> a_in, std::size_t a_position = 0)
        : m_in(a_in), m_position(a_position) {}

    [[nodiscard]] bool U8(std::uint8_t& a_value);
    [[nodiscard]] bool U32(std::uint32_t& a_value);
    // Reads a text of at most the bound.
    [[nodiscard]] bool Text(std::string& a_text,
                            std::size_t a_maxBytes = SerializationLimits::kMaxTextBytes);
    // Reads one value with its tag, at the depth; a tag of none is malformed here.
    [[nodiscard]] bool Value(Box& a_value, std::size_t a_depth);
    // Reads a key (or none) at the depth.
    [[nodiscard]] bool KeyValue(structure::Key& a_key, std::size_t a_depth);

    [[nodiscard]] std::size_t Position() const noexcept { return m_position; }
    [[nodiscard]] std::size_t Remaining() const noexcept { return m_in.size() - m_position; }

private:
    std::span<const std::uint8_t> m_in;
    std::size_t m_position;
};

// The codec of a record type of a higher layer. Both functions handle the payload that
// follows the tag, at the depth of the record value.
struct RecordCodec {
    // The record's exact C++ type, as a Box holds it.
    const std::type_info* type = nullptr;
    // Appends the payload of the boxed record; false when a reader would refuse it.
    bool (*write)(SerialWriter& a_writer, const Box& a_value, std::size_t a_depth) = nullptr;
    // Reads a payload into the box; false on malformed or invalid input.
    bool (*read)(SerialReader& a_reader, std::size_t a_depth, Box& a_value) = nullptr;
};

class ObjectSerialization {
public:
    // The bytes of the value; none for an empty box, and none, with a logged error, for a
    // value a reader would refuse (beyond SerializationLimits). Throws
    // SerializationException for a value whose type is not serializable.
    static std::optional<Bytes> SerializeToByteArray(const Box& a_value);

    // The value the bytes hold; an empty box for none or for content that does not
    // read as one serialized value of the allow-list.
    static Box Deserialize(const std::optional<Bytes>& a_bytes);
    static Box Deserialize(std::span<const std::uint8_t> a_bytes);
    static Box Deserialize(const Bytes& a_bytes) {
        return Deserialize(std::span<const std::uint8_t>(a_bytes));
    }

    // Deserialize, then the result only when its type is exactly T.
    template <class T>
    static std::optional<T> Deserialize(const std::optional<Bytes>& a_bytes) {
        const Box value = Deserialize(a_bytes);
        if (const T* typed = value.As<T>()) {
            return *typed;
        }
        return std::nullopt;
    }

    // Gives the serializer the codec of one of the record tags; false (the first codec
    // stays) for a tag that is no record tag, a tag or type that has a codec already, or an
    // incomplete codec. Until its codec is registered, a record tag reads as none.
    static bool RegisterRecord(SerializedTag a_tag, const RecordCodec& a_codec);
};

}  // namespace kel::serialization
