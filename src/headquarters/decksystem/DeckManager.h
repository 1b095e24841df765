#pragma once
// DeckManager: deletes a deck together with what the headquarters keeps of it. Its
// headquarters part comes first, in one transaction of the user base database: the deck's
// running build is cancelled (the Rad paid is not returned; another deck's build runs on) and
// every copy in stock removed. Then the configuration goes, in one transaction of its own.
// A failure of the first part keeps the deck whole; a failure of the second leaves a deck
// without copies or build, which the player can still build or delete again.

#include <memory>

#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/DeckStockManager.h"

namespace vandrel::decksystem {

class DeckManager {
public:
    DeckManager(std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_deckDB,
                DeckStockManagerPtr a_deckStockManager);

    // Deletes the deck as the class comment says; an error of SQLite is logged (tag
    // "DeckManager") and the step that failed changed nothing.
    void Delete(const kel::structure::Key& a_configId);

private:
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> m_deckDB;
    DeckStockManagerPtr m_deckStockManager;
};

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckManager, "KEL.Game.Vandrel.DeckSystem.DeckManager")
