/*
 * Deletes a deck in two steps: its running build and stock first, its configuration second. A
 * failure in the first step ends the call, so the second never runs on a deck whose stock is still
 * there. Either member may be null, and the step that needs it is then skipped.
 */
#include "headquarters/decksystem/DeckManager.h"

#include <exception>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/Transaction.h"

namespace vandrel::decksystem {

using kel::structure::Key;

DeckManager::DeckManager(std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_deckDB,
                         DeckStockManagerPtr a_deckStockManager)
    : m_deckDB(std::move(a_deckDB)), m_deckStockManager(std::move(a_deckStockManager)) {}

void DeckManager::Delete(const Key& a_configId) {
    if (m_deckStockManager != nullptr) {
        try {
            const auto& db = m_deckStockManager->ProgressManager()->Store()->Database();
            // Declared before the transaction and so destroyed after it: an uncommitted
            // transaction ends while the scope still holds.
            const kel::db::OpenScope scope(*db);
            kel::db::Transaction transaction(*db);
            if (m_deckStockManager->IsProgressing()) {
                const auto running = m_deckStockManager->CurrentProgress();
                // A progress carries the id of the deck it builds, so a build of another deck
                // fails this test and goes on.
                if (running != nullptr && running->Id() == a_configId) {
                    m_deckStockManager->CancelCurrentProgress();
                }
            }
            (void)m_deckStockManager->ConsumeAll(a_configId);
            transaction.Commit();
        } catch (const std::exception& a_error) {
            kel::debug::Logger::Error(
                "DeckManager",
                kel::Format("Cant delete the stock of {0}; the deck is kept: {1}", a_configId,
                            a_error.what()));
            return;
        }
    }
    if (m_deckDB != nullptr) {
        (void)m_deckDB->DeleteConfiguration(a_configId);
    }
}

}  // namespace vandrel::decksystem
