#pragma once
// Hero entries as the hero reader makes them: a "Parameter" resource holding the hero's type
// and a "Stat" resource with the hero's stats (its faction, its three deck slots, numbers).

#include <memory>
#include <vector>

#include "core/basic/IProperty.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"

namespace herotest {

inline kel::basic::IPropertyPtr KeyStat(const char* a_id, const char* a_value) {
    return std::make_shared<kel::basic::Property<kel::structure::Key>>(
        kel::structure::Key(a_id), kel::structure::Key(a_value));
}

// The hero's entry: its "Parameter" (its type) and "Stat" resources.
inline kel::resource::ResourceLinksPtr Entry(const char* a_hero,
                                             std::vector<kel::basic::IPropertyPtr> a_stats) {
    using kel::resource::MakeResourceId;
    using kel::resource::PropertyResource;
    const kel::structure::Key hero(a_hero);
    auto links = kel::basic::KObject::Make<kel::resource::ResourceLinks>(hero);
    (void)links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kel::resource::Keys::Entry().Parameter, hero),
        kel::basic::PropertyCollection{KeyStat("HeroTypeKey", "Vuzu")}));
    (void)links->InsertResource(
        std::make_shared<PropertyResource>(MakeResourceId(kel::resource::Keys::Entry().Stat, hero),
                                           kel::basic::PropertyCollection(a_stats)));
    return links;
}

// A hero's stats: its faction, its slots (the Vuzu units unless given) and a "RadGain" of 2.
inline std::vector<kel::basic::IPropertyPtr> HeroStats(const char* a_faction,
                                                       const char* a_slot0 = "Vuzu.Bestia",
                                                       const char* a_slot1 = "Vuzu.Harpe",
                                                       const char* a_slot2 = "Vuzu.Lectus") {
    return {KeyStat("Faction", a_faction), KeyStat("UnitType.Slot.0", a_slot0),
            KeyStat("UnitType.Slot.1", a_slot1), KeyStat("UnitType.Slot.2", a_slot2),
            std::make_shared<kel::basic::Property<int>>(kel::structure::Key("RadGain"), 2)};
}

}  // namespace herotest
