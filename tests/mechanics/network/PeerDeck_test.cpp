// The peer's deck against the tests' own content (support/content/DB): the content's own deck
// is accepted, and a table of bad decks, forged byte by byte as a peer could send them, is
// rejected with its reason, without registering any received key.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/structure/KeyFactory.h"
#include "core/structure/external/CityHash.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/network/PeerDeck.h"
#include "mechanics/support/MatchFixture.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::configuration::SerializedDeckConfiguration;
using kel::network::PeerDeck;
using kel::serialization::Bytes;
using kel::structure::Key;

// Received names this device does not know: keys with a hash of their own, never computed.
constexpr std::uint32_t kGhostHash = 0x0BAD0001u;
// Every ghost carries the same hash and differs in its name alone, so one lookup of that hash at
// the end of the table test covers all the spoiled decks.
Key Ghost(const char* a_name) {
    return Key(a_name, kGhostHash);
}

// A deck as a peer may write it, including what this build's writer refuses.
struct ForgedDesign {
    Key id;
    Key unitType;
    // Slots and equipment are parallel: equipment[i] is mounted in slots[i]. They are separate
    // vectors so that a case can make their lengths differ.
    std::vector<Key> slots;
    std::vector<Key> equipment;
    std::vector<Key> abilities;
};
struct ForgedDeck {
    Key faction;
    Key hero;
    std::vector<ForgedDesign> designs;
};

// The serializer's byte layout (docs/DESIGN.md, "Serialized values"), written here apart
// from the writer so that a test can break the writer's rules.
class Forger {
public:
    // Writes the deck in one pass, with each count ahead of what it counts. Nothing is checked
    // here: duplicate ids, unequal arrays and unknown keys go out as given, so that the rejection
    // has to come from the reader or the rules.
    Bytes Deck(const ForgedDeck& a_deck) {
        // Assigning the header drops the bytes of an earlier call, so one Forger can write several
        // decks in a row.
        m_bytes = {'K', 'S', 'E', 'R', 1};
        Tag(0x07);
        // This count must match the five named fields that follow, from ConfigId to
        // UnitConfigurations. Adding or removing a field means changing it too, or the good deck
        // becomes unreadable as well.
        U32(5);
        Field("ConfigId");
        KeyValue(Key("PeerDeck"));
        Field("ConfigName");
        Text(0x03, "Peer's deck");
        Field("Faction");
        KeyValue(a_deck.faction);
        Field("Hero");
        KeyValue(a_deck.hero);
        Field("UnitConfigurations");
        Tag(0x08);
        // The count comes from the vector with no upper limit, which lets the case with too many
        // designs reach the reader.
        U32(static_cast<std::uint32_t>(a_deck.designs.size()));
        for (const ForgedDesign& design : a_deck.designs) {
            Tag(0x06);
            // Six fields per design, under the same rule as the deck's own count.
            U32(6);
            Field("ConfigId");
            KeyValue(design.id);
            Field("ConfigName");
            Text(0x03, design.id.FullPath());
            Field("UnitTypeId");
            KeyValue(design.unitType);
            Field("EquipmentSlotIds");
            KeyArray(design.slots);
            Field("EquipmentIds");
            KeyArray(design.equipment);
            Field("AbilityIds");
            KeyArray(design.abilities);
        }
        return m_bytes;
    }

private:
    void Tag(std::uint8_t a_tag) { m_bytes.push_back(a_tag); }
    // Lowest byte first: the ghost hash 0x0BAD0001 is written as 01 00 AD 0B.
    void U32(std::uint32_t a_value) {
        for (int shift = 0; shift < 32; shift += 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(a_value >> shift));
        }
    }
    // A byte length and then the bytes, with no terminator and no escaping, so the line break in
    // one of the spoiled names reaches the reader unchanged.
    void Raw(const std::string& a_text) {
        U32(static_cast<std::uint32_t>(a_text.size()));
        m_bytes.insert(m_bytes.end(), a_text.begin(), a_text.end());
    }
    void Text(std::uint8_t a_tag, const std::string& a_text) {
        Tag(a_tag);
        Raw(a_text);
    }
    // A field name has no tag in front of it, unlike a text value, which goes through Text.
    void Field(const std::string& a_name) { Raw(a_name); }
    // The hash is written as the key carries it and is not worked out from the name. A ghost
    // therefore arrives with a hash that its text does not produce, and the text itself appears
    // twice, before and after the hash.
    void KeyValue(const Key& a_key) {  // namespace-less keys: the name is the full path
        Text(0x04, a_key.FullPath());
        U32(a_key.Hash());
        Raw(a_key.FullPath());
        Tag(0x00);
    }
    // An empty vector still writes its tag and a count of zero, as the designs without abilities
    // do.
    void KeyArray(const std::vector<Key>& a_keys) {
        Tag(0x05);
        U32(static_cast<std::uint32_t>(a_keys.size()));
        for (const Key& key : a_keys) {
            KeyValue(key);
        }
    }

    Bytes m_bytes;
};

