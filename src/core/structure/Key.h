#pragma once
// Key: the identifier of every named thing (signals, properties, resources, tables,
// columns, scene ids, translation keys). A name under an optional namespace key; its
// full path is the namespace's full path, "." and the name; its identity is a 32-bit
// hash of the full path (or an explicit hash, as for database rows).
//
// A Key is a cheap handle to immutable shared data. A default-constructed Key is
// absent ("none"): it reads as hash 0 and an empty full path, and it is distinct
// from the key made from the empty text.

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace kel::serialization {
class KeyCodec;
}

namespace kel::structure {

class Key {
public:
    // The absent key.
    Key() noexcept = default;

    // Computing constructor: the hash is computed from the full path and registered
    // with the key registry (a collision logs and gives hash 0).
    Key(std::string_view a_name, const Key& a_namespace);

    // Explicit-hash constructor: the hash is taken as given, never computed or registered.
    Key(std::string_view a_name, std::uint32_t a_hash, const Key& a_namespace = Key());

    // Conversion from text: a new namespace-less key (computing constructor, not interned).
    template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view> Key(const Text& a_text)
        : Key(std::string_view(a_text), Key()) {}  // NOLINT: implicit

    // The shared "Null" key.
    static const Key& Null();

    // True when the key is present.
    [[nodiscard]] bool HasValue() const noexcept { return m_data != nullptr; }
    explicit operator bool() const noexcept { return HasValue(); }

    [[nodiscard]] std::uint32_t Hash() const noexcept;
    [[nodiscard]] const std::string& FullPath() const noexcept;
    // The namespace key, or the absent key.
    [[nodiscard]] Key Namespace() const;
    // This key when it has no namespace, else a new key made from its name alone.
    [[nodiscard]] Key NamespaceLess() const;
    // A new namespace-less key whose name is this key's full path.
    [[nodiscard]] Key Expanded() const;
    // True when the full path is empty (also for the absent key).
    [[nodiscard]] bool IsEmpty() const noexcept { return FullPath().empty(); }

    // Equal when both are the same object or both absent; otherwise both present, with
    // equal namespaces where both have one, and equal hashes. Names are never compared.
    [[nodiscard]] bool Equals(const Key& a_other) const noexcept;
    friend bool operator==(const Key& a_left, const Key& a_right) noexcept {
        return a_left.Equals(a_right);
    }

    // The hash, reinterpreted as a signed value.
    [[nodiscard]] std::int32_t GetHashCode() const noexcept {
        return static_cast<std::int32_t>(Hash());
    }
    // The full path.
    [[nodiscard]] std::string ToString() const { return FullPath(); }

    // Joins two keys into the interned key "left.right"; an absent or empty side yields
    // the other side.
    friend Key operator+(const Key& a_left, const Key& a_right);

    // True when both handles refer to the same key object (interning is observable).
    [[nodiscard]] bool SameObject(const Key& a_other) const noexcept {
        return m_data == a_other.m_data;
    }

private:
    friend class kel::serialization::KeyCodec;
    struct Data;

    // Rebuilds a key from stored fields without computing or registering anything.
    static Key FromStoredFields(std::string a_name, std::uint32_t a_hash, std::string a_fullPath,
                                Key a_namespace);
    [[nodiscard]] const std::string& Name() const noexcept;

    std::shared_ptr<const Data> m_data;
};

struct Key::Data {
    std::string name;
    std::uint32_t hash = 0;
    std::string fullPath;
    Key namespaceKey;
};

inline std::uint32_t Key::Hash() const noexcept {
    return m_data ? m_data->hash : 0u;
}

// Hashes keys by their 32-bit hash, for hashed containers keyed by Key.
struct KeyHasher {
    std::size_t operator()(const Key& a_key) const noexcept { return a_key.Hash(); }
};

}  // namespace kel::structure

template <>
struct std::hash<kel::structure::Key> {
    std::size_t operator()(const kel::structure::Key& a_key) const noexcept { return a_key.Hash(); }
};
