/*
 * Keeps one balance in step between a database row and an in-memory account, and ties builds, deck
 * stock and the income cycle to it. The constructor prepares the queries, reads the balance,
 * sweeps old decks, then makes the progress objects and connects to balance changes last. After
 * that the balance reaches the file by two paths: a change made directly on the account goes
 * through onRadChanged, while StartBuild, InstantFinish and CollectRad go through charged, which
 * writes first and updates memory after the commit. Both paths share m_storedRad, m_writeBack and
 * m_unloaded, which decide whether a change is written, ignored or set back.
 */
#include "headquarters/base/BaseStateManager.h"

#include <chrono>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "battlefield/game/configuration/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/Transaction.h"
#include "data/progresssystem/ProgressDB.h"
#include "data/progresssystem/ProgressStockManager.h"
#include "data/resource/ResourceHelper.h"
#include "headquarters/researchsystem/Keys.h"

namespace vandrel::base {

using kel::basic::KObject;
using kel::structure::Key;

namespace {

constexpr const char* kTag = "BaseStateManager";
constexpr std::int32_t kGeneratedRad = 5;
constexpr auto kRadGainDuration = std::chrono::seconds(30);

struct Queries {
    Key InsertRadStatKey{"BaseStateManager.InsertRadStatKey"};
    Key StockIds{"BaseStateManager.StockIds"};
    Key DeckProgressIds{"BaseStateManager.DeckProgressIds"};
    Key DeleteStock{"BaseStateManager.DeleteStock"};
    Key DeleteDeckProgress{"BaseStateManager.DeleteDeckProgress"};
};

// Allocated once and not deleted, so the query keys stay usable even while other statics are
// destroyed at exit.
const Queries& Query() {
    static const Queries* const queries = new Queries();
    return *queries;
}

const Key& Owner() {
    static const Key* const owner = new Key("Base");
    return *owner;
}

// The income cycle's id and progress type: the crafting stat key "RadGain".
const Key& RadGainKey() { return kel::game::crafting::Keys::Stat().RadGain; }

// One parameter list serves the four sweep statements, although the two reads do not name @Id and
// the two stock statements do not name @Type.
kel::db::PropertyList Parameters(std::int64_t a_id, std::int64_t a_type) {
    return {std::make_shared<kel::basic::Property<std::int64_t>>(Key("Id"), a_id),
            std::make_shared<kel::basic::Property<std::int64_t>>(Key("Type"), a_type)};
}

}  // namespace

// m_userBase is declared before m_statDB, so it already holds the moved argument when m_statDB is
// built from it. Swapping the two declarations would pass on an empty pointer.
BaseStateManager::BaseStateManager(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_userBase,
                                   researchsystem::ResearchManagerPtr a_researchManager,
                                   std::optional<KeySet> a_existingDecks)
    : StatSet(Key("BaseStateManager")),
      m_userBase(std::move(a_userBase)),
      m_statDB(std::make_shared<kel::db::generic::StatDB>(m_userBase, Key("Stat"))),
      m_researchManager(std::move(a_researchManager)) {
    // The queries are prepared first because insertRadStatKey and sweepDecks below run them by
    // key.
    const auto& query = Query();
    (void)m_userBase->PrepareQuery(
        query.InsertRadStatKey, "INSERT OR IGNORE INTO StatKey ( Hash, Name ) VALUES ( @Id, @Name );");
    (void)m_userBase->PrepareQuery(query.StockIds, "SELECT AquiredID FROM DeckStock;");
    (void)m_userBase->PrepareQuery(query.DeckProgressIds,
                                   "SELECT ProgressID FROM Progress WHERE ProgressTypeKey = @Type;");
    (void)m_userBase->PrepareQuery(query.DeleteStock, "DELETE FROM DeckStock WHERE AquiredID = @Id;");
    (void)m_userBase->PrepareQuery(
        query.DeleteDeckProgress,
        "DELETE FROM Progress WHERE ProgressID = @Id AND ProgressTypeKey = @Type;");

    // Rad: the key row first, so a stored balance always reads back; loading writes nothing.
    insertRadStatKey();
    // The account starts at 0 and the stored stats are laid over it. onRadChanged is not connected
    // yet, so the loaded value is not sent back to the file.
    m_radManager = KObject::Make<kel::game::stat::iap::RadAmountManager>(Key("RadManager"), 0);
    kel::resource::ResourceHelper::DeserilizeAndAddAsStatIfAvailable(*m_radManager,
                                                                     m_statDB->Read(Owner()));
    // From here on this is the value that a failed write falls back to.
    m_storedRad = m_radManager->Rad();
    m_radStore = std::make_unique<iapsytem::RadStoreIAP>(m_radManager);

    // The sweep comes before the progress controller is made, so builds of removed decks are gone
    // before the controller can read them. Without a set the sweep is skipped, but an empty set
    // counts as "no deck exists" and removes the rows of every deck.
    if (a_existingDecks) {
        sweepDecks(*a_existingDecks);
    }

    const auto& deckTypes = kel::game::configuration::DeckSystemKeys::Types();
    auto progressDB = std::make_shared<kel::progresssystem::ProgressDB>(
        m_userBase, Key("Progress"),
        std::vector<Key>{deckTypes.Deck, RadGainKey(), researchsystem::Keys::Research().Research});
    m_progressManager = KObject::Make<kel::progresssystem::ProgressDBController>(progressDB);
    m_deckStockManager = KObject::Make<decksystem::DeckStockManager>(m_userBase, m_progressManager);

    // A stored cycle is taken up again instead of started anew, so time that passed while the
    // program was closed counts towards it. Starting one unconditionally would begin the wait
    // again on each construction.
    kel::progresssystem::ProgressPtr income;
    if (m_progressManager->HasProgress(RadGainKey())) {
        income = m_progressManager->Retrieve(RadGainKey());
    } else {
        income = m_progressManager->StartNow(
            RadGainKey(), RadGainKey(),
            std::chrono::duration_cast<kel::progresssystem::TimeSpan>(kRadGainDuration));
    }
    m_radGenerate = std::make_unique<base::RadGenerate>(RadGainKey(), kGeneratedRad, income);

    m_researchProgressManager = KObject::Make<researchsystem::ResearchProgressManager>(
        m_progressManager, m_researchManager);

    // Write-back is switched on only now that the balance is loaded and everything around it is
    // built; until this point onRadChanged has nothing to do.
    m_writeBack = true;
    (void)m_radManager->Connect(this, kel::game::crafting::Keys::Stat().Rad,
                                kel::basic::SlotDelegate(this, &BaseStateManager::onRadChanged));
}

// The insert ignores a row that is already there, so running it on each construction changes
// nothing after the first time.
void BaseStateManager::insertRadStatKey() {
    const kel::db::OpenScope scope(*m_userBase);
    const Key& rad = kel::game::crafting::Keys::Stat().Rad;
    (void)m_userBase->Update(
        Query().InsertRadStatKey,
        {std::make_shared<kel::basic::Property<std::int64_t>>(Key("Id"), kel::db::StoredHash(rad)),
         std::make_shared<kel::basic::Property<std::string>>(Key("Name"), rad.FullPath())});
}

// Both tables are swept in one transaction: if a read or delete throws, Commit is not reached and
// the rows of both stay.
void BaseStateManager::sweepDecks(const KeySet& a_existingDecks) {
    const auto& query = Query();
    const std::int64_t deckType =
        kel::db::StoredHash(kel::game::configuration::DeckSystemKeys::Types().Deck);
    const kel::db::OpenScope scope(*m_userBase);
    kel::db::Transaction transaction(*m_userBase);
    const auto sweep = [&](const Key& a_read, const char* a_column, const Key& a_delete,
                           const char* a_what) {
        // The ids are collected first and deleted after the read has ended, so the table is not
        // changed while its rows are still being stepped through.
        std::vector<std::int64_t> stale;
        (void)m_userBase->ReadEach(
            a_read, Parameters(0, deckType),
            {std::make_shared<kel::basic::Property<std::int64_t>>(Key(a_column), 0)},
            [&](kel::db::sqlite::SqliteDatabase::RowView a_row) {
                // An empty row or a column of another type gives null here, and such a row is
                // passed over instead of deleted.
                const auto* value =
                    a_row.empty() ? nullptr
                                  : dynamic_cast<const kel::basic::Property<std::int64_t>*>(a_row[0]);
                const auto hash = value != nullptr ? kel::db::HashOfStored(value->Value())
                                                   : std::optional<std::uint32_t>();
                // The row stores a hash and no name, so the lookup works on the hash alone. A
                // value that gives no hash is kept, since it cannot be shown to belong to a
                // removed deck.
                if (hash && !a_existingDecks.contains(Key("", *hash))) {
                    stale.push_back(value->Value());
                }
            });
        for (const std::int64_t id : stale) {
            kel::debug::Logger::Warning(
                kTag, kel::Format("Swept the {0} of deck {1}, which no longer exists", a_what, id));
            (void)m_userBase->Delete(a_delete, Parameters(id, deckType));
        }
    };
    sweep(query.StockIds, "AquiredID", query.DeleteStock, "stock");
    sweep(query.DeckProgressIds, "ProgressID", query.DeleteDeckProgress, "build");
    transaction.Commit();
}

// With a balance of 100 and a cost of 30, a_newRad is 70: 70 is written to the file, the steps
// run, the commit follows, and only then does the account change from 100 to 70. Callers therefore
// pass the resulting balance, not the cost, and must have checked it beforehand.
template <class Steps>
bool BaseStateManager::charged(std::int32_t a_newRad, const char* a_what, const Key& a_id,
                               Steps&& a_steps) {
    try {
        const kel::db::OpenScope scope(*m_userBase);
        kel::db::Transaction transaction(*m_userBase);
        if (!m_statDB->Write(Owner(), std::make_shared<kel::basic::Property<std::int32_t>>(
                                          kel::game::crafting::Keys::Stat().Rad, a_newRad))) {
            return false;
        }
        // Leaving here skips Commit, so the balance written just above is rolled back together
        // with whatever the steps wrote.
        if (!a_steps()) {
            return false;
        }
        transaction.Commit();
    } catch (const std::exception& a_error) {
        kel::debug::Logger::Error(
            kTag, kel::Format("Cant {0} {1}; nothing is charged: {2}", a_what, a_id, a_error.what()));
        return false;
    }
    // The file already holds this balance, so the account is set without a second write. Doing it
    // before the commit would leave memory changed after a rollback.
    setRadUnwritten(a_newRad);
    return true;
}

kel::progresssystem::ProgressPtr BaseStateManager::StartBuild(
    kel::progresssystem::ProgressClientManager& a_client, const Key& a_id,
    kel::progresssystem::TimeSpan a_duration, std::int32_t a_cost) {
    if (m_unloaded) {
        kel::debug::Logger::Error(kTag, kel::Format("Cant start {0}; the state is unloaded", a_id));
        return nullptr;
    }
    if (a_client.IsProgressing()) {
        kel::debug::Logger::Error(
            a_client.ProgressType(),
            kel::Format("Cant start Progress for type {0} because already processing",
                        a_client.ProgressType()));
        return nullptr;
    }
    // A negative cost would raise the balance, so it is refused like a short one. A cost equal to
    // the balance passes and leaves 0.
    if (a_cost < 0 || m_radManager->Rad() < a_cost) {
        kel::debug::Logger::Error(kTag, kel::Format("Not enough Rad to start {0} for {1}; available {2}",
                                                    a_id, a_cost, m_radManager->Rad()));
        return nullptr;
    }
    // Declared outside the steps so that the build can still be reached when Create succeeded but
    // the commit then threw.
    kel::progresssystem::ProgressPtr progress;
    const bool done = charged(m_radManager->Rad() - a_cost, "start", a_id, [&] {
        progress = a_client.Create(a_id, a_duration);
        return progress != nullptr;
    });
    if (!done && progress != nullptr) {
        // The row was rolled back with the charge: the build goes from memory too.
        try {
            (void)m_progressManager->Delete(progress);
        } catch (const std::exception& a_error) {
            kel::debug::Logger::Error(kTag, kel::Format("Cant drop the build of {0}: {1}", a_id,
                                                        a_error.what()));
        }
        // The caller gets null even if dropping the build failed, because nothing was charged for
        // it.
        progress = nullptr;
    }
    return progress;
}

bool BaseStateManager::InstantFinish(kel::progresssystem::ProgressClientManager& a_client,
                                     const Key& a_id, std::int32_t a_cost) {
    if (m_unloaded) {
        kel::debug::Logger::Error(kTag, kel::Format("Cant finish {0}; the state is unloaded", a_id));
        return false;
    }
    // The kind of client decides what may be finished: a stock client accepts an id that is not
    // building, while any other client needs a running build with exactly this id.
    const bool stock = dynamic_cast<kel::progresssystem::ProgressStockManager*>(&a_client) != nullptr;
    const bool building = a_client.IsProgressing() && a_client.CurrentProgress() != nullptr &&
                          a_client.CurrentProgress()->Id() == a_id;
    if (!building && !stock) {
        kel::debug::Logger::Error(kTag, kel::Format("Cant finish {0}; it is not building", a_id));
        return false;
    }
    if (a_cost < 0 || m_radManager->Rad() < a_cost) {
        kel::debug::Logger::Error(kTag, kel::Format("Not enough Rad to finish {0} for {1}; available {2}",
                                                    a_id, a_cost, m_radManager->Rad()));
        return false;
    }
    // The step itself reports success each time, so a failure inside the client's InstantFinish
    // reaches charged only as an exception.
    return charged(m_radManager->Rad() - a_cost, "finish", a_id, [&] {
        a_client.InstantFinish(a_id);
        return true;
    });
}

bool BaseStateManager::CollectRad() {
    const auto& progress = m_radGenerate->Progress();
    if (m_unloaded || progress == nullptr || !progress->Completed()) {
        return false;
    }
    // Added in 64 bits and then capped, because the sum can pass the 32-bit range: 2147483645 plus
    // 5 is 2147483650, which is stored as 2147483647 instead of wrapping to a negative balance.
    const std::int64_t sum = static_cast<std::int64_t>(m_radManager->Rad()) + m_radGenerate->GeneratedRad();
    const auto newRad = static_cast<std::int32_t>(
        std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    return charged(newRad, "collect", RadGainKey(),
                   [&] { return m_progressManager->Restart(RadGainKey()); });
}

void BaseStateManager::Unload() {
    if (m_unloaded) {
        return;
    }
    // The flags change before the controller stops, so a balance change raised during Stop is
    // already set back and not written.
    m_unloaded = true;
    m_writeBack = false;
    m_progressManager->Stop();
}

// Setting the property can lead back into onRadChanged. m_storedRad is updated first so that the
// nested call finds no difference to set back, and write-back is off so that it writes nothing.
// The former flag is restored instead of set to true, because after Unload it has to stay false.
void BaseStateManager::setRadUnwritten(std::int32_t a_rad) {
    m_storedRad = a_rad;
    const bool writeBack = m_writeBack;
    m_writeBack = false;
    (void)m_radManager->SetProperty<std::int32_t>(kel::game::crafting::Keys::Stat().Rad, a_rad);
    m_writeBack = writeBack;
}

void BaseStateManager::onRadChanged(const kel::basic::BasicSignalParameterPtr&) {
    if (m_unloaded && m_radManager->Rad() != m_storedRad) {
        // An unloaded state writes nothing: its balance stays what the file held.
        kel::debug::Logger::Warning(kTag, "The headquarters state is unloaded; Rad is not changed");
        setRadUnwritten(m_storedRad);
        return;
    }
    // This is the way out for changes made by setRadUnwritten, whose value is already the stored
    // one.
    if (!m_writeBack) {
        return;
    }
    const std::int32_t rad = m_radManager->Rad();
    // A write that returns false and one that throws both end at the reset below. If the file
    // holds 100 and the account was changed to 150, the account goes back to 100.
    try {
        if (m_statDB->Write(Owner(), std::make_shared<kel::basic::Property<std::int32_t>>(
                                         kel::game::crafting::Keys::Stat().Rad, rad))) {
            m_storedRad = rad;
            return;
        }
    } catch (const std::exception& a_error) {
        kel::debug::Logger::Error(kTag, kel::Format("Cant write the Rad balance {0}: {1}", rad,
                                                    a_error.what()));
    }
    // The balance in memory stays what the file holds.
    setRadUnwritten(m_storedRad);
}

}  // namespace vandrel::base
