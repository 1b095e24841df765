/*
 * Numbers the statements run in the process and picks out the one whose number equals the armed
 * position.
 */
#include "data/db/sqlite/StatementFault.h"

#include <atomic>

namespace kel::db::sqlite {
namespace {

std::atomic<std::uint64_t> g_failAt{0};
std::atomic<std::uint64_t> g_counted{0};
std::atomic<bool> g_fired{false};

}  // namespace

void StatementFault::FailAt(std::uint64_t a_nth) noexcept {
    g_counted = 0;
    g_fired = false;
    g_failAt = a_nth;
}

void StatementFault::Disarm() noexcept {
    g_failAt = 0;
}

bool StatementFault::Fired() noexcept {
    return g_fired;
}

std::uint64_t StatementFault::Counted() noexcept {
    return g_counted;
}

bool StatementFault::Due() noexcept {
    // The atomic increment gives each caller its own number: after FailAt(3) the third call
    // returns true, the fourth false.
    const std::uint64_t counted = ++g_counted;
    const std::uint64_t failAt = g_failAt.load(std::memory_order_relaxed);
    if (failAt == 0 || counted != failAt) {
        return false;
    }
    g_failAt = 0;
    g_fired = true;
    return true;
}

}  // namespace kel::db::sqlite
