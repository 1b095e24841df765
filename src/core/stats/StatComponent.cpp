/*
 * Keeps one aggregate stat per id in step with the stats of several member sets. Stats enter
 * through merge when a set is added or its CountChanged reports additions; they leave through
 * unmerge when the set is removed, reports removals, or goes away while held weakly. Plain value
 * changes do not pass through here, since an aggregate listens to its sub-stats itself. For weakly
 * held members a record of merged stats is kept, because their own list may be gone when it is
 * needed.
 */
#include "core/stats/StatComponent.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/PropertyConverter.h"

namespace kel::stats {

using basic::BasicSignalParameterPtr;
using basic::MetaType;
using basic::SlotDelegate;
using structure::Key;

StatComponent::StatComponent(Key a_id) : StatSet(std::move(a_id)) {}

MetaType StatComponent::Type() const {
    // The cache may hold a base class's description made while construction ran.
    if (!m_type || !(m_type->Type() == k_StatObject())) {
        m_type.emplace(k_StatObject());
    }
    return *m_type;
}

std::vector<StatSetPtr> StatComponent::Sets() const {
    std::vector<StatSetPtr> sets;
    sets.reserve(m_sets.size());
    for (const Member& member : m_sets) {
        // An expired back reference gives no set and is skipped, so the result can be shorter than
        // m_sets.
        if (StatSetPtr set = member.Get()) {
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

std::vector<StatComponent::Member>::iterator StatComponent::findMember(const StatSet* a_set) {
    return std::find_if(m_sets.begin(), m_sets.end(), [a_set](const Member& a_member) {
        const StatSetPtr held = a_member.Get();
        return held != nullptr && held->Equals(a_set);
    });
}

bool StatComponent::isReachedFrom(const StatSet& a_set) const {
    std::unordered_set<const StatSet*> seen;
    std::vector<const StatSet*> open{&a_set};
    while (!open.empty()) {
        const StatSet* next = open.back();
        open.pop_back();
        if (next == this) {
            return true;
        }
        const auto* component = dynamic_cast<const StatComponent*>(next);
        // A component reachable through several members is expanded once.
        if (component == nullptr || !seen.insert(next).second) {
            continue;
        }
        for (const Member& member : component->m_sets) {
            // Weak links are not followed, since they keep nothing alive and cannot close an
            // ownership cycle.
            if (member.strong != nullptr) {
                open.push_back(member.strong.get());
            }
        }
    }
    return false;
}

bool StatComponent::AddStatSet(const StatSetPtr& a_set) {
    if (a_set == nullptr || findMember(a_set.get()) != m_sets.end()) {
        return false;
    }
    Member member;
    member.publisher = a_set.get();
    // Example: after A.AddStatSet(B), A holds B strongly. B.AddStatSet(A) then reaches B from A,
    // so B holds A weakly.
    const bool backReference = isReachedFrom(*a_set);
    if (backReference) {
        member.weak = a_set;
        member.merged = a_set->Stats();
    } else {
        member.strong = a_set;
    }
    // The member is listed before connecting, because the slot looks its sender up in m_sets and
    // ignores a set it cannot find.
    m_sets.push_back(std::move(member));
    a_set->Connect(this, basic::Keys::Signal().CountChanged,
                   SlotDelegate::Member<&StatComponent::onStatCountChangedSlot>(this));
    // A snapshot, so the loop stays valid if merging makes the set's own stats change.
    const std::vector<IStatPtr> stats = a_set->Stats();
    for (const IStatPtr& stat : stats) {
        merge(stat);
    }
    return true;
}

bool StatComponent::RemoveStatSet(const StatSetPtr& a_set) {
    const auto found = a_set != nullptr ? findMember(a_set.get()) : m_sets.end();
    if (found == m_sets.end()) {
        return false;
    }
    // The member held may be another object with the set's Id: it is the one followed
    // and merged. It leaves the list first, so the disconnection below finds no member.
    const StatSetPtr member = found->Get();
    m_sets.erase(found);
    member->Disconnect(this, basic::Keys::Signal().CountChanged,
                       SlotDelegate::Member<&StatComponent::onStatCountChangedSlot>(this));
    bool result = true;
    const std::vector<IStatPtr> stats = member->Stats();
    for (const IStatPtr& stat : stats) {
        // The call stands before the && so that it still runs after an earlier failure.
        result = unmerge(stat) && result;
    }
    return result;
}

bool StatComponent::DisconnectedFrom(basic::ISignalPublisher* a_publisher, const Key& a_signal,
                                     const SlotDelegate& a_slot) {
    const bool result = StatSet::DisconnectedFrom(a_publisher, a_signal, a_slot);
    // Only a back reference can go away while a member; its own stats may be gone already
    // (a set not made by Make is torn down by its destructor), so the record is used.
    const auto gone =
        std::find_if(m_sets.begin(), m_sets.end(), [a_publisher](const Member& a_member) {
            return a_member.strong == nullptr && a_member.weak.expired() &&
                   a_member.publisher == a_publisher;
        });
    if (gone != m_sets.end()) {
        // Taken out first, as erasing the member destroys its record; the member is then off the
        // list before un-merging emits changes.
        const std::vector<IStatPtr> merged = std::move(gone->merged);
        m_sets.erase(gone);
        for (const IStatPtr& stat : merged) {
            (void)unmerge(stat);
        }
    }
    return result;
}

void StatComponent::onStatCountChangedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* parameter = dynamic_cast<const StatCountChangedSignalParameter*>(a_parameter.get());
    if (parameter == nullptr) {
        return;
    }
    const auto* sender = dynamic_cast<const StatSet*>(parameter->Sender());
    const auto member = sender != nullptr ? findMember(sender) : m_sets.end();
    if (member == m_sets.end()) {
        return;
    }
    for (const IStatPtr& stat : parameter->Changed()) {
        // Keeps a back reference's record equal to what is still merged, so DisconnectedFrom
        // un-merges just the remaining stats.
        if (member->strong == nullptr) {
            auto& merged = member->merged;
            if (parameter->Added()) {
                merged.push_back(stat);
            } else if (const auto found = std::find(merged.begin(), merged.end(), stat);
                       found != merged.end()) {
                merged.erase(found);
            }
        }
        if (parameter->Added()) {
            merge(stat);
        } else {
            (void)unmerge(stat);
        }
    }
}

// Example: with nothing under the id, a member's StatInt of 5 creates a StatInt of 0 holding it,
// which reads 5. A second member's 3 joins the same aggregate, which then reads 8.
void StatComponent::merge(const IStatPtr& a_stat) {
    if (a_stat == nullptr) {
        return;
    }
    const Key& id = a_stat->Id();
    if (HasProperty(id)) {
        const basic::IPropertyPtr held = Property(id);
        if (auto aggregate = std::dynamic_pointer_cast<IStat>(held)) {
            (void)aggregate->AddSubStat(a_stat);
        } else if (held != nullptr) {
            (void)held->TrySetValue(a_stat->ValueObject());
        }
        return;
    }
    const IStatPtr aggregate = PropertyConverter::CreateNewEmpty(a_stat);
    // Kinds without an empty aggregate, such as Stat<float>, are left out unless the component
    // already has a property under the id. Otherwise the aggregate gets its sub-stat before it
    // joins the component, so it is never added empty.
    if (aggregate == nullptr) {
        return;
    }
    (void)aggregate->AddSubStat(a_stat);
    (void)AddStat(aggregate);
}

// Having nothing to undo counts as success: a null stat, or an id under which the component holds
// no stat.
bool StatComponent::unmerge(const IStatPtr& a_stat) {
    if (a_stat == nullptr) {
        return true;
    }
    const auto aggregate = std::dynamic_pointer_cast<IStat>(Property(a_stat->Id()));
    if (aggregate == nullptr) {
        return true;
    }
    bool result = aggregate->RemoveSubStat(a_stat);
    // An aggregate left without sub-stats is removed whoever put it there, so a later merge under
    // the id chooses the kind anew.
    if (!aggregate->HasSubStats()) {
        result = RemoveStat(aggregate) && result;
    }
    return result;
}

}  // namespace kel::stats
