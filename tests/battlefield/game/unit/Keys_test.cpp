// The unit vocabulary: the texts of the five Game.Unit.Keys tables.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/unit/Keys.h"

namespace {

using kel::game::unit::Keys;
using kel::structure::Key;

// Walks one list of keys and literal texts, checks each key three ways, then checks that the table
// itself is a single object.
TEST(UnitKeys, EveryTableHoldsItsNamespaceLessTexts) {
    const Keys::PlayerKeys& player = Keys::Player();
    const Keys::TypeKeys& type = Keys::Type();
    const Keys::ConfigurationKeys& configuration = Keys::Configuration();
    const Keys::UnitStates& states = Keys::States();
    // The texts are literals because they can differ from the member names: UnitTypeSlot holds
    // "UnitType.Slot", and TransferredConfiguration is spelled with one r before the "ed" in its
    // text. Changing a text in the tables must fail here.
    const std::vector<std::pair<const Key*, const char*>> keys = {
        {&player.Player, "Player"},
        {&player.PlayerType, "PlayerType"},
        {&player.HumanPlayerType, "HumanPlayerType"},
        {&player.AIPlayerType, "AIPlayerType"},
        {&player.NetworkPlayerType, "NetworkPlayerType"},
        {&Keys::Faction().Faction, "Faction"},
        {&type.Unit, "Unit"},
        {&type.UnitType, "UnitType"},
        {&type.UnitTypeSlot, "UnitType.Slot"},
        {&configuration.ConfigurationName, "ConfigurationName"},
        {&configuration.TransferredConfiguration, "TransferedConfiguration"},
        {&configuration.TransferredActor, "TransferredActor"},
        {&states.Attack, "Attack"},
        {&states.PerformAbility, "PerformAbility"},
        {&states.Move, "Move"},
        {&states.Build, "Build"},
        {&states.LevelUp, "LevelUp"},
        {&states.RadGenerate, "RadGenerate"},
        {&states.Died, "Died"},
    };
    for (const auto& [key, text] : keys) {
        SCOPED_TRACE(text);
        EXPECT_EQ(key->FullPath(), text);
        // A key built from the same text is equal, so lookups go by content.
        EXPECT_EQ(*key, Key(text));
        // A dot in the text makes no namespace: "UnitType.Slot" is checked here too.
        EXPECT_FALSE(key->Namespace().HasValue());
    }
    // Compares addresses, not contents.
    EXPECT_EQ(&Keys::States(), &Keys::States()) << "one table";
}

}  // namespace
