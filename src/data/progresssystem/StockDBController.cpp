/*
 * Does the counting on top of a StockDB: each change looks up the current entry, computes the new
 * total and hands it to the store as an absolute amount. It holds no counts of its own.
 */
#include "data/progresssystem/StockDBController.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::progresssystem {

using structure::Key;

StockDBController::StockDBController(std::shared_ptr<StockDB> a_stockDB)
    : m_stockDB(std::move(a_stockDB)) {
    m_stockDB->Read();
}

StockPtr StockDBController::Stock(const Key& a_id) const {
    const auto& stocks = m_stockDB->Stocks();
    const auto found = std::find_if(
        stocks.begin(), stocks.end(),
        [&a_id](const StockDB::WritableStockPtr& a_stock) { return a_stock->Id() == a_id; });
    return found != stocks.end() ? *found : nullptr;
}

void StockDBController::Increase(const Key& a_id, std::int32_t a_amount) {
    const auto entry = Stock(a_id);
    // A missing entry counts as 0, so the first Increase by 1 writes 1 and thereby creates the
    // entry.
    const std::int64_t current = entry != nullptr ? entry->Count() : 0;
    m_stockDB->Write(a_id, static_cast<std::int32_t>(current + a_amount));
}

bool StockDBController::Decrease(const Key& a_id, std::int32_t a_amount) {
    const auto entry = Stock(a_id);
    if (entry == nullptr) {
        debug::Logger::Error(
            m_stockDB->StockType(),
            Format("Cant consume {0} on DB {1} no entry found", a_id, m_stockDB->StockType()));
        return false;
    }
    // Computed in 64 bits so the subtraction cannot overflow.
    const std::int64_t left = std::int64_t(entry->Count()) - a_amount;
    // With a count of 3, taking 1 writes 2, while taking 3 or 5 deletes the entry. An entry at 0
    // is deleted even by an amount of 0.
    if (left <= 0) {
        m_stockDB->Delete(a_id);
    } else {
        m_stockDB->Write(a_id, static_cast<std::int32_t>(left));
    }
    return true;
}

}  // namespace kel::progresssystem
