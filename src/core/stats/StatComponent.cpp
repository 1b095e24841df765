#include "core/stats/StatComponent.h"

#include <algorithm>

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

std::vector<StatSetPtr>::iterator StatComponent::findMember(const StatSet* a_set) {
    return std::find_if(m_sets.begin(), m_sets.end(),
                        [a_set](const StatSetPtr& a_member) { return a_member->Equals(a_set); });
}

bool StatComponent::AddStatSet(const StatSetPtr& a_set) {
    if (a_set == nullptr || findMember(a_set.get()) != m_sets.end()) {
        return false;
    }
    m_sets.push_back(a_set);
    a_set->Connect(this, basic::Keys::Signal().CountChanged,
                   SlotDelegate(this, &StatComponent::onStatCountChangedSlot));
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
    // and merged.
    const StatSetPtr member = *found;
    member->Disconnect(this, basic::Keys::Signal().CountChanged,
                       SlotDelegate(this, &StatComponent::onStatCountChangedSlot));
    m_sets.erase(found);
    bool result = true;
    const std::vector<IStatPtr> stats = member->Stats();
    for (const IStatPtr& stat : stats) {
        result = unmerge(stat) && result;
    }
    return result;
}

void StatComponent::onStatCountChangedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* parameter = dynamic_cast<const StatCountChangedSignalParameter*>(a_parameter.get());
    if (parameter == nullptr) {
        return;
    }
    const auto* sender = dynamic_cast<const StatSet*>(parameter->Sender());
    if (sender == nullptr || findMember(sender) == m_sets.end()) {
        return;
    }
    for (const IStatPtr& stat : parameter->Changed()) {
        if (parameter->Added()) {
            merge(stat);
        } else {
            (void)unmerge(stat);
        }
    }
}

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
    if (aggregate == nullptr) {
        return;
    }
    (void)aggregate->AddSubStat(a_stat);
    (void)AddStat(aggregate);
}

bool StatComponent::unmerge(const IStatPtr& a_stat) {
    if (a_stat == nullptr) {
        return true;
    }
    const auto aggregate = std::dynamic_pointer_cast<IStat>(Property(a_stat->Id()));
    if (aggregate == nullptr) {
        return true;
    }
    bool result = aggregate->RemoveSubStat(a_stat);
    if (!aggregate->HasSubStats()) {
        result = RemoveStat(aggregate) && result;
    }
    return result;
}

}  // namespace kel::stats
