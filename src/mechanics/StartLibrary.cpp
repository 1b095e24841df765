/*
 * Puts the concrete hit-action and mesh-destroyer makers into their typed slots, so code that
 * knows just the maker types can use them without depending on these classes.
 */
#include "mechanics/StartLibrary.h"

#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "core/structure/Installed.h"
#include "mechanics/actions/HitAction.h"
#include "ui/ui/engine/IMeshDestroyer.h"
#include "ui/ui/engine/MeshDestroyer.h"

namespace kel {

void StartLibrary() {
    (void)structure::Installed<game::unit::engine::HitActionMaker>::Install(
        game::actionsystem::HitAction::Maker());
    (void)structure::Installed<ui::engine::MeshDestroyerMaker>::Install(
        ui::engine::MeshDestroyer::Maker());
}

}  // namespace kel
