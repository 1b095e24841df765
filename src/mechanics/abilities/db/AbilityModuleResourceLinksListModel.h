#pragma once
// AbilityModuleResourceLinksListModel: one entry of resource links per ability module, in the
// row order of "AbilityModule", category the module key. An entry holds, in this order, the
// module's parameter resource (to which the model adds "TargetFilter", the module's filter ids
// in row order), its stat resource (an empty one when the module has no stats), the card
// sprite (kind "AbilityCardSprite", category the "Sprite" stat) of a module with "Ability.Main"
// and "Sprite", the module template (kind "AbilityModulePrefab", category the "Prefab" stat),
// and each filter's parameter and stat resources.
//
// Make it with KObject::Make(module reader, filter reader); it reads and combines in
// PostConstruct. A failed read logs "Read of ResourceLinksDBController failed." (tag
// "AbilityModuleResourceLinksListModel") and the model is built from what was read.

#include <memory>

#include "core/basic/TypeName.h"
#include "data/resource/ResourceLinksListModel.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksDBController.h"
#include "mechanics/abilities/db/TargetFilterResourceLinksDBController.h"

namespace kel::game::capability::db {

class AbilityModuleResourceLinksListModel : public kel::resource::ResourceLinksListModel {
public:
    AbilityModuleResourceLinksListModel(
        std::shared_ptr<AbilityModuleResourceLinksDBController> a_abilityRMController,
        std::shared_ptr<TargetFilterResourceLinksDBController> a_targetFilterRMController);

    // The first entry whose category equals the module key; none when there is none.
    [[nodiscard]] kel::resource::ResourceLinksPtr FindModule(const structure::Key& a_module) const;

protected:
    void PostConstruct() override;

private:
    std::shared_ptr<AbilityModuleResourceLinksDBController> m_abilityRMController;
    std::shared_ptr<TargetFilterResourceLinksDBController> m_targetFiterRMController;
};

using AbilityModuleResourceLinksListModelPtr = std::shared_ptr<AbilityModuleResourceLinksListModel>;

}  // namespace kel::game::capability::db

KEL_TYPE_NAME(kel::game::capability::db::AbilityModuleResourceLinksListModel,
              "KEL.Lib.Game.Capability.DB.AbilityModuleResourceLinksListModel")
