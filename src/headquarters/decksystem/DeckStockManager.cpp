/*
 * Supplies the keys that turn the general progress stock into a stock of decks; all behaviour
 * comes from the base class.
 */
#include "headquarters/decksystem/DeckStockManager.h"

#include "battlefield/game/configuration/Keys.h"

namespace vandrel::decksystem {

// Deck is passed twice because it serves as progress type and as stock type.
DeckStockManager::DeckStockManager(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
                                   kel::progresssystem::ProgressDBControllerPtr a_progressManager)
    : ProgressStockManager(std::move(a_db), std::move(a_progressManager),
                           kel::game::configuration::DeckSystemKeys::Types().Deck,
                           kel::game::configuration::DeckSystemKeys::Types().DeckStock,
                           kel::game::configuration::DeckSystemKeys::Types().Deck) {}

}  // namespace vandrel::decksystem
