#pragma once
// IUnitLoader: what factions and decks ask of unit loading. The loader turns unit
// configurations into actors of two kinds: templates, one per configuration, models only,
// read for names, costs and stats; and live units, handed out from a pool per configuration
// and category and recycled. The game's unit loader implements it; one exists per process
// and every faction and deck shares it.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::configuration {
class UnitConfiguration;
}

namespace kel::game::unit {

class Actor;

class IUnitLoader {
public:
    virtual ~IUnitLoader() = default;

    // The template actor of the configuration for the owner category (a faction gives its
    // player id, so two players' configurations of one id never share a template; none is a
    // category of its own), made and cached on first use (the same object on every later call);
    // none when it cannot be made (nothing is cached then).
    [[nodiscard]] virtual std::shared_ptr<Actor> Template(
        const std::shared_ptr<configuration::UnitConfiguration>& a_configuration,
        const structure::Key& a_ownerCategory) = 0;
    // A live unit of the configuration under the unique id, from the pool of the
    // configuration id joined with the category (none: the configuration id alone): the
    // oldest unit waiting there, which takes the unique id, else a new unit. The id is the
    // caller's whatever the pool holds, so every device of a match names a unit alike. None
    // when no unit can be loaded.
    [[nodiscard]] virtual std::shared_ptr<Actor> CreateOrRetrieve(
        const structure::Key& a_uniqueId,
        const std::shared_ptr<configuration::UnitConfiguration>& a_configuration,
        const structure::Key& a_uniqueCategory) = 0;

protected:
    IUnitLoader() = default;
    IUnitLoader(const IUnitLoader&) = default;
    IUnitLoader& operator=(const IUnitLoader&) = default;
};

using IUnitLoaderPtr = std::shared_ptr<IUnitLoader>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::IUnitLoader, "KEL.Lib.Game.Unit.IUnitLoader")
