#pragma once
// The configuration stores' key tables (Configuration.Keys): the child tables and columns of
// the unit and deck configuration tables, and the ids of their statements. Every key is
// namespace-less, so its text is the SQLite name. The configuration tables themselves
// ("UnitConfiguration", "DefaultUnitConfiguration", "DeckConfiguration") are named by the
// game, which passes them to the stores.

#include "core/structure/Key.h"

namespace kel::game::configuration {

struct Keys {
    struct TableKeys {
        structure::Key UnitMount{"UnitMount"};
        structure::Key UnitAbility{"UnitAbility"};
        structure::Key DeckUnit{"DeckUnit"};
    };
    struct ColumnKeys {
        structure::Key UnitConfigurationKey{"UnitConfigurationKey"};
        structure::Key UnitConfigurationName{"UnitConfigurationName"};
        structure::Key UnitTypeKey{"UnitTypeKey"};
        structure::Key SlotKey{"SlotKey"};
        structure::Key EquipmentKey{"EquipmentKey"};
        structure::Key AbilityConfigurationId{"AbilityConfigurationId"};
        structure::Key DeckConfigurationKey{"DeckConfigurationKey"};
        structure::Key DeckConfigurationName{"DeckConfigurationName"};
        structure::Key HeroKey{"HeroKey"};
    };
    // Statement ids; those of a configuration table are joined with its name.
    struct QueryKeys {
        structure::Key InsertQuery{"InsertQuery"};
        structure::Key OverwriteQuery{"OverwriteQuery"};
        structure::Key DeleteQuery{"DeleteQuery"};
        structure::Key InsertSlotsQueryId{"InsertSlotsQueryId"};
        structure::Key DeleteSlotsQueryId{"DeleteSlotsQueryId"};
        structure::Key InsertAbilityQueryId{"InsertAbilityQueryId"};
        structure::Key DeleteAbilityQueryId{"DeleteAbilityQueryId"};
        structure::Key InsertUnitConfigQueryId{"InsertUnitConfigQueryId"};
        structure::Key DeleteUnitConfigQueryId{"DeleteUnitConfigQueryId"};
        // The next free configuration key (also past the keys of deck entries), the stored
        // keys passed over as no key hash, whether the deck entry table exists, and the keys
        // another table holds too.
        structure::Key NextFreeKeyQuery{"NextFreeKeyQuery"};
        structure::Key NextFreeKeyWithDecksQuery{"NextFreeKeyWithDecksQuery"};
        structure::Key UnusableKeysQuery{"UnusableKeysQuery"};
        structure::Key UnusableKeysWithDecksQuery{"UnusableKeysWithDecksQuery"};
        structure::Key DeckUnitTableQuery{"DeckUnitTableQuery"};
        structure::Key SharedKeysQuery{"SharedKeysQuery"};
    };

    static const TableKeys& Table();
    static const ColumnKeys& Column();
    static const QueryKeys& Query();
};

// DeckSystem.Keys.Types: the keys of the headquarters' deck stock.
struct DeckSystemKeys {
    struct DeckSystemTypeKeys {
        structure::Key Deck{"Deck"};
        structure::Key DeckStock{"DeckStock"};
    };

    static const DeckSystemTypeKeys& Types();
};

}  // namespace kel::game::configuration
