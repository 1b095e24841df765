// The serialized configurations and their codecs, which this layer gives the serializer
// (ObjectSerialization::RegisterRecord): a record is a count of fields, then each field as
// its name and one value of the allow-list. docs/DESIGN.md ("Serialized values") gives the
// layout; this file and that section change together.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/configuration/SerializedUnitConfiguration.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::configuration {
namespace {

using serialization::KeyArray;
using serialization::SerialReader;
using serialization::SerialWriter;
using structure::Key;
using Limits = SerializedConfigurationLimits;
using UnitConfigurations = std::vector<SerializedUnitConfiguration>;

// One field of a record's schema: its name, the exact type of its value, and the value read.
struct Field {
    std::string_view name;
    // A reference, since std::type_info cannot be copied; the objects that typeid yields live
    // until the program ends, so it never dangles.
    const std::type_info& type;
    // Empty until the field has been read; ReadFields takes a filled box as the sign that the
    // field was already given.
    Box value;
};

// Reads a record's fields into the schema: every field of the schema once, with a value of
// its type; a field of another name is dropped with a warning. The reason the record is
// malformed or invalid; none when every field was read.
std::optional<std::string> ReadFields(SerialReader& a_reader, std::size_t a_depth,
                                      std::span<Field> a_schema, std::string_view a_record) {
    std::uint32_t count = 0;
    if (!a_reader.U32(count)) {
        return "it ends before its field count";
    }
    // The bound holds before any field is read, so a false count cannot drive the loop. It leaves
    // room for unknown fields: a unit record has 6 of its own, so up to 10 others still pass.
    if (count > Limits::kMaxFields) {
        return Format("it has {0} fields, more than {1}", count, Limits::kMaxFields);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!a_reader.Text(name, Limits::kMaxFieldNameBytes)) {
            return Format("field {0} has no readable name", i);
        }
        // The value is read before its name is looked up, because the reader has to move past the
        // bytes of an unknown field too. Skipping this for a dropped field would make the next
        // name start in the middle of a value.
        Box value;
        if (!a_reader.Value(value, a_depth + 1)) {
            return Format("the value of the field {0} is malformed", name);
        }
        // Fields are matched by name, so a record may hold them in another order than the schema.
        // Schema names are distinct, so at most one entry matches.
        Field* field = nullptr;
        for (Field& known : a_schema) {
            if (known.name == name) {
                field = &known;
            }
        }
        if (field == nullptr) {
            debug::Logger::Warning(a_record,
                                   Format("{0} drops the unknown field {1}", a_record, name));
            continue;
        }
        if (field->value.HasValue()) {
            return Format("the field {0} is given twice", name);
        }
        // The types must match exactly, with no conversion: a KeyArray under ConfigId is refused.
        // Make relies on this when it takes each value out as its schema type.
        if (value.Type() != field->type) {
            return Format("the field {0} holds a value of another type", name);
        }
        field->value = std::move(value);
    }
    // The count alone cannot show that a record is complete, as unknown fields are counted too:
    // six fields, one of them unknown, leave a unit record one short.
    for (const Field& field : a_schema) {
        if (!field.value.HasValue()) {
            return Format("it lacks the field {0}", field.name);
        }
    }
    return std::nullopt;
}

// True for an empty array, so a design without equipment or abilities passes.
bool AllPresent(const KeyArray& a_keys) {
    for (const Key& key : a_keys) {
        if (!key.HasValue()) {
            return false;
        }
    }
    return true;
}

// Why the design breaks the layout's rules; none when it keeps them.
std::optional<std::string> Invalid(const SerializedUnitConfiguration& a_unit) {
    // These rules are checked both before a record is written and after one is read, so the two
    // directions accept the same designs. The first broken rule gives the reason.
    if (!a_unit.ConfigId().HasValue() || !a_unit.UnitTypeId().HasValue()) {
        return std::string("its id or unit type is none");
    }
    if (a_unit.ConfigName().size() > Limits::kMaxNameBytes) {
        return Format("its name is longer than {0} bytes", Limits::kMaxNameBytes);
    }
    // Index i of both arrays describes one slot, so unequal lengths, such as 3 slot ids and 2
    // equipment ids, would leave a slot without its equipment.
    if (a_unit.EquipmentSlotIds().size() != a_unit.EquipmentIds().size()) {
        return Format("it has {0} slot ids and {1} equipment ids", a_unit.EquipmentSlotIds().size(),
                      a_unit.EquipmentIds().size());
    }
    // Only the slot ids need a bound here, because the check above has made the equipment ids
    // equal in number.
    if (a_unit.EquipmentSlotIds().size() > Limits::kMaxSlots ||
        a_unit.AbilityIds().size() > Limits::kMaxAbilities) {
        return Format("it has {0} slots and {1} abilities, more than {2} and {3}",
                      a_unit.EquipmentSlotIds().size(), a_unit.AbilityIds().size(),
                      Limits::kMaxSlots, Limits::kMaxAbilities);
    }
    if (!AllPresent(a_unit.EquipmentSlotIds()) || !AllPresent(a_unit.EquipmentIds()) ||
        !AllPresent(a_unit.AbilityIds())) {
        return std::string("a slot, equipment or ability id is none");
    }
    return std::nullopt;
}

