/*
 * Builds, searches and compares the values the protocol carries. The factories start from a
 * default Value, which is already an integer, and fill the member that fits the kind; comparison
 * and Find() look at the kind before they touch a member. Table() sorts its entries and leaves one
 * per key, and Find() depends on that order.
 */
#include "platform/multiplayer/WireValue.h"

#include <algorithm>

namespace platform::multiplayer {

// Compares the namespace chains by content, link by link, so two keys built separately can be
// equal.
bool operator==(const WireKey& a_left, const WireKey& a_right) {
    if (a_left.name != a_right.name || a_left.hash != a_right.hash ||
        a_left.fullPath != a_right.fullPath) {
        return false;
    }
    if (!a_left.nameSpace || !a_right.nameSpace) {
        // When either chain ends here, the keys are equal only if both do.
        return !a_left.nameSpace && !a_right.nameSpace;
    }
    return *a_left.nameSpace == *a_right.nameSpace;
}

Value Value::Bool(bool a_value) {
    Value value;
    value.m_kind = ValueKind::Bool;
    value.m_bool = a_value;
    return value;
}

Value Value::Int(std::int32_t a_value) {
    Value value;
    value.m_int = a_value;
    return value;
}

Value Value::Text(std::string a_value) {
    Value value;
    value.m_kind = ValueKind::Text;
    value.m_text = std::move(a_value);
    return value;
}

Value Value::Bytes(std::vector<std::uint8_t> a_value) {
    Value value;
    value.m_kind = ValueKind::Bytes;
    value.m_bytes = std::move(a_value);
    return value;
}

Value Value::IntArray(std::vector<std::int32_t> a_value) {
    Value value;
    value.m_kind = ValueKind::IntArray;
    value.m_ints = std::move(a_value);
    return value;
}

Value Value::Table(std::vector<TableEntry> a_entries) {
    Value value;
    value.m_kind = ValueKind::Table;
    // The stable sort keeps repeated keys in their given order, so the last one wins below: 2:a,
    // 1:b, 2:c sorts to 1:b, 2:a, 2:c and ends as 1:b, 2:c.
    std::stable_sort(a_entries.begin(), a_entries.end(),
                     [](const TableEntry& a, const TableEntry& b) { return a.key < b.key; });
    for (auto& entry : a_entries) {
        if (!value.m_table.empty() && value.m_table.back().key == entry.key) {
            value.m_table.back() = std::move(entry);
        } else {
            value.m_table.push_back(std::move(entry));
        }
    }
    return value;
}

Value Value::Key(WireKey a_key) {
    Value value;
    value.m_kind = ValueKind::Key;
    value.m_key = std::move(a_key);
    return value;
}

// The pointer leads into this value's own table, so it is valid only while this value lives
// unchanged.
const Value* Value::Find(std::int32_t a_key) const {
    if (m_kind != ValueKind::Table) {
        return nullptr;
    }
    auto it = std::lower_bound(
        m_table.begin(), m_table.end(), a_key,
        [](const TableEntry& a_entry, std::int32_t a_k) { return a_entry.key < a_k; });
    return it != m_table.end() && it->key == a_key ? &it->value : nullptr;
}

// Only the member of the shared kind is compared. Tables recurse through their entries' values.
bool operator==(const Value& a_left, const Value& a_right) {
    if (a_left.m_kind != a_right.m_kind) {
        return false;
    }
    switch (a_left.m_kind) {
        case ValueKind::Bool:
            return a_left.m_bool == a_right.m_bool;
        case ValueKind::Int:
            return a_left.m_int == a_right.m_int;
        case ValueKind::Text:
            return a_left.m_text == a_right.m_text;
        case ValueKind::Bytes:
            return a_left.m_bytes == a_right.m_bytes;
        case ValueKind::IntArray:
            return a_left.m_ints == a_right.m_ints;
        case ValueKind::Table:
            return a_left.m_table == a_right.m_table;
        case ValueKind::Key:
            return a_left.m_key == a_right.m_key;
    }
    return false;
}

}  // namespace platform::multiplayer
