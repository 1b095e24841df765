#pragma once
// Ability: what the battlefield needs of an ability, a stat component with resource links
// that a unit holds: its configuration id (the category of its links) and the unit that owns
// it. The battle mechanics build the whole ability on this class (its costs, range, command
// behaviour and target filter chain): their ability derives from it and extends Own, calling
// this one first. Abilities compare by id, as components do.
//
// The unit owns its abilities; an ability only watches its owner.
//
// Make abilities with KObject::Make<T>(id, resource links).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/stats/StatComponent.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::unit {

class Actor;

class Ability : public stats::StatComponent, public resource::IResourceLinkHolder {
public:
    // An ability with the id and the links (none allowed).
    Ability(structure::Key a_id, resource::ResourceLinksPtr a_resources);

    // The category of the resource links: the id of the ability's configuration; none
    // without links.
    [[nodiscard]] structure::Key ConfigId() const;
    [[nodiscard]] resource::ResourceLinksPtr Resources() const override { return m_resources; }
    // The owning unit; none before Own or once the unit is gone.
    [[nodiscard]] std::shared_ptr<Actor> Owner() const { return m_owner.lock(); }

    // Sets the owner. The mechanics' ability goes on from here (its command behaviour, its
    // filter chain). No result, no failure.
    virtual void Own(const std::shared_ptr<Actor>& a_owner);

private:
    resource::ResourceLinksPtr m_resources;
    std::weak_ptr<Actor> m_owner;
};

using AbilityPtr = std::shared_ptr<Ability>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Ability, "KEL.Lib.Game.Unit.Ability")
