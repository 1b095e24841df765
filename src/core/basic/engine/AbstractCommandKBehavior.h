#pragma once
// AbstractCommandKBehavior: an engine behaviour that stands for a command. The command is
// made by the derived class (createCommand) on the first use of any command operation
// or of the KObject accessor, and kept for the behaviour's life; the behaviour answers
// every command operation from it and carries it as its object, so connections made to
// the behaviour go to the command. Its Id is the behaviour's id (its key holder's key).

#include <memory>

#include "core/basic/ICommand.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IdKObjectBehavior.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic::engine {

class AbstractCommandKBehavior : public IdKObjectBehavior, public virtual ICommand {
public:
    // The command (made on first use); none when createCommand gave none.
    [[nodiscard]] std::shared_ptr<IKELObject> KObject() const override { return Command(); }
    // The command, typed (made on first use); none when createCommand gave none.
    [[nodiscard]] const ICommandPtr& Command() const;

    // The behaviour's id.
    [[nodiscard]] structure::Key Id() const override { return IdKObjectBehavior::Id(); }
    // The command's state; none without a command.
    [[nodiscard]] IncrementalIdPtr State() const override;
    // The command's EvaluateExecute; nothing without a command.
    void EvaluateExecute() override;
    // The command's CanExecute; false without a command.
    [[nodiscard]] bool CanExecute() const override;
    // The command's Execute; false without a command.
    bool Execute() override;

protected:
    AbstractCommandKBehavior() = default;

    // Makes the command this behaviour stands for.
    [[nodiscard]] virtual ICommandPtr createCommand() = 0;

private:
    mutable ICommandPtr m_commandInstance;
    mutable bool m_creating = false;  // inside createCommand
};

}  // namespace kel::basic::engine

KEL_TYPE_NAME(kel::basic::engine::AbstractCommandKBehavior,
              "KEL.Lib.Basic.Engine.AbstractCommandKBehavior")
