/*
 * Sets up the observable state shared by commands: whether one can execute, and how far its
 * execution is.
 */
#include "core/basic/AbstractCommand.h"

#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

AbstractCommand::AbstractCommand(structure::Key a_id)
    : m_id(std::move(a_id)),
      m_canExecute(
          std::make_shared<SignalizingProperty<bool>>(Keys::Command().CanExecute, false, this)),
      m_state(std::make_shared<SignalizingProperty<IncrementalIdPtr>>(Keys::Command().ExcutionState,
                                                                      nullptr, this)) {
    // The fields and the registration share the same property objects, so a value set through
    // setCanExecute or setState reaches listeners connected by key.
    AddProperty(m_canExecute);
    AddProperty(m_state);
}

MetaType AbstractCommand::Type() const {
    return MetaType(structure::StaticKey<"Command">());
}

}  // namespace kel::basic