class PeerDeckTest : public testsupport::EngineTest {
protected:
    // The content has to be installed before Load, which takes no arguments. A failed assertion
    // here keeps the test body from running with an empty m_content.
    void SetUp() override {
        matchtest::InstallContent(matchtest::MatchContentKind::Fixture);
        auto content = kel::match::MatchContent::Load();
        ASSERT_TRUE(content.has_value());
        m_content = std::move(*content);
    }

    // The content's deck as its player would publish it: the Vuzu hero "Hero" with its design
    // first, then the gunner, the guard and the brute.
    static ForgedDeck ContentDeck() {
        // The tests spoil designs by index, so the order is part of the contract: 0 is Hero, 1
        // Gunner, 2 Guard, 3 Brute. Gun goes with Arm and Plate with Back, and a new pairing would
        // have to fit the content's slots.
        const Key arm("Arm");
        const Key back("Back");
        const Key gun("Gun");
        const Key plate("Plate");
        return ForgedDeck{
            Key("Vuzu"),
            Key("Hero"),
            {ForgedDesign{Key("Hero"), Key("Vuzu.Bestia"), {arm, back}, {gun, plate}, {}},
             ForgedDesign{Key("Gunner"), Key("Vuzu.Trooper"), {arm}, {gun}, {}},
             ForgedDesign{Key("Guard"), Key("Vuzu.Trooper"), {back}, {plate}, {}},
             ForgedDesign{Key("Brute"), Key("Vuzu.Trooper"), {arm, back}, {gun, plate}, {}}}};
    }

    // Names Vuzu.Bestia as the hero type of the Vuzu, which is where the expected text of the case
    // without a hero design comes from. No abilities are listed, so under these rules a design
    // with an ability is rejected.
    PeerDeck Rules() const { return PeerDeck(m_content, {{Key("Vuzu"), Key("Vuzu.Bestia")}}); }

    kel::match::MatchContent m_content;
};

TEST_F(PeerDeckTest, TheContentsOwnDeckIsAccepted) {
    const ForgedDeck forged = ContentDeck();
    ASSERT_EQ(forged.designs.size(), 4U);
    const auto result = Rules().Accept(Forger().Deck(forged));
    // An assertion that stops the test, because the lines below dereference result.deck.
    ASSERT_TRUE(result.Accepted()) << result.error;
    EXPECT_EQ(result.deck->Hero(), Key("Hero"));
    EXPECT_EQ(result.deck->UnitConfigurations().size(), 4U);
    // Index 3 is Brute, the last design written: its two pieces must come back in slot order, Gun
    // before Plate.
    EXPECT_EQ(result.deck->UnitConfigurations()[3].EquipmentIds(),
              (std::vector<Key>{Key("Gun"), Key("Plate")}));
    // The writer's bytes are the same deck.
    const auto written =
        kel::serialization::ObjectSerialization::SerializeToByteArray(kel::Box(*result.deck));
    // Compares the whole optionals: a rejection of the written bytes would give an empty deck,
    // which does not equal the accepted one.
    EXPECT_EQ(Rules().Accept(written).deck, result.deck);
    EXPECT_FALSE(testsupport::EngineLogContains("rejected"));
}

