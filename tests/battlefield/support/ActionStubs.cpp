#include "battlefield/support/ActionStubs.h"

#include <algorithm>
#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace battlefieldtest {

namespace {

// Completes the delayed stubs in the frames they are due, in the order they were played.
class StubDriver : public platform::Behavior {
public:
    void Schedule(std::int64_t a_dueFrame, std::weak_ptr<const void> a_life,
                  std::function<void()> a_complete) {
        m_entries.push_back({a_dueFrame, std::move(a_life), std::move(a_complete)});
    }

protected:
    void Update() override {
        const std::int64_t now = GetEngine().Time().FrameCount();
        std::vector<Entry> due;
        std::vector<Entry> later;
        for (Entry& entry : m_entries) {
            (entry.dueFrame <= now ? due : later).push_back(std::move(entry));
        }
        // The waiting entries are stored before any callback runs, since a completion may play an
        // action again and so add to this list.
        m_entries = std::move(later);
        for (const Entry& entry : due) {
            // Checked just before each call, because an earlier completion in the same frame may
            // have released this owner.
            if (!entry.life.expired()) {
                entry.complete();
            }
        }
    }

private:
    struct Entry {
        std::int64_t dueFrame;
        std::weak_ptr<const void> life;
        std::function<void()> complete;
    };
    std::vector<Entry> m_entries;
};

// Looked up on each call instead of being cached, so a new engine gets a driver of its own.
StubDriver& Driver() {
    platform::Engine& engine = platform::Engine::Current();
    if (StubDriver* found = engine.FindObjectOfType<StubDriver>()) {
        return *found;
    }
    return *engine.CreateObject("ActionStubDriver")->AddBehavior<StubDriver>();
}

}  // namespace

std::string StubTiming::Name() const {
    switch (kind) {
        case Kind::Instant:
            return "Instant";
        case Kind::Frames:
            return "Delayed" + std::to_string(frames);
        case Kind::Never:
            return "Never";
    }
    return {};
}

std::vector<StubTiming> BothTimings(int a_frames) {
    return {StubTiming::Instant(), StubTiming::Frames(a_frames)};
}

void StubCore::Play(std::weak_ptr<const void> a_life, const std::function<void()>& a_complete) {
    Record("Play");
    const std::uint64_t play = ++m_play;
    // Set before the switch: an instant completion clears the mark again, and setting it later
    // would leave it on.
    m_pending = true;
    switch (m_timing.kind) {
        case StubTiming::Kind::Instant:
            a_complete();
            break;
        case StubTiming::Kind::Frames: {
            // A delay below one frame counts as one. Played in frame 1 with a delay of 3, the stub
            // is due in frame 4.
            const std::int64_t due =
                platform::Engine::Current().Time().FrameCount() + std::max(m_timing.frames, 1);
            Driver().Schedule(due, std::move(a_life), [this, play, a_complete] {
                // With a delay of 2, plays in frames 0 and 1 queue entries for frames 2 and 3. The
                // first carries play 1 while the count is 2, so only the second completes.
                if (m_pending && m_play == play) {
                    a_complete();
                }
            });
            break;
        }
        case StubTiming::Kind::Never:
            break;
    }
}

std::string StubCore::Trace() const {
    std::string trace;
    for (const std::string& call : m_calls) {
        trace += (trace.empty() ? "" : " ") + call;
    }
    return trace;
}

int StubCore::Count(const std::string& a_call) const {
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), a_call));
}

void StubAction::Play() {
    m_core.Play(Liveness(), [this] { Complete(); });
}

void StubAction::Complete() {
    // Cancelled before complete(), whose listeners may play the action again; cancelling
    // afterwards would drop that new run.
    m_core.Cancel();
    m_core.Record("Completed");
    complete();
}

void StubAction::stop() {
    m_core.Record("Stop");
    m_core.Cancel();
    if (m_stopCompletes) {
        Complete();
    }
}

void StoppableStubAction::Skip() {
    Core().Record("Skip");
    Complete();
}

void StoppableStubAction::ResetIt() {
    Core().Record("Reset");
    Core().Cancel();
}

void StubActionKBehavior::Play() {
    m_core.Play(Liveness(), [this] { Complete(); });
}

void StubActionKBehavior::Complete() {
    m_core.Cancel();
    m_core.Record("Completed");
    complete();
}

void StubActionKBehavior::Stop() {
    m_core.Record("Stop");
    m_core.Cancel();
}

void StubActionKBehavior::Skip() {
    m_core.Record("Skip");
    Complete();
}

void StubActionKBehavior::ResetIt() {
    m_core.Record("Reset");
    m_core.Cancel();
}

CompletionCounter::CompletionCounter(kel::basic::IKELObject& a_action)
    : m_listener(kel::basic::KObject::Make<StubListener>()),
      m_frames(std::make_shared<std::vector<std::int64_t>>()) {
    // The slot shares ownership of the frame list, so it does not depend on the counter object
    // itself staying alive.
    a_action.Connect(
        m_listener.get(), kel::game::actionsystem::Keys::ActionStates().Completed,
        kel::basic::SlotDelegate([frames = m_frames](const kel::basic::BasicSignalParameterPtr&) {
            platform::Engine* engine = platform::Engine::TryCurrent();
            frames->push_back(engine != nullptr ? engine->Time().FrameCount() : 0);
        }));
}

}  // namespace battlefieldtest
