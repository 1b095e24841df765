/*
 * Wraps a bare unit type key in a component that can be displayed, with its texts held as
 * signalizing properties registered on the component itself.
 */
#include "content/unit/UnitTypeProxy.h"

#include "battlefield/game/crafting/Keys.h"
#include "content/translation/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/mvc/ComponentProperties.h"
#include "data/translation/Translator.h"

namespace vandrel::unit {

using kel::translation::Translator;

// The key is copied into the base and the links, not moved, because both translations below still
// read it.
UnitTypeProxy::UnitTypeProxy(kel::structure::Key a_unitType)
    : KComponent(a_unitType),
      m_resources(kel::basic::KObject::Make<kel::resource::ResourceLinks>(a_unitType)) {
    const kel::structure::Key& units = translation::Keys::Namespace().Unit;
    m_name = kel::mvc::AddSignalizingProperty(*this, kel::game::crafting::Keys::Stat().Name,
                                              Translator::Translation(a_unitType, units));
    // For a type outside the eight known ones the category is Key::Null(), and that key is what
    // gets translated.
    m_unitTypeCategory = kel::mvc::AddSignalizingProperty(
        *this, kel::game::crafting::Keys::Type().UnitTypeCategory,
        Translator::Translation(Keys::TypeKeys::UnitTypeCategory(a_unitType), units));
}

}  // namespace vandrel::unit
