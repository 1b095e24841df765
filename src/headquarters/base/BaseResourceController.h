#pragma once
// BaseResourceController: the per-scene owner of the headquarters state. The first
// LoadProgressSystem of an instance builds the state of the faction stored under "Faction" in
// the scene transfer store, from the faction's user base file "DB/" + faction + "UserBase.db"
// (copied from its image only when missing) and research database "DB/" + faction +
// "Research.db" (replaced by its image on every build); later calls return at once. Only the
// two known factions, "Council" and "Vuzu", name files: any other stored faction, or a file that
// cannot be placed or read, is logged (tag "BaseResourceController") and builds no state.
// When the player's configuration database is in place, rows of decks it no longer holds are
// swept from the state's tables. The state ends (Unload) when the controller is destroyed with
// its scene, so an old state neither ticks nor writes beside a newer one.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonBehavior.h"
#include "headquarters/base/BaseStateManager.h"

namespace vandrel::base {

class BaseResourceController : public kel::structure::SingletonBehavior<BaseResourceController> {
public:
    BaseResourceController() = default;

    // Builds the faction's state on the first call (see the class comment); always a
    // completable that is already complete.
    std::shared_ptr<kel::basic::ICompleteable> LoadProgressSystem();

    // The built state; none before the first LoadProgressSystem or when it could not be built.
    [[nodiscard]] const BaseStateManagerPtr& BaseStateManager() const noexcept {
        return m_baseStateManager;
    }
    // The faction the state was built for; Key::Null() before.
    [[nodiscard]] const kel::structure::Key& ActiveFaction() const noexcept {
        return m_activeFaction;
    }

    void OnDestroy() override;

private:
    void buildBaseSystem();

    std::vector<kel::structure::Key> m_builtSystems;
    kel::structure::Key m_activeFaction = kel::structure::Key::Null();
    BaseStateManagerPtr m_baseStateManager;
};

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseResourceController,
              "KEL.Game.Vandrel.Base.BaseResourceController")
