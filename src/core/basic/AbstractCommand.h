#pragma once
// AbstractCommand: the base of the model's commands. Its CanExecute (false at first) and
// its execution state (none at first) are signalizing properties registered on the
// command under CanExecute and ExcutionState of Basic.Keys.Command, so connecting to
// those keys listens to their changes.
//
// Make commands with KObject::Make<T>(id, ...).

#include <memory>
#include <utility>

#include "core/basic/ICommand.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"

namespace kel::basic {

class AbstractCommand : public KObject, public virtual ICommand {
public:
    // A new description with the type key "Command".
    [[nodiscard]] MetaType Type() const override;

    [[nodiscard]] structure::Key Id() const override { return m_id; }
    [[nodiscard]] bool CanExecute() const override { return m_canExecute->Value(); }
    [[nodiscard]] IncrementalIdPtr State() const override { return m_state->Value(); }
    // Does nothing by default.
    void EvaluateExecute() override {}

protected:
    explicit AbstractCommand(structure::Key a_id);

    void setId(structure::Key a_id) { m_id = std::move(a_id); }
    // Sets CanExecute; its property emits when the value changes.
    void setCanExecute(bool a_canExecute) { m_canExecute->SetValue(a_canExecute); }
    // Sets the execution state; its property emits when the state changes.
    void setState(IncrementalIdPtr a_state) { m_state->SetValue(a_state); }

private:
    structure::Key m_id;
    const std::shared_ptr<SignalizingProperty<bool>> m_canExecute;
    const std::shared_ptr<SignalizingProperty<IncrementalIdPtr>> m_state;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::AbstractCommand, "KEL.Lib.Basic.AbstractCommand")
