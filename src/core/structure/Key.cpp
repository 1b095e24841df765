/*
 * Builds keys as shared immutable data: each constructor fills a Data block completely before
 * storing it in the const handle, so copies of a key can share it. The full path is stored
 * ready-made, and the computing constructor derives the hash from it. Comparison then works on
 * namespaces and hashes, while joining goes through KeyFactory to get an interned key.
 */
#include "core/structure/Key.h"

#include "core/structure/KeyFactory.h"
#include "core/structure/StaticKey.h"

namespace kel::structure {
namespace {

std::string FormFullPath(std::string_view a_name, const Key& a_namespace) {
    if (!a_namespace.HasValue()) {
        return std::string(a_name);
    }
    std::string path;
    path.reserve(a_namespace.FullPath().size() + 1 + a_name.size());
    path.append(a_namespace.FullPath());
    path.push_back('.');
    path.append(a_name);
    return path;
}

// Allocated once and never destroyed, so the returned reference stays valid even during static
// destruction.
const std::string& EmptyText() {
    static const std::string* s_empty = new std::string();
    return *s_empty;
}

}  // namespace

Key::Key(std::string_view a_name, const Key& a_namespace) {
    auto data = std::make_shared<Data>();
    data->name = std::string(a_name);
    data->fullPath = FormFullPath(a_name, a_namespace);
    data->namespaceKey = a_namespace;
    data->hash = KeyFactory::CalculateUniqueHash(data->fullPath);
    m_data = std::move(data);
}

Key::Key(std::string_view a_name, std::uint32_t a_hash, const Key& a_namespace) {
    auto data = std::make_shared<Data>();
    data->name = std::string(a_name);
    data->fullPath = FormFullPath(a_name, a_namespace);
    data->namespaceKey = a_namespace;
    data->hash = a_hash;
    m_data = std::move(data);
}

Key Key::FromStoredFields(std::string a_name, std::uint32_t a_hash, std::string a_fullPath,
                          Key a_namespace) {
    auto data = std::make_shared<Data>();
    data->name = std::move(a_name);
    data->hash = a_hash;
    data->fullPath = std::move(a_fullPath);
    data->namespaceKey = std::move(a_namespace);
    Key key;
    key.m_data = std::move(data);
    return key;
}

const Key& Key::Null() {
    return StaticKey<"Null">();
}

const std::string& Key::FullPath() const noexcept {
    return m_data ? m_data->fullPath : EmptyText();
}

const std::string& Key::Name() const noexcept {
    return m_data ? m_data->name : EmptyText();
}

Key Key::Namespace() const {
    return m_data ? m_data->namespaceKey : Key();
}

// A namespaced key is rebuilt through the computing constructor, so an explicit hash is not
// carried over; a key without namespace keeps its hash.
Key Key::NamespaceLess() const {
    if (!m_data || !m_data->namespaceKey.HasValue()) {
        return *this;
    }
    return Key(std::string_view(m_data->name), Key());
}

Key Key::Expanded() const {
    return Key(std::string_view(FullPath()), Key());
}

bool Key::Equals(const Key& a_other) const noexcept {
    if (m_data == a_other.m_data) {
        return true;
    }
    if (!m_data || !a_other.m_data) {
        return false;
    }
    const Key& left = m_data->namespaceKey;
    const Key& right = a_other.m_data->namespaceKey;
    // Namespaces count only when both sides have one, so "b" under "a" equals the plain key "a.b":
    // both hash the same path. The nested call compares the namespaces' own namespaces in turn.
    if (left.HasValue() && right.HasValue() && !left.Equals(right)) {
        return false;
    }
    return m_data->hash == a_other.m_data->hash;
}

Key operator+(const Key& a_left, const Key& a_right) {
    if (!a_left.HasValue() || a_left.IsEmpty()) {
        return a_right;
    }
    if (a_right.HasValue() && !a_right.IsEmpty()) {
        // The right side's full path becomes the new name, so its namespace is kept: "a" joined
        // with "c" under "b" gives "a.b.c".
        return KeyFactory::ReturnKey(a_right.FullPath(), a_left);
    }
    return a_left;
}

}  // namespace kel::structure
