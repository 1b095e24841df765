#pragma once
// AbilityResourceLinksListModel: one entry of resource links per ability configuration, in
// the configurations' order, category the configuration id. An entry holds every resource of
// the entries of its modules (in module order, each resource once) followed by its own
// parameter resource ("AbilityModule": the found module keys in order, a module listed twice
// counted twice) and an empty stat resource, both of category the configuration id.
//
// Make it with KObject::Make(configurations, module model); it builds in PostConstruct. A
// module missing from the module model logs "Cannot find module {0} for
// AbilityResourceLinksListModel" (tag "AbilityResourceLinksListModel") and is left out.

#include <memory>

#include "core/basic/TypeName.h"
#include "data/resource/CombinedResourceLinksListModel.h"
#include "mechanics/abilities/db/AbilityConfigurationDB.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksListModel.h"

namespace kel::game::capability::db {

class AbilityResourceLinksListModel : public kel::resource::CombinedResourceLinksListModel {
public:
    AbilityResourceLinksListModel(AbilityConfigurationDBPtr a_abilityDB,
                                  AbilityModuleResourceLinksListModelPtr a_model);

    // The configurations the entries were made from.
    [[nodiscard]] const AbilityConfigurationDBPtr& AbilityDB() const noexcept {
        return m_abilityDB;
    }
    // The first entry whose category equals the configuration id; none when there is none.
    [[nodiscard]] kel::resource::ResourceLinksPtr FindAbility(
        const structure::Key& a_configId) const;

protected:
    void PostConstruct() override;

private:
    AbilityConfigurationDBPtr m_abilityDB;
    AbilityModuleResourceLinksListModelPtr m_abilityModuleModel;
};

using AbilityResourceLinksListModelPtr = std::shared_ptr<AbilityResourceLinksListModel>;

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::AbilityResourceLinksListModel,
              "KEL.Lib.Game.Capability.DB.AbilityResourceLinksListModel")