// Covers the deck's own fields only. Each unit design is checked by its own codec when ReadUnits
// or WriteUnits passes it through as a value. A deck with no units is accepted.
std::optional<std::string> Invalid(const SerializedDeckConfiguration& a_deck) {
    if (!a_deck.ConfigId().HasValue() || !a_deck.Faction().HasValue() ||
        !a_deck.Hero().HasValue()) {
        return std::string("its id, faction or hero is none");
    }
    if (a_deck.ConfigName().size() > Limits::kMaxNameBytes) {
        return Format("its name is longer than {0} bytes", Limits::kMaxNameBytes);
    }
    if (a_deck.UnitConfigurations().size() > Limits::kMaxUnitConfigurations) {
        return Format("it has {0} unit configurations, more than {1}",
                      a_deck.UnitConfigurations().size(), Limits::kMaxUnitConfigurations);
    }
    return std::nullopt;
}

// The schema of each record type: its log tag, its fields (with the values of a record
// when one is given) and the record made from fields read.
template <class T>
struct Schema;

// The order of the entries in Fields is a contract with Make, which picks values by index: adding
// or moving a field means changing both, and the array size with them.
template <>
struct Schema<SerializedUnitConfiguration> {
    static constexpr std::string_view kTag = "SerializedUnitConfiguration";
    // With a record, the boxes hold its values for writing; with null, names and types stay but
    // the boxes are empty, as ReadFields needs them.
    static std::array<Field, 6> Fields(const SerializedUnitConfiguration* a_unit) {
        return {{
            {"ConfigId", typeid(Key), a_unit ? Box(a_unit->ConfigId()) : Box()},
            {"ConfigName", typeid(std::string), a_unit ? Box(a_unit->ConfigName()) : Box()},
            {"UnitTypeId", typeid(Key), a_unit ? Box(a_unit->UnitTypeId()) : Box()},
            {"EquipmentSlotIds", typeid(KeyArray),
             a_unit ? Box(a_unit->EquipmentSlotIds()) : Box()},
            {"EquipmentIds", typeid(KeyArray), a_unit ? Box(a_unit->EquipmentIds()) : Box()},
            {"AbilityIds", typeid(KeyArray), a_unit ? Box(a_unit->AbilityIds()) : Box()},
        }};
    }
    // Call it only after ReadFields has succeeded; by then each box is filled and holds the type
    // asked for here.
    static SerializedUnitConfiguration Make(const std::array<Field, 6>& a_fields) {
        return SerializedUnitConfiguration(
            a_fields[0].value.Get<Key>(), a_fields[1].value.Get<std::string>(),
            a_fields[2].value.Get<Key>(), a_fields[3].value.Get<KeyArray>(),
            a_fields[4].value.Get<KeyArray>(), a_fields[5].value.Get<KeyArray>());
    }
};

// The same index contract holds between Fields and Make here. UnitConfigurations is a vector type
// with a codec of its own, so the designs travel as one field value.
template <>
struct Schema<SerializedDeckConfiguration> {
    static constexpr std::string_view kTag = "SerializedDeckConfiguration";
    static std::array<Field, 5> Fields(const SerializedDeckConfiguration* a_deck) {
        return {{
            {"ConfigId", typeid(Key), a_deck ? Box(a_deck->ConfigId()) : Box()},
            {"ConfigName", typeid(std::string), a_deck ? Box(a_deck->ConfigName()) : Box()},
            {"Faction", typeid(Key), a_deck ? Box(a_deck->Faction()) : Box()},
            {"Hero", typeid(Key), a_deck ? Box(a_deck->Hero()) : Box()},
            {"UnitConfigurations", typeid(UnitConfigurations),
             a_deck ? Box(a_deck->UnitConfigurations()) : Box()},
        }};
    }
    static SerializedDeckConfiguration Make(const std::array<Field, 5>& a_fields) {
        return SerializedDeckConfiguration(
            a_fields[0].value.Get<Key>(), a_fields[1].value.Get<std::string>(),
            a_fields[2].value.Get<Key>(), a_fields[3].value.Get<Key>(),
            a_fields[4].value.Get<UnitConfigurations>());
    }
};

