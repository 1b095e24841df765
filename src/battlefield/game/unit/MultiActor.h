#pragma once
// MultiActor: a squad, a unit whose weapons are merged into one. Its weapon list holds only
// the merged weapon, made with the squad: a Weapon with the squad's id, no slots, an
// equipment configuration of the squad (its id as id and equipment key, its full path as
// name, no parts), links of the squad's id and a non-hero basic requirement, whose "Range"
// is a maximum stat. The merged weapon is not mounted and its stats are not the squad's;
// each mounted weapon's stat set joins it instead, so damage per level adds up and the range
// is the largest. It takes the squad's name, and every later rename, and the squad's id when
// the squad is handed out again under another (the attack names the weapon by id, so the
// merged weapon of a squad of one id has that id on every device, whatever the pool did).
//
// Make squads with KObject::Make<MultiActor>(id, unit type, supported slots, resource links).

#include <memory>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::unit {

class MultiActor : public Actor {
public:
    MultiActor(structure::Key a_id, const structure::Key& a_unitType,
               const std::vector<crafting::SlotIdPtr>& a_supportedSlots,
               resource::ResourceLinksPtr a_resources);

    [[nodiscard]] const crafting::WeaponPtr& MergedWeapon() const noexcept {
        return m_mergedWeapon;
    }

protected:
    // Adds the weapon's stat set to the merged weapon; false when it is a member already (a
    // weapon of the same id).
    bool mountWeapon(const crafting::WeaponPtr& a_weapon) override;
    // Takes the weapon's stat set out of the merged weapon; false when it is no member.
    bool removeWeapon(const crafting::WeaponPtr& a_weapon) override;
    // The merged weapon and its equipment configuration take the squad's id.
    void reidentifyWeapons() override;

private:
    void onNameChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    crafting::WeaponPtr m_mergedWeapon;
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::MultiActor, "KEL.Lib.Game.Unit.MultiActor")
