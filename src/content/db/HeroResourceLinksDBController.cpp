/*
 * Supplies the generic family reader with the hero tables and replaces its parameter step by one
 * that works without slots. The constructor passes the table names and TypeOnly to the base, which
 * registers the statements. When the parameters are read, readParameters runs the statement under
 * m_parameterQuery and puts each row's type on its owner's resource in the map.
 */
#include "content/db/HeroResourceLinksDBController.h"

#include "battlefield/game/crafting/Keys.h"
#include "content/db/Keys.h"
#include "content/herosystem/Keys.h"
#include "core/basic/Property.h"
#include "data/db/generic/TableSupport.h"
#include "data/resource/Keys.h"

namespace vandrel::db {

using kel::db::generic::detail::KeyColumns;
using kel::structure::Key;

HeroResourceLinksDBController::HeroResourceLinksDBController(
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
    : GenericResourceLinksDBController(std::move(a_db), Keys::Tables().Hero, Keys::Tables().HeroKey,
                                       Keys::Tables().HeroTypeKey,
                                       kel::game::crafting::Keys::Type().HeroType,
                                       Keys::Tables().Stat, ParameterStatement::TypeOnly) {}

void HeroResourceLinksDBController::readParameters(ResourceMap& a_map) {
    const Key& typeProperty = herosystem::Keys::Type().HeroTypeKey;
    const KeyColumns owner(m_categoryKeyTable);
    const KeyColumns type(m_categoryTypeTable);
    kel::resource::PropertyResourcePtr previous;
    for (const kel::db::PropertyList& row : m_queries.Run(m_parameterQuery)) {
        const Key ownerKey = owner.Of(row);
        const Key typeKey = type.Of(row);
        // Tested before resourceOf, which adds an empty resource for a new owner: a row without a
        // type would otherwise leave a resource with no type in it.
        if (!ownerKey || !typeKey) {
            continue;
        }
        const auto resource =
            resourceOf(a_map, kel::resource::Keys::Entry().Parameter, ownerKey, previous);
        // If one hero has two rows, with types A and then B, A stays, because the second row finds
        // the property already there.
        if (!resource->Properties().HasProperty(typeProperty)) {
            (void)resource->Properties().AddProperty(
                std::make_shared<kel::basic::Property<Key>>(typeProperty, typeKey));
        }
    }
}

}  // namespace vandrel::db
