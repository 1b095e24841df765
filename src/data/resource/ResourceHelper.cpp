/*
 * Turns properties into stats by way of detached copies. The vector form of DeserilizeAndAddAsStat
 * does the work: the StatSet form fills a new set with it, the IfAvailable form guards it with a
 * test, and each PropertyCollection overload converts to a list and forwards.
 */
#include "data/resource/ResourceHelper.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/stats/IStat.h"

namespace kel::resource {

using basic::IPropertyPtr;
using structure::Key;

namespace {

std::vector<IPropertyPtr> ListOf(const basic::PropertyCollection& a_properties) {
    return std::vector<IPropertyPtr>(a_properties.begin(), a_properties.end());
}

}  // namespace

void ResourceHelper::DeserilizeAndAddAsStat(stats::StatSet& a_holder,
                                            const std::vector<IPropertyPtr>& a_properties) {
    for (const IPropertyPtr& property : a_properties) {
        if (property == nullptr) {
            continue;
        }
        // Working on the copy keeps the holder from taking in the caller's own property object.
        // Either step may give none, and the property is then skipped.
        const IPropertyPtr copy = property->CopySerialized();
        const stats::IStatPtr stat = copy != nullptr ? copy->Convert<stats::IStatPtr>() : nullptr;
        if (stat == nullptr) {
            continue;
        }
        // Asked afresh for each stat, so repeated ids within one list also meet here: with X = 5
        // then X = 8 and no X held, the first is added and the second sets it to 8, if accepted.
        if (a_holder.HasProperty(stat->Id())) {
            (void)a_holder.TrySetProperty(stat->Id(), stat->ValueObject());
        } else {
            a_holder.AddStat(stat);
        }
    }
}

void ResourceHelper::DeserilizeAndAddAsStat(stats::StatSet& a_holder,
                                            const basic::PropertyCollection& a_properties) {
    DeserilizeAndAddAsStat(a_holder, ListOf(a_properties));
}

void ResourceHelper::DeserializeAndAddAsStatSet(const Key& a_id, stats::StatComponent& a_holder,
                                                const std::vector<IPropertyPtr>& a_properties) {
    // The set is filled before the component receives it. An empty list still adds an empty set.
    const stats::StatSetPtr set = basic::KObject::Make<stats::StatSet>(a_id);
    DeserilizeAndAddAsStat(*set, a_properties);
    a_holder.AddStatSet(set);
}

void ResourceHelper::DeserializeAndAddAsStatSet(const Key& a_id, stats::StatComponent& a_holder,
                                                const basic::PropertyCollection& a_properties) {
    DeserializeAndAddAsStatSet(a_id, a_holder, ListOf(a_properties));
}

void ResourceHelper::DeserilizeAndAddAsStatIfAvailable(
    stats::StatSet& a_holder, const std::vector<IPropertyPtr>& a_properties) {
    // One match admits the whole list: if the holder has only C, the list A, B, C updates C and
    // adds A and B. Returning at once keeps the list from being applied again for a second match.
    for (const IPropertyPtr& property : a_properties) {
        if (property != nullptr && a_holder.HasProperty(property->Id())) {
            DeserilizeAndAddAsStat(a_holder, a_properties);
            return;
        }
    }
}

void ResourceHelper::DeserilizeAndAddAsStatIfAvailable(
    stats::StatSet& a_holder, const basic::PropertyCollection& a_properties) {
    DeserilizeAndAddAsStatIfAvailable(a_holder, ListOf(a_properties));
}

}  // namespace kel::resource