// Returns false in every case, so a codec can log the reason and fail in one statement. a_writing
// only picks the wording, "is not serialized" or "is not read".
bool Refused(std::string_view a_record, const std::string& a_reason, bool a_writing) {
    debug::Logger::Error(a_record, Format("{0} is not {1}: {2}", a_record,
                                          a_writing ? "serialized" : "read", a_reason));
    return false;
}

template <class T>
bool WriteRecord(SerialWriter& a_writer, const Box& a_value, std::size_t a_depth) {
    const T& record = a_value.Get<T>();
    // Checked before the field count goes out, so a record that breaks the rules adds nothing to
    // the writer.
    if (const auto reason = Invalid(record)) {
        return Refused(Schema<T>::kTag, *reason, true);
    }
    const auto fields = Schema<T>::Fields(&record);
    a_writer.U32(static_cast<std::uint32_t>(fields.size()));
    for (const Field& field : fields) {
        // Each nested value gets the depth plus one, so the serializer can tell how deep it is:
        // the fields of a deck at depth 0 are written at depth 1.
        if (!a_writer.Text(std::string(field.name), Limits::kMaxFieldNameBytes) ||
            !a_writer.Value(field.value, a_depth + 1)) {
            return false;
        }
    }
    return true;
}

// Reads in two stages: ReadFields settles that the right fields are there with the right types,
// then Invalid judges their contents. a_value is assigned only when both pass, so a refused record
// leaves it untouched.
template <class T>
bool ReadRecord(SerialReader& a_reader, std::size_t a_depth, Box& a_value) {
    auto fields = Schema<T>::Fields(nullptr);
    if (const auto reason = ReadFields(a_reader, a_depth, fields, Schema<T>::kTag)) {
        return Refused(Schema<T>::kTag, *reason, false);
    }
    T record = Schema<T>::Make(fields);
    // A record can be complete and still invalid, for example with a key of none or two arrays of
    // unequal length.
    if (const auto reason = Invalid(record)) {
        return Refused(Schema<T>::kTag, *reason, false);
    }
    a_value = Box(std::move(record));
    return true;
}

// A deck's unit designs: a count, then each design as a value (tag 0x06 and its payload).
bool WriteUnits(SerialWriter& a_writer, const Box& a_value, std::size_t a_depth) {
    const auto& units = a_value.Get<UnitConfigurations>();
    // A deck's own check has already applied this bound; it is repeated because the array is
    // registered as a value type in its own right and can be written without a deck.
    if (units.size() > Limits::kMaxUnitConfigurations) {
        return false;
    }
    a_writer.U32(static_cast<std::uint32_t>(units.size()));
    for (const SerializedUnitConfiguration& unit : units) {
        // Boxing the design sends it through the unit codec, so its tag is written and its rules
        // are checked. One refused design fails the whole array.
        if (!a_writer.Value(Box(unit), a_depth + 1)) {
            return false;
        }
    }
    return true;
}

bool ReadUnits(SerialReader& a_reader, std::size_t a_depth, Box& a_value) {
    std::uint32_t count = 0;
    // Each design takes at least its tag byte, so a count above the bytes left cannot be true: 200
    // designs with 50 bytes remaining are refused. Checking before the reserve keeps a false count
    // from claiming memory.
    if (!a_reader.U32(count) || count > Limits::kMaxUnitConfigurations ||
        count > a_reader.Remaining()) {
        return false;
    }
    UnitConfigurations units;
    units.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Box unit;
        // The reader accepts any value of the allow-list, so the type is checked as well; a plain
        // key in place of a design fails the array.
        if (!a_reader.Value(unit, a_depth + 1) || !unit.Is<SerializedUnitConfiguration>()) {
            return false;
        }
        units.push_back(unit.Get<SerializedUnitConfiguration>());
    }
    a_value = Box(std::move(units));
    return true;
}

// Gives the serializer the three codecs, once per process.
bool RegisterCodecs() {
    // The static's initializer runs on the first call only, and C++ makes concurrent first calls
    // wait for it. Later calls just return the flag, which makes it cheap for the constructors to
    // call this each time.
    static const bool s_registered = [] {
        using serialization::ObjectSerialization;
        using serialization::SerializedTag;
        (void)ObjectSerialization::RegisterRecord(
            SerializedTag::UnitConfiguration,
            {&typeid(SerializedUnitConfiguration), &WriteRecord<SerializedUnitConfiguration>,
             &ReadRecord<SerializedUnitConfiguration>});
        (void)ObjectSerialization::RegisterRecord(
            SerializedTag::UnitConfigurationArray,
            {&typeid(UnitConfigurations), &WriteUnits, &ReadUnits});
        (void)ObjectSerialization::RegisterRecord(
            SerializedTag::DeckConfiguration,
            {&typeid(SerializedDeckConfiguration), &WriteRecord<SerializedDeckConfiguration>,
             &ReadRecord<SerializedDeckConfiguration>});
        return true;
    }();
    return s_registered;
}

