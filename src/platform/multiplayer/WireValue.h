#pragma once
// The values the multiplayer protocol carries: truth values, 32-bit integers, integer
// arrays, bytes, texts, integer-keyed tables and keys. A key travels as plain data (its
// name, hash, full path and namespace chain); this layer never interns it, the receiver
// looks it up among the keys it expects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::multiplayer {

// A key as it travels: the receiver compares by hash, as everywhere else.
struct WireKey {
    std::string name;
    std::uint32_t hash = 0;
    std::string fullPath;
    // The namespace key, or null for a key without one.
    std::shared_ptr<const WireKey> nameSpace;

    friend bool operator==(const WireKey& a_left, const WireKey& a_right);
};

enum class ValueKind : std::uint8_t {
    Bool = 0x01,
    Int = 0x02,
    Text = 0x03,
    Bytes = 0x04,
    IntArray = 0x05,
    Table = 0x06,
    // The protocol's custom type for keys.
    Key = 0xFF,
};

struct TableEntry;

// One value of the protocol; only the member of its kind is meaningful.
class Value {
public:
    Value() = default;  // the integer 0
    static Value Bool(bool a_value);
    static Value Int(std::int32_t a_value);
    static Value Text(std::string a_value);
    static Value Bytes(std::vector<std::uint8_t> a_value);
    static Value IntArray(std::vector<std::int32_t> a_value);
    // Entries are kept sorted by key; a repeated key keeps the last value.
    static Value Table(std::vector<TableEntry> a_entries);
    static Value Key(WireKey a_key);

    ValueKind Kind() const { return m_kind; }
    bool AsBool() const { return m_bool; }
    std::int32_t AsInt() const { return m_int; }
    const std::string& AsText() const { return m_text; }
    const std::vector<std::uint8_t>& AsBytes() const { return m_bytes; }
    const std::vector<std::int32_t>& AsIntArray() const { return m_ints; }
    const std::vector<TableEntry>& AsTable() const { return m_table; }
    const WireKey& AsKey() const { return m_key; }
    // The table entry under a key, or null (also when this is no table).
    const Value* Find(std::int32_t a_key) const;

    friend bool operator==(const Value& a_left, const Value& a_right);

private:
    ValueKind m_kind = ValueKind::Int;
    bool m_bool = false;
    std::int32_t m_int = 0;
    std::string m_text;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::int32_t> m_ints;
    std::vector<TableEntry> m_table;
    WireKey m_key;
};

struct TableEntry {
    std::int32_t key = 0;
    Value value;

    friend bool operator==(const TableEntry&, const TableEntry&) = default;
};

}  // namespace platform::multiplayer
