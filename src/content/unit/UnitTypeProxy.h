#pragma once
// UnitTypeProxy: a unit type as a card shows it: a component whose id is the type key, with
// resource links of that category (empty at first; the card list adds the type's build card
// picture) and two texts translated in the namespace "Unit" when it is made: "Name" (the
// type's name) and "UnitTypeCategory" (its category's: "Hero", "Heavy", "Light" or "Troop").

#include <memory>
#include <string>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"

namespace vandrel::unit {

class UnitTypeProxy : public kel::mvc::KComponent, public kel::resource::IResourceLinkHolder {
public:
    explicit UnitTypeProxy(kel::structure::Key a_unitType);

    [[nodiscard]] kel::resource::ResourceLinksPtr Resources() const override { return m_resources; }
    [[nodiscard]] std::string Name() const { return m_name->Value(); }
    [[nodiscard]] std::string UnitTypeCategory() const { return m_unitTypeCategory->Value(); }

private:
    kel::resource::ResourceLinksPtr m_resources;
    kel::basic::SignalizingPropertyPtr<std::string> m_name;
    kel::basic::SignalizingPropertyPtr<std::string> m_unitTypeCategory;
};

using UnitTypeProxyPtr = std::shared_ptr<UnitTypeProxy>;

}  // namespace vandrel::unit

KEL_TYPE_NAME(vandrel::unit::UnitTypeProxy, "KEL.Game.Vandrel.Unit.UnitTypeProxy")