// Registered when the program starts, so that bytes received before this process made a
// serialized configuration of its own read back too.
[[maybe_unused]] const bool s_codecsAtStart = RegisterCodecs();

}  // namespace

// Takes the fields as given and checks nothing; Invalid judges them when the design is written or
// has been read. Registering here covers a design made during static initialization, before
// s_codecsAtStart is set.
SerializedUnitConfiguration::SerializedUnitConfiguration(Key a_configId, std::string a_configName,
                                                         Key a_unitTypeId,
                                                         std::vector<Key> a_equipmentSlotIds,
                                                         std::vector<Key> a_equipmentIds,
                                                         std::vector<Key> a_abilityIds)
    : m_configId(std::move(a_configId)),
      m_configName(std::move(a_configName)),
      m_unitTypeId(std::move(a_unitTypeId)),
      m_equipmentSlotIds(std::move(a_equipmentSlotIds)),
      m_equipmentIds(std::move(a_equipmentIds)),
      m_abilityIds(std::move(a_abilityIds)) {
    (void)RegisterCodecs();
}

SerializedUnitConfiguration::SerializedUnitConfiguration(
    const AbstractUnitConfiguration& a_configuration)
    : m_configId(a_configuration.ConfigId()),
      m_configName(a_configuration.ConfigName()),
      m_unitTypeId(a_configuration.UnitTypeId()),
      m_abilityIds(a_configuration.AbilityIds()) {
    // Both arrays grow in the same step, which keeps them parallel: slots A and B holding X and Y
    // become {A, B} and {X, Y}. The slot is dereferenced, so it must not be null. Without
    // equipment both stay empty, which Invalid accepts.
    for (const auto& [slot, equipment] : a_configuration.EquipmentsIds()) {
        m_equipmentSlotIds.push_back(slot->Id());
        m_equipmentIds.push_back(equipment);
    }
    (void)RegisterCodecs();
}

// Like the unit constructor, it accepts any values; a missing hero or an overlong name shows up
// only when the deck is serialized.
SerializedDeckConfiguration::SerializedDeckConfiguration(
    Key a_configId, std::string a_configName, Key a_faction, Key a_hero,
    std::vector<SerializedUnitConfiguration> a_unitConfigurations)
    : m_configId(std::move(a_configId)),
      m_configName(std::move(a_configName)),
      m_faction(std::move(a_faction)),
      m_hero(std::move(a_hero)),
      m_unitConfigurations(std::move(a_unitConfigurations)) {
    (void)RegisterCodecs();
}

// The faction is passed in by the caller, while id, name, hero and units are taken from the deck.
SerializedDeckConfiguration::SerializedDeckConfiguration(const DeckConfiguration& a_deck,
                                                         Key a_faction)
    : m_configId(a_deck.ConfigId()),
      m_configName(a_deck.ConfigName()),
      m_faction(std::move(a_faction)),
      m_hero(a_deck.Hero()) {
    // Keeps the deck's order and its repeats: a design entered twice is serialized twice. Each
    // entry is dereferenced, so none may be null.
    for (const UnitConfigurationPtr& unit : a_deck.UnitConfigurations()) {
        m_unitConfigurations.emplace_back(*unit);
    }
    (void)RegisterCodecs();
}

// The codecs are registered first, since Deserialize can read a deck only once its record types
// are known.
std::optional<SerializedDeckConfiguration> SerializedDeckConfiguration::FromBytes(
    const std::optional<serialization::Bytes>& a_bytes) {
    (void)RegisterCodecs();
    std::optional<SerializedDeckConfiguration> deck =
        serialization::ObjectSerialization::Deserialize<SerializedDeckConfiguration>(a_bytes);
    // Having no bytes is an ordinary case and stays silent; only bytes that were given and failed
    // are logged. A codec that refused a record has already logged its reason, so this line adds
    // the size.
    if (!deck && a_bytes) {
        debug::Logger::Error(
            Schema<SerializedDeckConfiguration>::kTag,
            Format("SerializedDeckConfiguration cannot be read from {0} bytes", a_bytes->size()));
    }
    return deck;
}

}  // namespace kel::game::configuration
