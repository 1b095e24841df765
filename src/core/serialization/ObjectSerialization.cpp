#include "core/serialization/ObjectSerialization.h"

#include <cstring>

#include "core/debug/Logger.h"

namespace kel::serialization {
namespace {

// Header: magic "KSER" and the format version.
constexpr std::uint8_t kMagic[4] = {'K', 'S', 'E', 'R'};
constexpr std::uint8_t kVersion = 1;

enum class Tag : std::uint8_t {
    Null = 0x00,
    Boolean = 0x01,
    Int32 = 0x02,
    Text = 0x03,
    Key = 0x04,
    KeyArray = 0x05,
};

void WriteU8(Bytes& a_out, std::uint8_t a_value) {
    a_out.push_back(a_value);
}

void WriteU32(Bytes& a_out, std::uint32_t a_value) {
    for (int shift = 0; shift < 32; shift += 8) {
        a_out.push_back(static_cast<std::uint8_t>(a_value >> shift));
    }
}

constexpr std::string_view kTag = "ObjectSerialization";

// Writes the text; false, writing nothing, when it is longer than a reader takes.
bool WriteText(Bytes& a_out, const std::string& a_text) {
    if (a_text.size() > SerializationLimits::kMaxTextBytes) {
        return false;
    }
    WriteU32(a_out, static_cast<std::uint32_t>(a_text.size()));
    a_out.insert(a_out.end(), a_text.begin(), a_text.end());
    return true;
}

bool ReadU8(std::span<const std::uint8_t> a_in, std::size_t& a_pos, std::uint8_t& a_value) {
    if (a_pos >= a_in.size()) {
        return false;
    }
    a_value = a_in[a_pos++];
    return true;
}

bool ReadU32(std::span<const std::uint8_t> a_in, std::size_t& a_pos, std::uint32_t& a_value) {
    if (a_pos > a_in.size() || a_in.size() - a_pos < 4) {
        return false;
    }
    a_value = 0;
    for (int i = 0; i < 4; ++i) {
        a_value |= static_cast<std::uint32_t>(a_in[a_pos + static_cast<std::size_t>(i)]) << (8 * i);
    }
    a_pos += 4;
    return true;
}

bool ReadText(std::span<const std::uint8_t> a_in, std::size_t& a_pos, std::string& a_text) {
    std::uint32_t length = 0;
    if (!ReadU32(a_in, a_pos, length) || length > SerializationLimits::kMaxTextBytes ||
        a_in.size() - a_pos < length) {
        return false;
    }
    a_text.assign(reinterpret_cast<const char*>(a_in.data() + a_pos), length);
    a_pos += length;
    return true;
}

}  // namespace

bool KeyCodec::Write(Bytes& a_out, const structure::Key& a_key, std::size_t a_depth) {
    // The reader's limits, counted as it counts them: the "none" that ends a namespace
    // chain is one level too.
    if (a_depth > SerializationLimits::kMaxDepth) {
        return false;
    }
    if (!a_key.HasValue()) {
        WriteU8(a_out, static_cast<std::uint8_t>(Tag::Null));
        return true;
    }
    WriteU8(a_out, static_cast<std::uint8_t>(Tag::Key));
    if (!WriteText(a_out, a_key.Name())) {
        return false;
    }
    WriteU32(a_out, a_key.Hash());
    return WriteText(a_out, a_key.FullPath()) && Write(a_out, a_key.Namespace(), a_depth + 1) &&
           a_out.size() <= SerializationLimits::kMaxTotalBytes;
}

structure::Key KeyCodec::Read(std::span<const std::uint8_t> a_in, std::size_t& a_pos,
                              std::size_t a_depth, bool& a_ok) {
    a_ok = false;
    std::uint8_t tag = 0;
    if (a_depth > SerializationLimits::kMaxDepth || !ReadU8(a_in, a_pos, tag)) {
        return {};
    }
    if (tag == static_cast<std::uint8_t>(Tag::Null)) {
        a_ok = true;
        return {};
    }
    if (tag != static_cast<std::uint8_t>(Tag::Key)) {
        return {};
    }
    std::string name;
    std::string fullPath;
    std::uint32_t hash = 0;
    if (!ReadText(a_in, a_pos, name) || !ReadU32(a_in, a_pos, hash) ||
        !ReadText(a_in, a_pos, fullPath)) {
        return {};
    }
    bool namespaceOk = false;
    structure::Key namespaceKey = Read(a_in, a_pos, a_depth + 1, namespaceOk);
    if (!namespaceOk) {
        return {};
    }
    // Rebuilt with its stored hash: never recomputed or registered.
    structure::Key key(name, hash, namespaceKey);
    if (key.FullPath() != fullPath) {
        return {};  // the stored path must be the one name and namespace form
    }
    a_ok = true;
    return key;
}

std::optional<Bytes> ObjectSerialization::SerializeToByteArray(const Box& a_value) {
    if (!a_value.HasValue()) {
        return std::nullopt;
    }
    Bytes out(std::begin(kMagic), std::end(kMagic));
    out.push_back(kVersion);
    bool readable = true;
    if (const bool* flag = a_value.As<bool>()) {
        WriteU8(out, static_cast<std::uint8_t>(Tag::Boolean));
        WriteU8(out, *flag ? 1 : 0);
    } else if (const std::int32_t* number = a_value.As<std::int32_t>()) {
        WriteU8(out, static_cast<std::uint8_t>(Tag::Int32));
        WriteU32(out, static_cast<std::uint32_t>(*number));
    } else if (const std::string* text = a_value.As<std::string>()) {
        WriteU8(out, static_cast<std::uint8_t>(Tag::Text));
        readable = WriteText(out, *text);
    } else if (const structure::Key* key = a_value.As<structure::Key>()) {
        readable = KeyCodec::Write(out, *key, 0);
    } else if (const KeyArray* keys = a_value.As<KeyArray>()) {
        readable = keys->size() <= SerializationLimits::kMaxElements;
        if (readable) {
            WriteU8(out, static_cast<std::uint8_t>(Tag::KeyArray));
            WriteU32(out, static_cast<std::uint32_t>(keys->size()));
        }
        for (auto element = keys->begin(); readable && element != keys->end(); ++element) {
            readable = KeyCodec::Write(out, *element, 1);
        }
    } else {
        throw SerializationException(std::string("Type '") + a_value.Type().name() +
                                     "' is not serializable.");
    }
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
    if (a_in.size() > SerializationLimits::kMaxTotalBytes || a_in.size() < sizeof kMagic + 2 ||
        std::memcmp(a_in.data(), kMagic, sizeof kMagic) != 0 || a_in[sizeof kMagic] != kVersion) {
        return {};
    }
    std::size_t pos = sizeof kMagic + 1;
    const std::uint8_t tag = a_in[pos];
    Box result;
    bool ok = false;
    switch (static_cast<Tag>(tag)) {
        case Tag::Boolean: {
            ++pos;
            std::uint8_t flag = 0;
            ok = ReadU8(a_in, pos, flag) && flag <= 1;
            if (ok) {
                result = Box(flag == 1);
            }
            break;
        }
        case Tag::Int32: {
            ++pos;
            std::uint32_t bits = 0;
            ok = ReadU32(a_in, pos, bits);
            if (ok) {
                result = Box(static_cast<std::int32_t>(bits));
            }
            break;
        }
        case Tag::Text: {
            ++pos;
            std::string text;
            ok = ReadText(a_in, pos, text);
            if (ok) {
                result = Box(std::move(text));
            }
            break;
        }
        case Tag::Key: {
            structure::Key key = KeyCodec::Read(a_in, pos, 0, ok);
            if (ok) {
                result = Box(std::move(key));
            }
            break;
        }
        case Tag::KeyArray: {
            ++pos;
            std::uint32_t count = 0;
            ok = ReadU32(a_in, pos, count) && count <= SerializationLimits::kMaxElements &&
                 count <= a_in.size() - pos;  // every element takes at least one byte
            KeyArray keys;
            if (ok) {
                keys.reserve(count);
            }
            for (std::uint32_t i = 0; ok && i < count; ++i) {
                keys.push_back(KeyCodec::Read(a_in, pos, 1, ok));
            }
            if (ok) {
                result = Box(std::move(keys));
            }
            break;
        }
        case Tag::Null:
        default:
            return {};
    }
    if (!ok || pos != a_in.size()) {
        return {};
    }
    return result;
}

}  // namespace kel::serialization
