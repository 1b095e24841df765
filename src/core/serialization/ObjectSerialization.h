#pragma once
// Binary serialization of values to byte arrays: stored stat values (truth values
// and key arrays), keys inside network messages, and in-memory deep copies.
//
// The byte format is this project's own; see docs/DESIGN.md ("Serialized values").
// Only the types of a fixed allow-list are written and read; no type is ever made
// by a name found in the input. Reading enforces size, count and depth limits and
// must consume the input exactly, or it gives none; writing enforces the same limits,
// so it never gives bytes that cannot be read back.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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
};

}  // namespace kel::serialization