TEST_F(PeerDeckTest, ABadDeckRejectsThePeerWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(ForgedDeck&)> spoil;
        std::string error;  // the end of the rejection
    };
    // Each case spoils an otherwise good deck, so the expected reason can only come from the
    // spoiled part. The error text leaves out the common prefix, which the loop adds.
    const std::vector<Case> cases = {
        {"unknown unit type",
         [](ForgedDeck& a_d) { a_d.designs[1].unitType = Ghost("Vuzu.Ghost"); },
         "the design Gunner has the unknown unit type Vuzu.Ghost"},
        {"unknown equipment",
         [](ForgedDeck& a_d) { a_d.designs[1].equipment[0] = Ghost("Railgun"); },
         "the design Gunner mounts the unknown equipment Railgun"},
        {"slot the unit does not offer",
         [](ForgedDeck& a_d) { a_d.designs[2].slots[0] = Ghost("Tail"); },
         "the design Guard uses the slot Tail, which its unit does not offer"},
        {"equipment in a slot it does not fit",
         [](ForgedDeck& a_d) { a_d.designs[1].slots[0] = Key("Back"); },
         "the design Gunner mounts Gun in the slot Back, which it does not fit"},
        {"one slot twice",
         [](ForgedDeck& a_d) {
             // The slots go from Arm, Back to Arm, Arm while Gun and Plate stay mounted. The
             // expected reason is the repeated slot, not whether Plate fits there.
             a_d.designs[3].slots[1] = Key("Arm");
             a_d.designs[3].equipment[1] = Key("Plate");
         },
         "the design Brute uses the slot Arm twice"},
        {"unequal arrays", [](ForgedDeck& a_d) { a_d.designs[3].equipment.pop_back(); },
         "its bytes hold no readable deck"},
        {"an ability where the content gives none",
         [](ForgedDeck& a_d) { a_d.designs[1].abilities = {Ghost("Ability.7")}; },
         "the design Gunner has the unknown ability Ability.7"},
        {"hero the content does not know", [](ForgedDeck& a_d) { a_d.hero = Ghost("Champion"); },
         "the hero Champion is no hero of the content"},
        {"hero of another faction", [](ForgedDeck& a_d) { a_d.hero = Key("Rival"); },
         "the hero Rival leads the Council, not the Vuzu"},
        {"no design of the hero type",
         [](ForgedDeck& a_d) { a_d.designs.erase(a_d.designs.begin()); },
         "no design is of the hero type Vuzu.Bestia"},
        {"two designs of one id", [](ForgedDeck& a_d) { a_d.designs[2].id = Key("Gunner"); },
         "two designs have the id Gunner"},
        {"unknown faction", [](ForgedDeck& a_d) { a_d.faction = Ghost("Krell"); },
         "the faction Krell is unknown"},
        {"too many designs",
         [](ForgedDeck& a_d) {
             // The deck is filled up with copies of Gunner to one over the limit. Those copies
             // also share an id, yet the expected reason is unreadable bytes, so the count must be
             // refused before ids are compared.
             const ForgedDesign gunner = a_d.designs[1];
             a_d.designs.resize(
                 kel::game::configuration::SerializedConfigurationLimits::kMaxUnitConfigurations +
                     1,
                 gunner);
         },
         "its bytes hold no readable deck"},
        {"a name that breaks the log",
         [](ForgedDeck& a_d) { a_d.designs[1].unitType = Ghost("Vuzu.\nGhost"); },
         "the design Gunner has the unknown unit type Vuzu.?Ghost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing the log, lines from earlier cases would stay in it, and the count of
        // exactly one below would no longer speak for this case alone.
        testsupport::ClearEngineLog();
        ForgedDeck forged = ContentDeck();
        c.spoil(forged);
        const auto result = Rules().Accept(Forger().Deck(forged));
        EXPECT_FALSE(result.Accepted());
        EXPECT_EQ(result.error, "the peer's deck is rejected: " + c.error);
        // The same text must be both returned and logged, once. For the name with a line break
        // this means the question mark replaces it in both places.
        EXPECT_EQ(testsupport::EngineLogCount("the peer's deck is rejected: " + c.error), 1U);
    }
    // No received key was registered, neither under the hash it came with nor under its
    // name's, and the rules still take the good deck.
    using kel::structure::KeyFactory;
    // Asks whether the hash is still free for a different text. Had a ghost been registered under
    // it, its name would clash with this one.
    EXPECT_TRUE(KeyFactory::CheckIfHashIsUnique(kGhostHash, "Another text"));
    // The second way to leak a key is to build it from the received text, which would register it
    // under the hash computed from that text.
    for (const char* name : {"Vuzu.Ghost", "Railgun", "Tail", "Champion", "Krell"}) {
        EXPECT_TRUE(KeyFactory::CheckIfHashIsUnique(
            kel::structure::external::CityHash::CityHash32(name), "Another text"))
            << name;
    }
    EXPECT_TRUE(Rules().Accept(Forger().Deck(ContentDeck())).Accepted());
}

