/*
 * Pins the byte format of serialized decks and unit designs from both sides. Deck builds an object
 * through the ordinary types, while Value, Record, Units and Document put the same document
 * together by hand; the two must agree byte for byte and read back equal. The hand-built form is
 * then the good starting point from which With and false counts make broken documents that reading
 * must refuse. The last test hands invalid objects to the writer and expects a logged refusal
 * there too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/configuration/SerializedUnitConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/SlotId.h"
#include "core/serialization/ObjectSerialization.h"
#include "support/TestEnvironment.h"

using kel::Box;
using kel::game::configuration::AbstractUnitConfiguration;
using kel::game::configuration::DeckConfiguration;
using kel::game::configuration::SerializedDeckConfiguration;
using kel::game::configuration::SerializedUnitConfiguration;
using kel::game::configuration::UnitConfiguration;
using kel::game::crafting::MakeSlotId;
using kel::serialization::Bytes;
using kel::serialization::KeyArray;
using kel::serialization::ObjectSerialization;
using kel::serialization::SerialWriter;
using kel::structure::Key;

namespace {

// A design as a store holds it: hash-only id, two slots filled out of key order.
std::shared_ptr<UnitConfiguration> Striker() {
    // The weapon slot is set before the armor slot, and the tests expect that same order in the
    // output, so sorting the slots by name would break them.
    AbstractUnitConfiguration::EquipmentIds slots;
    slots.Set(MakeSlotId(Key("Slot.Weapon")), Key("Weapon.Laser"));
    slots.Set(MakeSlotId(Key("Slot.Armor")), Key("Armor.Plate"));
    return std::make_shared<UnitConfiguration>(
        Key("Striker", 1u), "Striker", Key("Council.Gladius"), slots,
        std::vector{Key("Ability.Shield"), Key("Ability.Heal")}, nullptr,
        UnitConfiguration::EquipmentTableIdMap(), std::vector<kel::mvc::TableIdPtr>());
}

// The null entry sits between two designs, so three entries give two units. The faction is not an
// argument of the deck and is handed over separately.
SerializedDeckConfiguration Deck() {
    // A none entry is no deck entry.
    const DeckConfiguration deck(Key("", 10u), "Alpha", Key("Hero.Gladius"),
                                 {Striker(), nullptr, Striker()});
    return SerializedDeckConfiguration(deck, Key("Council"));
}

// The documented layout, written field by field: a record is its tag, a field count, then
// each field as its name and one value.
struct Field {
    std::string name;
    Bytes value;
};
using Fields = std::vector<Field>;

// Encodes a single value with the library's own SerialWriter. Keys, texts and key arrays are
// therefore not spelled out by hand; only records, unit lists and the header are.
Bytes Value(const Box& a_value) {
    Bytes bytes;
    SerialWriter writer(bytes);
    EXPECT_TRUE(writer.Value(a_value, 1));
    return bytes;
}

// A count of -1, converted to unsigned, stands for the real number of fields. Another count is
// written as given and the fields stay as they are: a deck has five, so 6 announces one that is
// not there.
Bytes Record(std::uint8_t a_tag, const Fields& a_fields,
             std::uint32_t a_count = std::uint32_t(-1)) {
    Bytes bytes;
    SerialWriter writer(bytes);
    writer.U8(a_tag);
    writer.U32(a_count == std::uint32_t(-1) ? static_cast<std::uint32_t>(a_fields.size())
                                            : a_count);
    for (const Field& field : a_fields) {
        EXPECT_TRUE(writer.Text(field.name));
        // The encoded value goes straight into the vector that the writer also fills, between two
        // names. This works only as long as the writer appends at the vector's current end.
        bytes.insert(bytes.end(), field.value.begin(), field.value.end());
    }
    return bytes;
}

// A list is its tag, a count and the elements one after another, without names. The count can be
// falsified as in Record: 2 over a single unit promises a second that never comes.
Bytes Units(const std::vector<Bytes>& a_units, std::uint32_t a_count = std::uint32_t(-1)) {
    Bytes bytes;
    SerialWriter writer(bytes);
    writer.U8(0x08);
    writer.U32(a_count == std::uint32_t(-1) ? static_cast<std::uint32_t>(a_units.size()) : a_count);
    for (const Bytes& unit : a_units) {
        bytes.insert(bytes.end(), unit.begin(), unit.end());
    }
    return bytes;
}

Bytes Document(const Bytes& a_value) {
    Bytes bytes = {'K', 'S', 'E', 'R', 1};
    bytes.insert(bytes.end(), a_value.begin(), a_value.end());
    return bytes;
}

// The order matters, because the result is compared byte for byte with the serializer's output.
// Equal indices of EquipmentSlotIds and EquipmentIds belong together: Slot.Armor holds
// Armor.Plate.
Fields UnitFields() {
    return {
        {"ConfigId", Value(Box(Key("Striker", 1u)))},
        {"ConfigName", Value(Box(std::string("Striker")))},
        {"UnitTypeId", Value(Box(Key("Council.Gladius")))},
        {"EquipmentSlotIds", Value(Box(KeyArray{Key("Slot.Weapon"), Key("Slot.Armor")}))},
        {"EquipmentIds", Value(Box(KeyArray{Key("Weapon.Laser"), Key("Armor.Plate")}))},
        {"AbilityIds", Value(Box(KeyArray{Key("Ability.Shield"), Key("Ability.Heal")}))},
    };
}

Fields DeckFields(const Bytes& a_units) {
    return {
        {"ConfigId", Value(Box(Key("", 10u)))},  {"ConfigName", Value(Box(std::string("Alpha")))},
        {"Faction", Value(Box(Key("Council")))}, {"Hero", Value(Box(Key("Hero.Gladius")))},
        {"UnitConfigurations", a_units},
    };
}

Bytes DeckBytes(const Fields& a_unit) {
    const Bytes unit = Record(0x06, a_unit);
    return Document(Record(0x07, DeckFields(Units({unit, unit}))));
}

// The fields with one replaced (or, for an empty value, removed).
Fields With(Fields a_fields, const std::string& a_name, Bytes a_value) {
    for (auto field = a_fields.begin(); field != a_fields.end(); ++field) {
        if (field->name == a_name) {
            if (a_value.empty()) {
                a_fields.erase(field);
            } else {
                field->value = std::move(a_value);
            }
            return a_fields;
        }
    }
    // A name that is not found becomes a new last field, which is how the unknown field Colour
    // gets into a unit.
    a_fields.push_back({a_name, std::move(a_value)});
    return a_fields;
}

}  // namespace

TEST(SerializedConfiguration, ADeckCarriesEachSlotAtMatchingIndices) {
    const SerializedDeckConfiguration deck = Deck();
    EXPECT_EQ(deck.ConfigId().Hash(), 10u);
    EXPECT_EQ(deck.ConfigName(), "Alpha");
    EXPECT_EQ(deck.Faction(), Key("Council"));
    EXPECT_EQ(deck.Hero(), Key("Hero.Gladius"));
    ASSERT_EQ(deck.UnitConfigurations().size(), 2u);
    const SerializedUnitConfiguration& unit = deck.UnitConfigurations()[0];
    EXPECT_EQ(unit.EquipmentSlotIds(), (KeyArray{Key("Slot.Weapon"), Key("Slot.Armor")}));
    EXPECT_EQ(unit.EquipmentIds(), (KeyArray{Key("Weapon.Laser"), Key("Armor.Plate")}));
    EXPECT_EQ(unit.AbilityIds(), (KeyArray{Key("Ability.Shield"), Key("Ability.Heal")}));
    EXPECT_EQ(SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath(),
              "SerializedDeckConfiguration");
}

TEST(SerializedConfiguration, BytesFollowTheDocumentedLayoutAndReadBack) {
    const SerializedDeckConfiguration deck = Deck();
    const std::optional<Bytes> bytes = ObjectSerialization::SerializeToByteArray(Box(deck));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, DeckBytes(UnitFields()));

    const auto back = SerializedDeckConfiguration::FromBytes(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, deck);
    // Keys keep their names: the hash-only deck id stays nameless, the design's id named.
    EXPECT_EQ(back->ConfigId().FullPath(), "");
    EXPECT_EQ(back->UnitConfigurations()[0].ConfigId().FullPath(), "Striker");
    EXPECT_EQ(back->UnitConfigurations()[0].UnitTypeId().FullPath(), "Council.Gladius");
    // A design on its own is on the allow-list too.
    const Box unit(deck.UnitConfigurations()[0]);
    EXPECT_EQ(ObjectSerialization::Deserialize(ObjectSerialization::SerializeToByteArray(unit)),
              unit);
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST(SerializedConfiguration, AnUnknownFieldIsLoggedAndDropped) {
    // Colour is a seventh field with a readable value. Dropping it leaves the six known ones, so
    // the result equals Deck. DeckBytes puts the same unit in twice, hence two log lines.
    const Bytes bytes = DeckBytes(With(UnitFields(), "Colour", Value(Box(std::int32_t{3}))));
    const auto read = SerializedDeckConfiguration::FromBytes(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Deck());
    EXPECT_EQ(
        testsupport::EngineLogCount("SerializedUnitConfiguration drops the unknown field Colour"),
        2u);
}

TEST(SerializedConfiguration, MalformedOrInvalidBytesGiveNone) {
    const Bytes unit = Record(0x06, UnitFields());
    const KeyArray sixtyFive(65, Key("Slot.Weapon"));
    // Each case departs from a readable deck. The false counts are 17 and 6 over five fields, and
    // 257 and 2 over one unit. With 65 slots both arrays have that length, so unequal lengths
    // cannot be the reason for the refusal. An unknown field is dropped only if its value can be
    // read: 0x7F cannot, so the deck is refused although the field would have been ignored.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"trailing bytes", [] {
             Bytes bytes = DeckBytes(UnitFields());
             bytes.push_back(0);
             return bytes;
         }()},
        {"a field count beyond the bound",
         Document(Record(0x07, DeckFields(Units({unit})), 17))},
        {"a field count beyond the fields", Document(Record(0x07, DeckFields(Units({unit})), 6))},
        {"more unit configurations than the bound", Document(Record(0x07, DeckFields(Units({unit}, 257))))},
        {"more unit configurations than the bytes", Document(Record(0x07, DeckFields(Units({unit}, 2))))},
        {"a unit configuration that is a key",
         Document(Record(0x07, DeckFields(Units({Value(Box(Key("Striker")))}))))},
        {"slot and equipment arrays of unequal length",
         DeckBytes(With(UnitFields(), "EquipmentIds", Value(Box(KeyArray{Key("Weapon.Laser")}))))},
        {"more slots than the bound",
         DeckBytes(With(With(UnitFields(), "EquipmentSlotIds", Value(Box(sixtyFive))),
                        "EquipmentIds", Value(Box(sixtyFive))))},
        {"a none slot", DeckBytes(With(UnitFields(), "EquipmentSlotIds",
                                       Value(Box(KeyArray{Key(), Key("Slot.Armor")}))))},
        {"a none unit type", DeckBytes(With(UnitFields(), "UnitTypeId", Value(Box(Key()))))},
        {"a name beyond the bound",
         DeckBytes(With(UnitFields(), "ConfigName", Value(Box(std::string(1025, 'a')))))},
        {"a field name beyond the bound",
         DeckBytes(With(UnitFields(), std::string(65, 'f'), Value(Box(true))))},
        {"a missing field", DeckBytes(With(UnitFields(), "AbilityIds", {}))},
        {"a field given twice", [&] {
             // Repeats ConfigId at the end. Record counts seven fields, so the count is right and
             // only the repetition can cause the refusal.
             Fields fields = UnitFields();
             fields.push_back(fields.front());
             return DeckBytes(fields);
         }()},
        {"a field of another type", DeckBytes(With(UnitFields(), "ConfigName", Value(Box(Key("x")))))},
        {"a missing deck field",
         Document(Record(0x07, With(DeckFields(Units({unit})), "Hero", {})))},
        {"a malformed unknown field",
         DeckBytes(With(UnitFields(), "Colour", Bytes{0x7F}))},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clearing for each case means that the log check after the loop sees only the lines of
        // the last case.
        testsupport::ClearEngineLog();
        EXPECT_FALSE(SerializedDeckConfiguration::FromBytes(testCase.bytes).has_value());
        EXPECT_FALSE(ObjectSerialization::Deserialize(testCase.bytes).HasValue());
    }
    EXPECT_TRUE(testsupport::EngineLogContains("SerializedDeckConfiguration cannot be read from"));
    // Every truncation of a good deck.
    const Bytes good = DeckBytes(UnitFields());
    // Runs from empty input to one byte short of the whole document. Counts stand ahead of their
    // contents, so a cut leaves something announced but missing.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(SerializedDeckConfiguration::FromBytes(truncated).has_value()) << length;
    }
}

// The constructors accept these invalid values; the refusal comes at serialization. The sizes
// match those of the reading test: 1025 characters and 257 designs are too many on both sides.
TEST(SerializedConfiguration, WritingRefusesWhatReadingRefuses) {
    const SerializedUnitConfiguration unequal(Key("", 1u), "A", Key("Council.Gladius"),
                                              {Key("Slot.Weapon")}, {}, {});
    const SerializedUnitConfiguration longName(Key("", 1u), std::string(1025, 'a'),
                                               Key("Council.Gladius"), {}, {}, {});
    // A valid design, so that in the decks built from it only the number of designs or the missing
    // faction can cause the refusal.
    const SerializedUnitConfiguration fine(Key("", 1u), "A", Key("Council.Gladius"), {}, {}, {});
    const struct {
        const char* name;
        Box value;
    } cases[] = {
        {"unequal arrays", Box(unequal)},
        {"a long name", Box(longName)},
        {"a deck with an invalid design",
         Box(SerializedDeckConfiguration(Key("", 1u), "D", Key("Council"), Key("Hero"),
                                         {unequal}))},
        {"a deck of too many designs",
         Box(SerializedDeckConfiguration(Key("", 1u), "D", Key("Council"), Key("Hero"),
                                         std::vector(257, fine)))},
        {"a deck without faction",
         Box(SerializedDeckConfiguration(Key("", 1u), "D", Key(), Key("Hero"), {fine}))},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case must log its own refusal; a line left over from the case before would satisfy
        // the check below.
        testsupport::ClearEngineLog();
        EXPECT_FALSE(ObjectSerialization::SerializeToByteArray(testCase.value).has_value());
        EXPECT_TRUE(testsupport::EngineLogContains("is not serialized"));
    }
}
