#pragma once
// ResourceHelper: turns lists of properties (an entity's "Stat" resource, a stored stat
// set) into stats of a stat set. Each property is copied (CopySerialized) and the copy
// converted to a stat of the matching kind; properties that give no copy or no stat are
// passed over.

#include <vector>

#include "core/basic/IProperty.h"
#include "core/basic/PropertyCollection.h"
#include "core/stats/IStat.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace kel::resource {

class ResourceHelper {
public:
    ResourceHelper() = delete;

    // For each property in order: a stat made from its copy; when the holder has a
    // property under the stat's Id, that property takes the stat's value (a refused value
    // is ignored); otherwise the stat is added to the holder.
    static void DeserilizeAndAddAsStat(stats::StatSet& a_holder,
                                       const std::vector<basic::IPropertyPtr>& a_properties);
    static void DeserilizeAndAddAsStat(stats::StatSet& a_holder,
                                       const basic::PropertyCollection& a_properties);
    // A new stat set of the id filled by DeserilizeAndAddAsStat, added to the component.
    static void DeserializeAndAddAsStatSet(const structure::Key& a_id,
                                           stats::StatComponent& a_holder,
                                           const std::vector<basic::IPropertyPtr>& a_properties);
    static void DeserializeAndAddAsStatSet(const structure::Key& a_id,
                                           stats::StatComponent& a_holder,
                                           const basic::PropertyCollection& a_properties);
    // DeserilizeAndAddAsStat of the whole list when the holder has a property under the Id
    // of at least one of them; nothing otherwise.
    static void DeserilizeAndAddAsStatIfAvailable(
        stats::StatSet& a_holder, const std::vector<basic::IPropertyPtr>& a_properties);
    static void DeserilizeAndAddAsStatIfAvailable(stats::StatSet& a_holder,
                                                  const basic::PropertyCollection& a_properties);
};

}  // namespace kel::resource
