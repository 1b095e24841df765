/*
 * Wraps the configured action in a new command on each call, passing the init flag as it stands
 * then.
 */
#include "battlefield/game/actionsystem/engine/ActionCommandKBehavior.h"

#include "battlefield/game/actionsystem/ActionCommand.h"
#include "core/basic/KObject.h"

namespace kel::game::actionsystem::engine {

basic::ICommandPtr ActionCommandKBehavior::createCommand() {
    return basic::KObject::Make<ActionCommand>(ActionRef(m_actionKBehavior.Get()), m_initOnExecute);
}

}  // namespace kel::game::actionsystem::engine
