/*
 * Drives the progresses of one type through the shared controller and reacts when they complete.
 * Create and finishStartProgresses connect to a progress's Completed signal; its emission reaches
 * onProgressCompleted, which passes the progress to the virtual onProgressFinished. Success leads
 * to deletion there, while a cancelled progress is left to whoever cancelled it. The client keeps
 * no progress itself but asks the controller each time.
 */
#include "data/progresssystem/ProgressClientManager.h"

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::progresssystem {

using structure::Key;

ProgressClientManager::ProgressClientManager(ProgressDBControllerPtr a_progressManager,
                                             Key a_progressType)
    : m_progressType(std::move(a_progressType)), m_progressManager(std::move(a_progressManager)) {}

basic::MetaType ProgressClientManager::Type() const {
    return basic::MetaType(structure::StaticKey<"AbstractStock">());
}

bool ProgressClientManager::HasProgress() const {
    return m_progressManager->HasProgress(m_progressType);
}

bool ProgressClientManager::IsProgressing() const {
    return m_progressManager->IsProgressing(m_progressType);
}

// Checks first and logs under the progress type, so the controller's own error for a missing
// progress is not raised as well.
ProgressPtr ProgressClientManager::CurrentProgress() const {
    if (!IsProgressing()) {
        debug::Logger::Error(m_progressType, Format("No current Progress for {0}", m_progressType));
        return nullptr;
    }
    return m_progressManager->Retrieve(m_progressType);
}

ProgressPtr ProgressClientManager::Create(const Key& a_id, TimeSpan a_duration) {
    if (IsProgressing()) {
        debug::Logger::Error(
            m_progressType,
            Format("Cant start Progress for type {0} because already processing", m_progressType));
        return nullptr;
    }
    // StartNow does not tick the new progress, so even one of zero duration is still running when
    // follow connects to it.
    auto progress = m_progressManager->StartNow(a_id, m_progressType, a_duration);
    if (progress != nullptr) {
        follow(progress);
    }
    return progress;
}

void ProgressClientManager::CancelCurrentProgress() {
    // The check keeps Delete from logging an error when the type has no progress, and leaves a
    // completed one in place. Deleting a running progress cancels it, so onProgressFinished then
    // sees it without success.
    if (IsProgressing()) {
        m_progressManager->Delete(m_progressType);
    }
}

void ProgressClientManager::InstantFinish(const Key& a_id) {
    if (!IsProgressing()) {
        return;
    }
    // The local pointer keeps the progress alive while Succeed emits Completed, since a following
    // client deletes it from the controller during that emission.
    const auto progress = m_progressManager->Retrieve(m_progressType);
    if (progress != nullptr && progress->Id() == a_id) {
        progress->Succeed();
    }
}

void ProgressClientManager::onProgressFinished(const ProgressPtr& a_progress) {
    if (a_progress != nullptr && a_progress->Success()) {
        // The finished progress itself, not whichever progress of the type comes first.
        (void)m_progressManager->Delete(a_progress);
    }
}

void ProgressClientManager::finishStartProgresses() {
    if (!HasProgress()) {
        return;
    }
    const auto progress = m_progressManager->Retrieve(m_progressType);
    if (progress == nullptr) {
        return;
    }
    // The controller ticks its stored progresses while it is constructed, before a client can
    // connect. One whose end passed while the program was closed has therefore already emitted
    // Completed, and its handler must be called directly here.
    if (progress->Completed()) {
        onProgressFinished(progress);
    } else {
        follow(progress);
    }
}

void ProgressClientManager::follow(const ProgressPtr& a_progress) {
    a_progress->Connect(
        this, basic::Keys::Signal().Completed,
        basic::SlotDelegate::Member<&ProgressClientManager::onProgressCompleted>(this));
}

void ProgressClientManager::onProgressCompleted(const basic::BasicSignalParameterPtr& a_parameter) {
    // The signal carries only its sender, so the cast recovers the progress; a missing parameter
    // or a sender of another type is ignored.
    auto* progress =
        a_parameter != nullptr ? dynamic_cast<Progress*>(a_parameter->Sender()) : nullptr;
    if (progress == nullptr) {
        return;
    }
    // Handling the completion may release the last other reference to this client, so it holds
    // itself until the handler returns.
    const std::shared_ptr<KObject> keep = Self();
    // A shared pointer is needed because the controller finds the entry to delete by comparing
    // pointers.
    onProgressFinished(progress->SelfAs<Progress>());
}

}  // namespace kel::progresssystem
