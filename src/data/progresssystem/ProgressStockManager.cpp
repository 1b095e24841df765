/*
 * Turns successful progresses into stocked items and lets those items be consumed again. A
 * finished progress arrives in onProgressFinished, which leaves its removal to the base class and
 * then raises the count through m_stockController; lookups and consumption use the same
 * controller, so memory and table change together.
 */
#include "data/progresssystem/ProgressStockManager.h"

#include <algorithm>
#include <optional>

#include "data/db/OpenScope.h"
#include "data/db/Transaction.h"

namespace kel::progresssystem {

using structure::Key;

// m_db is declared before m_stockController and so is initialized first; the StockDB must be given
// m_db, because a_db has already been moved from.
ProgressStockManager::ProgressStockManager(std::shared_ptr<db::sqlite::SqliteDatabase> a_db,
                                           ProgressDBControllerPtr a_progressManager,
                                           Key a_progressType, Key a_stockTable, Key a_stockType)
    : ProgressClientManager(std::move(a_progressManager), std::move(a_progressType)),
      m_db(std::move(a_db)),
      m_stockController(std::make_shared<StockDBController>(
          std::make_shared<StockDB>(m_db, std::move(a_stockTable), std::move(a_stockType)))) {}

void ProgressStockManager::PostConstruct() {
    ProgressClientManager::PostConstruct();
    // Comes last because settling a progress can add to the stock, which the constructor has read
    // by then.
    finishStartProgresses();
}

StockPtr ProgressStockManager::Stock(const Key& a_id) {
    if (auto entry = m_stockController->Stock(a_id)) {
        return entry;
    }
    // Write also appends the entry in memory, so the second lookup finds it.
    m_stockController->Store()->Write(a_id, 0);
    return m_stockController->Stock(a_id);
}

std::int32_t ProgressStockManager::Stocking(const Key& a_id) const {
    const auto entry = m_stockController->Stock(a_id);
    return entry != nullptr ? entry->Count() : 0;
}

bool ProgressStockManager::Consume(const Key& a_id) {
    return m_stockController->Decrease(a_id, 1);
}

bool ProgressStockManager::ConsumeAll(const Key& a_id) {
    const auto entry = m_stockController->Stock(a_id);
    // Without an entry the amount is 0, and Decrease then logs the error and returns false.
    return m_stockController->Decrease(a_id, entry != nullptr ? entry->Count() : 0);
}

void ProgressStockManager::InstantFinish(const Key& a_id) {
    if (IsProgressing()) {
        const auto progress = m_progressManager->Retrieve(m_progressType);
        if (progress != nullptr && progress->Id() == a_id) {
            progress->Succeed();
            return;
        }
    }
    m_stockController->Increase(a_id, 1);
}

void ProgressStockManager::onProgressFinished(const ProgressPtr& a_progress) {
    if (a_progress == nullptr || !a_progress->Success()) {
        ProgressClientManager::onProgressFinished(a_progress);
        return;
    }
    // The progress's row goes and its item comes in one transaction, so a failure between the
    // two can neither lose the item nor stock it twice on the next start.
    std::optional<db::OpenScope> scope;
    // Declared after scope so that it is destroyed first, while the database is still open.
    std::optional<db::Transaction> transaction;
    if (m_progressManager->Store()->Database() == m_db) {
        scope.emplace(*m_db);
        if (scope->Opened()) {
            transaction.emplace(*m_db);
        }
    }
    // Only a progress still held yields its item: one that was already settled and is told
    // to succeed again stocks nothing more.
    const auto& held = m_progressManager->Progresses();
    // Must be worked out before the base call below, which takes the progress out of this same
    // list; afterwards every progress would look settled.
    const bool settled = std::find(held.begin(), held.end(), a_progress) == held.end();
    ProgressClientManager::onProgressFinished(a_progress);
    if (!settled) {
        m_stockController->Increase(a_progress->Id(), 1);
    }
    if (transaction) {
        transaction->Commit();
    }
}

}  // namespace kel::progresssystem
