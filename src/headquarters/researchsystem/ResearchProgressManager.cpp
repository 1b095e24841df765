/*
 * Completes a research when its build succeeds, wrapping the base class's handling of the progress
 * and the completion in one transaction where the database can be opened.
 */
#include "headquarters/researchsystem/ResearchProgressManager.h"

#include <algorithm>
#include <optional>

#include "data/db/OpenScope.h"
#include "data/db/Transaction.h"
#include "headquarters/researchsystem/Keys.h"

namespace vandrel::researchsystem {

ResearchProgressManager::ResearchProgressManager(
    kel::progresssystem::ProgressDBControllerPtr a_progressManager,
    ResearchManagerPtr a_researchManager)
    : ProgressClientManager(std::move(a_progressManager), Keys::Research().Research),
      m_researchManager(std::move(a_researchManager)) {}

void ResearchProgressManager::PostConstruct() {
    ProgressClientManager::PostConstruct();
    // Runs after the base class has finished its own set-up.
    finishStartProgresses();
}

void ResearchProgressManager::onProgressFinished(
    const kel::progresssystem::ProgressPtr& a_progress) {
    if (a_progress == nullptr || !a_progress->Success()) {
        ProgressClientManager::onProgressFinished(a_progress);
        return;
    }
    const auto& held = m_progressManager->Progresses();
    // Must be read before the base handler runs, as that may change the held list. A progress no
    // longer held was dealt with earlier and completes nothing.
    const bool settled = std::find(held.begin(), held.end(), a_progress) == held.end();
    const auto& db = m_progressManager->Store()->Database();
    // Declared before the transaction so that it is destroyed after it. If the scope does not
    // open, both steps still run, without a transaction.
    std::optional<kel::db::OpenScope> scope;
    std::optional<kel::db::Transaction> transaction;
    if (db != nullptr) {
        scope.emplace(*db);
        if (scope->Opened()) {
            transaction.emplace(*db);
        }
    }
    ProgressClientManager::onProgressFinished(a_progress);
    if (!settled && m_researchManager != nullptr) {
        m_researchManager->CompleteResearch(a_progress->Id());
    }
    if (transaction) {
        transaction->Commit();
    }
}

}  // namespace vandrel::researchsystem