TEST_F(PeerDeckTest, BytesThatHoldNoDeckRejectThePeer) {
    // The last design has no abilities, so the deck ends in the four bytes of a zero count. The
    // case that is cut short drops the last of them, leaving a deck that breaks off inside its
    // final number.
    const Bytes good = Forger().Deck(ContentDeck());
    const std::vector<std::pair<const char*, std::optional<Bytes>>> cases = {
        {"garbage", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'd', 'e', 'c', 'k'}},
        {"cut short", Bytes(good.begin(), good.end() - 1)},
        {"another value",
         kel::serialization::ObjectSerialization::SerializeToByteArray(kel::Box(Key("Vuzu")))},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const auto result = Rules().Accept(bytes);
        EXPECT_FALSE(result.Accepted());
        EXPECT_EQ(result.error, "the peer's deck is rejected: its bytes hold no readable deck");
    }
    // A missing deck has a reason of its own, kept apart from bytes that are present but
    // unreadable.
    EXPECT_EQ(Rules().Accept(std::nullopt).error,
              "the peer's deck is rejected: the peer published none");
}

TEST_F(PeerDeckTest, ThePlayerPropertyIsReadAsTheDeck) {
    using platform::multiplayer::Property;
    using platform::multiplayer::Value;
    // The property is looked up by this key's full path, so the wrong type in the second step is
    // found under the right name and not taken for a missing deck.
    const std::string name =
        SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath();
    platform::multiplayer::RoomPlayer player{2, false, {}};
    EXPECT_EQ(Rules().Accept(player).error, "the peer's deck is rejected: the peer published none");
    player.properties = {Property{name, Value::Int(7)}};
    EXPECT_EQ(Rules().Accept(player).error,
              "the peer's deck is rejected: the property holds no bytes");
    player.properties = {Property{name, Value::Bytes(Forger().Deck(ContentDeck()))}};
    EXPECT_TRUE(Rules().Accept(player).Accepted());
}

TEST_F(PeerDeckTest, ACheckedDeckWithUnequalArraysIsRefused) {
    using kel::game::configuration::SerializedUnitConfiguration;
    // Built directly as an object, since the reader already refuses unequal arrays as unreadable
    // bytes. This is the way to reach the length check inside Check.
    const SerializedDeckConfiguration deck(
        Key("PeerDeck"), "Peer's deck", Key("Vuzu"), Key("Hero"),
        {SerializedUnitConfiguration(Key("Hero"), "Hero", Key("Vuzu.Bestia"),
                                     {Key("Arm"), Key("Back")}, {Key("Gun")}, {})});
    // Check returns a reason only when it refuses; an accepted deck would turn into the empty text
    // here and fail the comparison.
    EXPECT_EQ(Rules().Check(deck).value_or(""), "the design Hero has 2 slots and 1 equipment");
}

TEST_F(PeerDeckTest, KnownAbilitiesAreAllowed) {
    ForgedDeck forged = ContentDeck();
    forged.designs[1].abilities = {Key("7")};
    // The third argument lists the abilities a design may carry. Gunner's 7 is on it, while the
    // table test shows an ability being rejected when no list is given.
    const PeerDeck rules(m_content, {{Key("Vuzu"), Key("Vuzu.Bestia")}}, {Key("7"), Key("8")});
    EXPECT_TRUE(rules.Accept(Forger().Deck(forged)).Accepted());
}

}  // namespace
