/*
 * Builds a hero as a stat set with a translated name property and guards the list of abilities it
 * holds. AddAbility is the only place that appends to that list, so its checks decide what the
 * list can contain.
 */
#include "content/herosystem/Hero.h"

#include <algorithm>
#include <string>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "content/translation/Keys.h"
#include "core/basic/SignalizingProperty.h"
#include "data/translation/Translator.h"

namespace vandrel::herosystem {

// The id is copied into the base rather than moved, because the name lookup in the body still
// reads it.
Hero::Hero(kel::structure::Key a_id, kel::structure::Key a_faction,
           std::vector<kel::structure::Key> a_supportedTypes,
           kel::resource::ResourceLinksPtr a_resourceLinks)
    : StatSet(a_id),
      m_supportedUnitTypes(std::move(a_supportedTypes)),
      m_resources(std::move(a_resourceLinks)),
      m_faction(std::move(a_faction)) {
    AddProperty(std::make_shared<kel::basic::SignalizingProperty<std::string>>(
        kel::game::crafting::Keys::Stat().Name,
        kel::translation::Translator::Translation(a_id, translation::Keys::Namespace().Hero),
        this));
}

bool Hero::AddAbility(const kel::game::unit::AbilityPtr& a_ability) {
    // The null test comes first and also keeps null out of the list, which lets the search call
    // Equals on each held entry. The size is compared before appending: with a limit of 3, the
    // third ability is accepted at size 2 and a fourth is refused at size 3.
    if (a_ability == nullptr ||
        std::any_of(m_abilities.begin(), m_abilities.end(),
                    [&a_ability](const kel::game::unit::AbilityPtr& a_held) {
                        return a_held->Equals(a_ability.get());
                    }) ||
        static_cast<std::int64_t>(m_abilities.size()) >=
            kel::game::crafting::Constants::MaxAbilityAmount()) {
        return false;
    }
    m_abilities.push_back(a_ability);
    return true;
}

}  // namespace vandrel::herosystem
