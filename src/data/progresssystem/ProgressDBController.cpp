/*
 * Owns the live list of progresses and keeps it in step with the table behind ProgressDB.
 * Construction loads the stored rows, starts a timer and ticks once; after that each timer signal
 * ticks every listed progress, which completes those that have reached their end. Lookups go by
 * type and use the first match in list order. Start and Delete change the row before the list, and
 * completion reaches clients through each progress's own signal.
 */
#include "data/progresssystem/ProgressDBController.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::progresssystem {
namespace {

using structure::Key;

constexpr const char* kTag = "ProgressManager";

}  // namespace

ProgressDBController::ProgressDBController(std::shared_ptr<ProgressDB> a_progressDB)
    : m_progressDB(std::move(a_progressDB)) {
    m_progressDB->Read();
    // Copies the pointers, not the progresses: both lists share the same objects at first, but
    // later additions and removals happen in this list only.
    m_progresses = m_progressDB->Progresses();
    auto* factory = extension::timer::KTimerFactory::Instance();
    // Without a factory no timer is made, and the only tick is the one at the end of this
    // constructor.
    if (factory != nullptr) {
        m_timer = factory->Create();
        m_timer->WaitForSeconds(m_timerInterval);
        m_timer->Connect(this, basic::Keys::Signal().Completed,
                         basic::SlotDelegate::Member<&ProgressDBController::onTimer>(this));
        m_timer->Start(true);
    }
    // Settles at once what ran out while the program was closed, instead of waiting for the first
    // timer signal. No client can be connected yet, so clients look at Completed when they start.
    tick();
}

basic::MetaType ProgressDBController::Type() const {
    return basic::MetaType(structure::StaticKey<"ProgressManager">());
}

// Returns the first progress of the type, completed or not, or null when there is none. It logs
// nothing, so the yes-or-no queries can use it freely.
WritableProgressPtr ProgressDBController::find(const Key& a_type) const {
    const auto found = std::find_if(m_progresses.begin(), m_progresses.end(),
                                    [&a_type](const WritableProgressPtr& a_progress) {
                                        return a_progress->TypeKey() == a_type;
                                    });
    return found != m_progresses.end() ? *found : nullptr;
}

bool ProgressDBController::HasProgress(const Key& a_type) const {
    return find(a_type) != nullptr;
}

bool ProgressDBController::IsProgressing(const Key& a_type) const {
    const auto progress = find(a_type);
    return progress != nullptr && !progress->Completed();
}

// A missing progress is logged as an error here, so callers that merely want to know should ask
// HasProgress or IsProgressing first.
ProgressPtr ProgressDBController::Retrieve(const Key& a_type) const {
    auto progress = find(a_type);
    if (progress == nullptr) {
        debug::Logger::Error(kTag, Format("Cant find Progress for type {0}", a_type));
    }
    return progress;
}

ProgressPtr ProgressDBController::Start(const Key& a_id, const Key& a_type, DateTime a_startTime,
                                        DateTime a_endTime) {
    // Only a running progress blocks a new one; a completed progress still in the list does not.
    if (IsProgressing(a_type)) {
        debug::Logger::Error(
            kTag, Format("Cant create Progress as we already have on entry for {0}", a_id));
        return nullptr;
    }
    auto progress = KObject::Make<WritableProgress>(a_id, a_type, a_startTime, a_endTime);
    // The row first: a write that raises leaves the list as it was.
    m_progressDB->Write(*progress);
    m_progresses.push_back(progress);
    return progress;
}

ProgressPtr ProgressDBController::StartNow(const Key& a_id, const Key& a_type,
                                           TimeSpan a_duration) {
    // The clock is read once, so end minus start is exactly the duration: 10 seconds gives an end
    // 100000000 ticks after the start.
    const DateTime now = LocalClock::now();
    return Start(a_id, a_type, now, now + a_duration);
}

bool ProgressDBController::Restart(const Key& a_type) {
    const auto progress = find(a_type);
    if (progress == nullptr) {
        debug::Logger::Error(kTag, Format("Cant find Progress for restart of type {0}", a_type));
        return false;
    }
    // The same object stays in the list and may be running or completed, since find does not tell
    // them apart.
    progress->Restart();
    // The new times are stored too, so the next start of the program does not settle the
    // progress again from its old times.
    m_progressDB->Write(*progress);
    return true;
}

void ProgressDBController::Delete(const Key& a_type) {
    // The local pointer keeps the progress alive after its list entry is erased.
    const auto progress = Retrieve(a_type);
    if (progress == nullptr) {
        return;
    }
    (void)Delete(progress);
}

bool ProgressDBController::Delete(const ProgressPtr& a_progress) {
    // Compares pointers, so exactly this progress is removed even when others share its type or
    // id. Null or a progress that is not listed returns false and leaves the table alone.
    const auto found = std::find(m_progresses.begin(), m_progresses.end(), a_progress);
    if (a_progress == nullptr || found == m_progresses.end()) {
        return false;
    }
    // The row first: a delete that raises leaves the list as it was.
    m_progressDB->Delete(a_progress->Id());
    m_progresses.erase(found);
    // Cancel comes last because it emits Completed: listeners then find the progress already gone
    // from table and list. A progress that has completed is not cancelled, which keeps its success
    // flag and avoids a second emission.
    if (!a_progress->Completed()) {
        a_progress->Cancel();
    }
    return true;
}

// Ends the ticking by the timer. The pointer is cleared, so a second call does nothing.
void ProgressDBController::Stop() {
    if (m_timer != nullptr) {
        (void)m_timer->Disconnect(
            this, basic::Keys::Signal().Completed,
            basic::SlotDelegate::Member<&ProgressDBController::onTimer>(this));
        m_timer->Reset();
        m_timer = nullptr;
    }
}

void ProgressDBController::tick() {
    // Listeners may start or delete progresses while this loop runs, which would invalidate
    // iterators into the member list. The copy also keeps each progress alive. One deleted by an
    // earlier listener is already completed, so its Tick returns at once; one started meanwhile
    // waits for the next tick.
    const std::vector<WritableProgressPtr> progresses = m_progresses;
    for (const auto& progress : progresses) {
        progress->Tick();
    }
}

void ProgressDBController::onTimer(const basic::BasicSignalParameterPtr&) {
    // A reaction to a completion may drop the last other reference to this controller.
    const std::shared_ptr<KObject> keep = Self();
    tick();
}

}  // namespace kel::progresssystem
