/*
 * Guards the way from stored integers back to keys: HashOfStored does the range check,
 * KeyFromStored builds on it, and the two warnings report rows that cannot be used.
 */
#include "data/db/RowReading.h"

#include <limits>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::db {

namespace {
constexpr const char* kTag = "SQLite Database";
}  // namespace

std::optional<std::uint32_t> HashOfStored(std::int64_t a_stored) {
    // Compared in 64 bits, so -1 stays negative and 4294967296 is refused instead of wrapping to
    // 0.
    if (a_stored < 1 || a_stored > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(a_stored);
}

structure::Key KeyFromStored(std::string_view a_name, std::int64_t a_stored,
                             const structure::Key& a_namespace) {
    const std::optional<std::uint32_t> hash = HashOfStored(a_stored);
    if (!hash) {
        return {};
    }
    return structure::Key(a_name, *hash, a_namespace);
}

void WarnNullColumn(const structure::Key& a_read, const structure::Key& a_column) {
    debug::Logger::Warning(
        kTag, Format("SQLite Database reads in {0} value of {1} is null", a_read, a_column));
}

void WarnNoKeyHash(const structure::Key& a_read, const structure::Key& a_column,
                   std::int64_t a_value) {
    // The text names {2} before {1}, yet the arguments keep the order read, column, value.
    debug::Logger::Warning(kTag, Format("SQLite Database reads in {0} value {2} of {1}, which is "
                                        "no key hash",
                                        a_read, a_column, a_value));
}

}  // namespace kel::db
