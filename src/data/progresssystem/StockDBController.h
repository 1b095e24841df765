#pragma once
// StockDBController: counts items up and down in a stock. An entry exists while its row
// does: the first Increase makes it, a Decrease that reaches 0 or less deletes it.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/structure/Key.h"
#include "data/progresssystem/Stock.h"
#include "data/progresssystem/StockDB.h"

namespace kel::progresssystem {

class StockDBController {
public:
    // Reads the stock's table at once.
    explicit StockDBController(std::shared_ptr<StockDB> a_stockDB);

    // The first entry of the id; none when there is none.
    [[nodiscard]] StockPtr Stock(const structure::Key& a_id) const;
    // Adds the amount to the count of the id (from 0 when it has no entry) and writes it.
    void Increase(const structure::Key& a_id, std::int32_t a_amount);
    // Removes the amount from the count of the id; deletes the row and the entry when nothing
    // is left. False, with the error "Cant consume {0} on DB {1} no entry found", when the id
    // has no entry.
    [[nodiscard]] bool Decrease(const structure::Key& a_id, std::int32_t a_amount);

    // The store's entries.
    [[nodiscard]] const std::vector<StockDB::WritableStockPtr>& Stocks() const noexcept {
        return m_stockDB->Stocks();
    }
    [[nodiscard]] const std::shared_ptr<StockDB>& Store() const noexcept { return m_stockDB; }

private:
    std::shared_ptr<StockDB> m_stockDB;
};

}  // namespace kel::progresssystem
