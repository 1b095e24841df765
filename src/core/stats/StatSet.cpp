/*
 * Keeps three records of a held stat in step: the property registered with the component, the
 * entry in the ordered list and the stat's owner. Adding and removing both start with the property
 * step, which can refuse, and touch the list and owner only after it succeeds. The signal goes out
 * last, so listeners see the finished state.
 */
#include "core/stats/StatSet.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"

namespace kel::stats {

using basic::MetaType;
using structure::Key;

StatSet::StatSet(Key a_id) : KComponent(std::move(a_id)), m_onStatCountChanged(this) {
    addSignal(basic::Keys::Signal().CountChanged, m_onStatCountChanged);
}

StatSet::~StatSet() {
    for (const IStatPtr& stat : m_stats) {
        // A stat may have been given another owner since it was added; only ownership that still
        // points here is cleared.
        if (stat->Owner() == static_cast<basic::ISignalPublisher*>(this)) {
            stat->Owned(nullptr);
        }
    }
}

MetaType StatSet::Type() const {
    return MetaType(k_StatSet());
}

bool StatSet::AddStat(const IStatPtr& a_stat) {
    if (a_stat == nullptr || !AddProperty(a_stat->AsProperty())) {
        return false;
    }
    m_stats.push_back(a_stat);
    a_stat->Owned(this);
    emitCountChanged(a_stat, true);
    return true;
}

bool StatSet::RemoveStat(const IStatPtr& a_stat) {
    if (a_stat == nullptr) {
        return false;
    }
    const Key& id = a_stat->Id();
    if (HasProperty(id)) {
        const basic::IPropertyPtr held = Property(id);
        // The two pointers have different interface types, so the objects behind them are compared
        // by identity.
        if (basic::ObjectIdentity(held.get()) != basic::ObjectIdentity(a_stat.get())) {
            const Key objectTag = tag();
            debug::Logger::Warning(
                objectTag,
                Format("cant remove stat {0} from {1}; another stat is held under its id", id,
                       objectTag));
            return false;
        }
    }
    if (!RemoveProperty(id)) {
        return false;
    }
    const auto found = std::find(m_stats.begin(), m_stats.end(), a_stat);
    if (found != m_stats.end()) {
        m_stats.erase(found);
    }
    a_stat->Owned(nullptr);
    emitCountChanged(a_stat, false);
    return true;
}

bool StatSet::RemoveStat(const Key& a_id) {
    const auto found =
        std::find_if(m_stats.begin(), m_stats.end(),
                     [&a_id](const IStatPtr& a_stat) { return a_stat->Id() == a_id; });
    if (found == m_stats.end()) {
        return false;
    }
    // The copy is needed: passing *found would hand over a reference into m_stats, which the erase
    // in the other overload changes while still using it.
    const IStatPtr stat = *found;
    return RemoveStat(stat);
}

void StatSet::emitCountChanged(const IStatPtr& a_stat, bool a_added) {
    if (m_onStatCountChanged.SlotCount() == 0) {
        return;
    }
    m_onStatCountChanged.Emit(std::make_shared<const StatCountChangedSignalParameter>(
        std::vector<IStatPtr>{a_stat}, a_added, this));
}

}  // namespace kel::stats
