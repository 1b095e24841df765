/*
 * Supports Stat<T> with the parts that need no value type: the warnings for refused sub-stat
 * changes and the ancestor search that AddSubStat runs before it connects anything.
 */
#include "core/stats/Stat.h"

#include <vector>

namespace kel::stats::detail {

using debug::Logger;
using structure::Key;

namespace {
Key TypeKeyOf(const IStat* a_stat) {
    return a_stat != nullptr ? a_stat->Type().Type() : Key();
}
}  // namespace

void WarnSubStatExists(const Key& a_parentType, const IStat& a_subStat) {
    Logger::Warning(a_parentType, Format("cant add to {0} sub stat {1} is allready existing",
                                         a_parentType, TypeKeyOf(&a_subStat)));
}

void WarnSubStatIsAncestor(const Key& a_parentType, const IStat& a_subStat) {
    Logger::Warning(a_parentType,
                    Format("cant add to {0} sub stat {1} {2}; it is the stat itself or one of its "
                           "parents",
                           a_parentType, TypeKeyOf(&a_subStat), a_subStat.Id()));
}

// The stat may be null: RemoveSubStat warns for a null argument as well, and TypeKeyOf then gives
// a default key.
void WarnSubStatMissing(const Key& a_parentType, const IStat* a_subStat) {
    Logger::Warning(a_parentType, Format("cant remove from {0} sub stat {1} was never added",
                                         a_parentType, TypeKeyOf(a_subStat)));
}

// Searches downwards from the candidate because a stat does not know its parents: adding A to B is
// refused when B is found below A.
bool TreeContains(const IStat& a_root, const IStat* a_target) {
    if (&a_root == a_target) {
        return true;
    }
    if (!a_root.HasSubStats()) {
        return false;
    }
    std::vector<IStatPtr> pending = a_root.SubStats();
    std::unordered_set<const IStat*> visited;
    while (!pending.empty()) {
        const IStatPtr current = std::move(pending.back());
        pending.pop_back();
        if (current.get() == a_target) {
            return true;
        }
        // One stat may sit under several parents; it is expanded only the first time.
        if (!visited.insert(current.get()).second || !current->HasSubStats()) {
            continue;
        }
        for (IStatPtr& subStat : current->SubStats()) {
            pending.push_back(std::move(subStat));
        }
    }
    return false;
}

}  // namespace kel::stats::detail
