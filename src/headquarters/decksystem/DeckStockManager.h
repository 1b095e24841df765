#pragma once
// DeckStockManager: a faction's stock of built decks and its one running deck build: the
// progress stock of the progress type "Deck", kept in the table "DeckStock" (stock type
// "Deck") of the faction's user base database. Each deck build that succeeds adds one copy
// of its deck; the base state owns the one instance of a faction.
//
// Make it with KObject::Make<DeckStockManager>(user base database, progress controller).

#include <memory>

#include "core/basic/TypeName.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/progresssystem/ProgressDBController.h"
#include "data/progresssystem/ProgressStockManager.h"

namespace vandrel::decksystem {

class DeckStockManager : public kel::progresssystem::ProgressStockManager {
public:
    DeckStockManager(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
                     kel::progresssystem::ProgressDBControllerPtr a_progressManager);
};

using DeckStockManagerPtr = std::shared_ptr<DeckStockManager>;

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckStockManager, "KEL.Game.Vandrel.DeckSystem.DeckStockManager")
