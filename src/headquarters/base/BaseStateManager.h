#pragma once
// BaseStateManager: the headquarters state of one faction over its user base database: the
// Rad account (written back to "Stat", owner "Base", stat "Rad", on every change), the Rad
// shop, the progress controller with the types "Deck", "RadGain" and "Research", the deck
// stock, the research tree with its progress client and the Rad income cycle.
//
// Building it: the "Rad" row of "StatKey" is put in when missing (so the balance always reads
// back); the balance is read (none stored: 0); when the ids of the existing decks are given,
// "DeckStock" rows and "Deck" progress rows of decks that no longer exist are swept; the
// progresses are read and ticked once, so builds that ended while the program was closed
// complete now; the first start begins a 30 s income cycle.
//
// The operations that charge Rad check first and write everything in one transaction, so a
// failure at any statement applies nothing, in the file and in memory, and a refused build
// costs nothing. Unload ends the state: it stops ticking and writes nothing any more.
//
// Make it with KObject::Make<BaseStateManager>(user base, research manager[, deck ids]) while
// an engine runs. An error of SQLite while building raises.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "content/game/stat/iap/RadAmountManager.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/progresssystem/DateTime.h"
#include "data/progresssystem/Progress.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "data/progresssystem/ProgressDBController.h"
#include "headquarters/base/RadGenerate.h"
#include "headquarters/decksystem/DeckStockManager.h"
#include "headquarters/iapsytem/RadStoreIAP.h"
#include "headquarters/researchsystem/ResearchManager.h"
#include "headquarters/researchsystem/ResearchProgressManager.h"

namespace vandrel::base {

class BaseStateManager : public kel::stats::StatSet {
public:
    using KeySet = std::unordered_set<kel::structure::Key>;

    BaseStateManager(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_userBase,
                     researchsystem::ResearchManagerPtr a_researchManager,
                     std::optional<KeySet> a_existingDecks = std::nullopt);

    [[nodiscard]] const kel::game::stat::iap::RadAmountManagerPtr& RadManager() const noexcept {
        return m_radManager;
    }
    [[nodiscard]] iapsytem::RadStoreIAP& RadStoreIAP() noexcept { return *m_radStore; }
    [[nodiscard]] const base::RadGenerate& RadGenerate() const noexcept { return *m_radGenerate; }
    [[nodiscard]] const researchsystem::ResearchManagerPtr& ResearchManager() const noexcept {
        return m_researchManager;
    }
    [[nodiscard]] const researchsystem::ResearchProgressManagerPtr& ResearchProgressManager()
        const noexcept {
        return m_researchProgressManager;
    }
    [[nodiscard]] const decksystem::DeckStockManagerPtr& DeckStockManager() const noexcept {
        return m_deckStockManager;
    }
    [[nodiscard]] const kel::progresssystem::ProgressDBControllerPtr& ProgressManager()
        const noexcept {
        return m_progressManager;
    }

    // Starts a build of the client's type for the id: refused (none, logged, nothing charged)
    // when a build of that type runs, the cost is negative or the balance is short; otherwise
    // the cost is taken and the build started in one transaction.
    kel::progresssystem::ProgressPtr StartBuild(kel::progresssystem::ProgressClientManager& a_client,
                                                const kel::structure::Key& a_id,
                                                kel::progresssystem::TimeSpan a_duration,
                                                std::int32_t a_cost);
    // Finishes the id's build at once for the cost, in one transaction: a running build of the
    // id succeeds; the deck stock adds a copy of a deck that is not building. False, nothing
    // charged (logged), when the balance is short, the cost negative, or a research is not the
    // one building.
    bool InstantFinish(kel::progresssystem::ProgressClientManager& a_client,
                       const kel::structure::Key& a_id, std::int32_t a_cost);
    // Collects a completed income cycle: GeneratedRad is added and the cycle restarted from now,
    // both written in one transaction. False when the cycle has not completed (it pays nothing)
    // or a write failed.
    bool CollectRad();

    // Ends the state: no more ticks, no more writes, and its balance no longer changes (a
    // change is set back, so a purchase on it completes Failed); its operations are refused.
    void Unload();
    [[nodiscard]] bool Unloaded() const noexcept { return m_unloaded; }

private:
    // Runs a_steps in one transaction that first writes the new balance; memory takes the
    // balance only after the commit. False, logged, when a statement failed (nothing applied).
    template <class Steps>
    bool charged(std::int32_t a_newRad, const char* a_what, const kel::structure::Key& a_id,
                 Steps&& a_steps);
    void insertRadStatKey();
    void sweepDecks(const KeySet& a_existingDecks);
    void setRadUnwritten(std::int32_t a_rad);
    void onRadChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_userBase;
    std::shared_ptr<kel::db::generic::StatDB> m_statDB;
    kel::game::stat::iap::RadAmountManagerPtr m_radManager;
    std::unique_ptr<iapsytem::RadStoreIAP> m_radStore;
    kel::progresssystem::ProgressDBControllerPtr m_progressManager;
    decksystem::DeckStockManagerPtr m_deckStockManager;
    std::unique_ptr<base::RadGenerate> m_radGenerate;
    researchsystem::ResearchManagerPtr m_researchManager;
    researchsystem::ResearchProgressManagerPtr m_researchProgressManager;
    std::int32_t m_storedRad = 0;   // the balance as the file holds it
    bool m_writeBack = false;       // changes of the balance are written
    bool m_unloaded = false;
};

using BaseStateManagerPtr = std::shared_ptr<BaseStateManager>;

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseStateManager, "KEL.Game.Vandrel.Base.BaseStateManager")
