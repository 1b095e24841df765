#pragma once
// ProgressStockManager: a progress client whose successful progresses each add one item of
// their id to a stock (for example built decks). It reads its stock when it is made and, as
// the last step of its making, settles the progress of its type found at start-up, so an item
// whose progress ended while the program was closed is stocked then. A finished progress's
// row and its stock change land together (one transaction) when the progress store and the
// stock share their database object.
//
// Abstract: a game client derives it and is made with KObject::Make<Derived>(...).

#include <cstdint>
#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "data/progresssystem/ProgressDBController.h"
#include "data/progresssystem/Stock.h"
#include "data/progresssystem/StockDBController.h"

namespace kel::progresssystem {

class ProgressStockManager : public ProgressClientManager {
public:
    // The entry of the id; one with count 0 is made (and its row written) when there is none.
    StockPtr Stock(const structure::Key& a_id);
    // The count of the id; 0 when it has no entry (nothing is written).
    [[nodiscard]] std::int32_t Stocking(const structure::Key& a_id) const;
    // Takes one item of the id; false, with a logged error, when the id has no entry.
    [[nodiscard]] bool Consume(const structure::Key& a_id);
    // Takes every item of the id and deletes its entry; false, with a logged error, when the
    // id has no entry.
    [[nodiscard]] bool ConsumeAll(const structure::Key& a_id);
    // Completes the running progress of the type with success when its Id is the id (which
    // stocks the item); otherwise adds one item of the id at once, with no progress involved.
    void InstantFinish(const structure::Key& a_id) override;

    [[nodiscard]] const std::shared_ptr<StockDBController>& StockController() const noexcept {
        return m_stockController;
    }

protected:
    // Makes the stock store on the database and table and reads it.
    ProgressStockManager(std::shared_ptr<db::sqlite::SqliteDatabase> a_db,
                         ProgressDBControllerPtr a_progressManager, structure::Key a_progressType,
                         structure::Key a_stockTable, structure::Key a_stockType);

    // Settles the progress of the type found at start-up. A derived client that overrides it
    // calls it last.
    void PostConstruct() override;
    // A progress that succeeded is deleted and adds one item of its Id.
    void onProgressFinished(const ProgressPtr& a_progress) override;

private:
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    std::shared_ptr<StockDBController> m_stockController;
};

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::ProgressStockManager,
              "KEL.Lib.ProgressSystem.ProgressStockManager")
