#pragma once
// ProgressClientManager: the client of one progress type. It starts, cancels and finishes
// the progresses of its type through the controller and follows their completion; a
// progress that succeeded is deleted (list and row) when it finishes. Derived clients add
// what a finished progress yields and call finishStartProgresses as the last step of their
// making (PostConstruct), to settle the progress of their type found at start-up.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/progresssystem/DateTime.h"
#include "data/progresssystem/Progress.h"
#include "data/progresssystem/ProgressDBController.h"

namespace kel::progresssystem {

class ProgressClientManager : public basic::KObject {
public:
    ProgressClientManager(ProgressDBControllerPtr a_progressManager, structure::Key a_progressType);

    // A new description with the type key "AbstractStock".
    [[nodiscard]] basic::MetaType Type() const override;

    // True when the controller holds a progress of the type, running or completed.
    [[nodiscard]] bool HasProgress() const;
    // True when a progress of the type runs.
    [[nodiscard]] bool IsProgressing() const;
    // The running progress of the type; none, with the error "No current Progress for {0}",
    // when none runs.
    [[nodiscard]] ProgressPtr CurrentProgress() const;
    // Starts a progress of the type now for the duration and follows its completion; none,
    // with a logged error, while one runs.
    ProgressPtr Create(const structure::Key& a_id, TimeSpan a_duration);
    // Deletes the running progress of the type, which cancels it; nothing when none runs.
    void CancelCurrentProgress();
    // Completes the running progress of the type with success at once when its Id is the id;
    // otherwise does nothing.
    virtual void InstantFinish(const structure::Key& a_id);

    [[nodiscard]] const structure::Key& ProgressType() const noexcept { return m_progressType; }
    [[nodiscard]] const ProgressDBControllerPtr& ProgressManager() const noexcept {
        return m_progressManager;
    }

protected:
    // Called once a followed progress completed, with or without success: a progress that
    // succeeded is deleted from the controller and its table.
    virtual void onProgressFinished(const ProgressPtr& a_progress);
    // Settles the first progress of the type held at start-up: finishes it at once when it has
    // already completed, else follows it.
    void finishStartProgresses();
    // Follows the progress: onProgressFinished runs when it completes.
    void follow(const ProgressPtr& a_progress);

    structure::Key m_progressType;
    ProgressDBControllerPtr m_progressManager;

private:
    void onProgressCompleted(const basic::BasicSignalParameterPtr& a_parameter);
};

using ProgressClientManagerPtr = std::shared_ptr<ProgressClientManager>;

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::ProgressClientManager,
              "KEL.Lib.ProgressSystem.ProgressClientManager")
