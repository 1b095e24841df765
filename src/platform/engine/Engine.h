#pragma once
// Engine: the headless engine that owns the frame loop, the scenes and their
// objects, and calls the behaviours on them.
//
// The host owns time: each Step(dt) runs one frame in a fixed phase order (see
// FramePhase and docs/platform.md, "The engine layer"). Nothing blocks and nothing
// assumes a window. One engine runs at a time, reachable as Engine::Current(); all of
// it is used on one thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/InputState.h"
#include "platform/engine/PathFinder.h"
#include "platform/engine/RandomSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScreenInfo.h"
#include "platform/engine/SimulatedDesktop.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/ui/EventSystem.h"

namespace platform {

// The phases of one frame, in the order Step runs them.
enum class FramePhase {
    Idle,         // between frames
    Time,         // frame count, delta and time advance
    Completions,  // scene, asset and path operations due this frame complete, in request order
    Input,        // injected input becomes the frame's input; the event system delivers it
    FixedStep,    // zero or more fixed steps: FixedUpdate, then routines waiting for it
    Start,        // Start of every behaviour enabled since the last start phase
    Update,       // Update
    Routines,     // routines waiting for the next frame or for seconds resume
    LateUpdate,   // LateUpdate
    EndOfFrame,   // routines waiting for the end of the frame resume; the mixer renders the
                  // frame's sound
    Destruction,  // objects given to Destroy are destroyed
};

namespace detail {
// One started routine: its stack of coroutines (the innermost last) and what it waits for.
struct RoutineRecord {
    std::uint64_t id = 0;
    Behavior* owner = nullptr;
    std::vector<Routine::Handle> stack;
    Routine::Wait wait = Routine::Wait::None;
    std::int64_t waitMark = 0;  // the frame, fixed step or end-of-frame pass of the yield
    double resumeAt = 0.0;      // scaled time, for a wait in seconds
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};
}  // namespace detail

class Engine {
public:
    // Makes the engine and makes it the current one, with an empty active scene
    // "Untitled". Throws std::logic_error when another engine is running.
    Engine();
    // Destroys every object (OnDisable and OnDestroy as on quit) and every routine; pending
    // operations never complete.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    [[nodiscard]] static Engine& Current();
    // The running engine, or null.
    [[nodiscard]] static Engine* TryCurrent() noexcept;

    // Test seam for two devices of a network match in one process, each with an engine of its
    // own: while the scope lives, the given engine (or none, so that a second engine can be
    // made) is the current one; the one before comes back when it ends. Scopes nest.
    class CurrentScope {
    public:
        explicit CurrentScope(Engine* a_engine) noexcept;
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        Engine* m_previous;
    };

    // Runs one frame of the default frame time (FrameTime::DefaultFrameTime).
    void Step();
    // Runs one frame of dt unscaled seconds; a negative or non-finite dt logs an engine error and
    // steps 0. Calling Step from inside a frame is refused with an engine error.
    void Step(double a_deltaTime);
    // The phase being run (Idle between frames).
    [[nodiscard]] FramePhase Phase() const noexcept { return m_phase; }

    [[nodiscard]] FrameTime& Time() noexcept { return m_time; }
    [[nodiscard]] const FrameTime& Time() const noexcept { return m_time; }
    [[nodiscard]] SceneManager& Scenes() noexcept { return *m_scenes; }
    [[nodiscard]] const SceneManager& Scenes() const noexcept { return *m_scenes; }
    [[nodiscard]] TemplateRegistry& Templates() noexcept { return m_templates; }
    [[nodiscard]] AssetCatalogue& Assets() noexcept { return m_assets; }
    [[nodiscard]] InputState& Input() noexcept { return m_input; }
    [[nodiscard]] const InputState& Input() const noexcept { return m_input; }
    [[nodiscard]] ScreenInfo& Screen() noexcept { return m_screen; }
    [[nodiscard]] const ScreenInfo& Screen() const noexcept { return m_screen; }
    [[nodiscard]] RandomSource& Random() noexcept { return m_random; }
    // The event system that delivers pointer and keyboard input to the canvases' widgets.
    [[nodiscard]] EventSystem& Events() noexcept { return m_events; }
    [[nodiscard]] const EventSystem& Events() const noexcept { return m_events; }
    // The simulated desktop the window sits on (its cursor feeds the input queue).
    [[nodiscard]] SimulatedDesktop& Desktop() noexcept { return m_desktop; }
    // The path-finding service (see PathFinder.h).
    [[nodiscard]] PathFinder& Paths() noexcept { return m_paths; }
    // The sound: the mixer of the audio sources and its output (see AudioMixer.h).
    [[nodiscard]] AudioMixer& Audio() noexcept { return m_audio; }

    // Makes a new active object under the parent, or as a root of the active scene. Under a
    // parent that is being destroyed the object is destroyed at once (an engine warning; its
    // handles read none). Never null.
    SceneObject* CreateObject(std::string a_name, SceneObject* a_parent = nullptr);
    // Builds a fresh copy of the template under the parent (or as a root of the active scene),
    // keeping the local placement the template gives its root; the callbacks of the new objects
    // run after the build. No template, a template nested in itself too deeply and a builder that
    // destroys its own root give null (an engine error for the first two).
    SceneObject* Instantiate(const std::shared_ptr<const Template>& a_template,
                             SceneObject* a_parent = nullptr);
    SceneObject* Instantiate(const Template& a_template, SceneObject* a_parent = nullptr);
    // Destroys the object with its subtree in the destruction phase of the current frame (of the
    // next frame when called between frames); until then it lives on as before.
    void Destroy(SceneObject* a_object);
    // Destroys the object with its subtree at once.
    void DestroyImmediate(SceneObject* a_object);

    // Every behaviour of type T on objects active in the hierarchy of the kept scene and the
    // loaded scenes in load order, objects in pre-order, behaviours in add order.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const;
    // The first of FindObjectsOfType, or null.
    template <class T>
    [[nodiscard]] T* FindObjectOfType() const;
    // The first enabled camera marked main, in search order; null when there is none.
    [[nodiscard]] Camera* MainCamera() const;

private:
    friend class Behavior;
    friend class SceneObject;
    friend class Scene;
    friend class SceneManager;
    friend class AssetCatalogue;
    friend class EventSystem;
    friend class PathFinder;
    using RoutineRecord = detail::RoutineRecord;
    struct Completion {
        std::int64_t dueFrame;
        std::function<void()> complete;
    };

    // Runs a user callback; an exception escaping it goes to the log hook's exception path.
    template <class F>
    void Invoke(const void* a_context, F&& a_callback);
    void VisitActiveBehaviors(const std::function<bool(Behavior&)>& a_visit) const;

    // Lifecycle (EngineLifecycle.cpp).
    SceneObject* MakeObject(std::string a_name, SceneObject* a_parent, Scene* a_scene);
    void BehaviorAttached(Behavior& a_behaviour);
    void SyncBehavior(Behavior& a_behaviour);
    void SyncSubtree(SceneObject& a_root);
    void DestroyNow(SceneObject& a_object);
    void BeginBuild() noexcept { ++m_buildDepth; }
    void EndBuild();
    void FlushDestroyed();
    void FlushIfIdle();

    // Frame (EngineLoop.cpp).
    void ScheduleCompletion(std::int64_t a_dueFrame, std::function<void()> a_complete);
    void RunCompletions();
    void RunFixedSteps();
    void RunStarts();
    void RunBehaviors(void (Behavior::*a_callback)());
    void RunDestructions();

    // Routines (EngineRoutines.cpp).
    RoutineHandle StartRoutine(Behavior& a_owner, Routine a_routine);
    void StopRoutine(Behavior& a_owner, const RoutineHandle& a_handle);
    void StopAllRoutines(Behavior& a_owner);
    [[nodiscard]] bool IsRoutineRunning(const Behavior& a_owner,
                                        const RoutineHandle& a_handle) const;
    void Advance(RoutineRecord& a_record);
    void Stop(RoutineRecord& a_record);
    void ResumeRoutines(Routine::Wait a_wait);
    void DestroyRoutineFrames(RoutineRecord& a_record) noexcept;

    FrameTime m_time;
    std::unique_ptr<SceneManager> m_scenes;
    TemplateRegistry m_templates;
    AssetCatalogue m_assets;
    InputState m_input;
    ScreenInfo m_screen;
    SimulatedDesktop m_desktop{m_screen, m_input};
    RandomSource m_random;
    EventSystem m_events{*this};
    PathFinder m_paths{*this};
    AudioMixer m_audio;
    FramePhase m_phase = FramePhase::Idle;

    std::vector<Behavior*> m_behaviours;  // every live behaviour, in creation order
    std::vector<Ref<Behavior>> m_startQueue;
    std::vector<Ref<SceneObject>> m_destroyQueue;
    std::vector<Completion> m_completions;                   // in request order
    std::vector<std::unique_ptr<RoutineRecord>> m_routines;  // in start order
    std::uint64_t m_nextRoutineId = 1;
    std::int64_t m_endOfFramePasses = 0;

    int m_buildDepth = 0;
    std::vector<Ref<SceneObject>> m_buildTouched;
    int m_callbackDepth = 0;
    std::vector<std::unique_ptr<SceneObject>> m_deadObjects;
    std::vector<std::unique_ptr<Scene>> m_deadScenes;
    bool m_behavioursRetired = false;
};

template <class F>
void Engine::Invoke(const void* a_context, F&& a_callback) {
    ++m_callbackDepth;
    try {
        a_callback();
    } catch (...) {
        --m_callbackDepth;
        LogException(std::current_exception(), a_context);
        return;
    }
    --m_callbackDepth;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> found;
    VisitActiveBehaviors([&found](Behavior& a_behaviour) {
        if (auto* typed = BehaviorCast<T>(&a_behaviour)) {
            found.push_back(typed);
        }
        return true;
    });
    return found;
}

template <class T>
T* Engine::FindObjectOfType() const {
    T* first = nullptr;
    VisitActiveBehaviors([&first](Behavior& a_behaviour) {
        first = BehaviorCast<T>(&a_behaviour);
        return first == nullptr;
    });
    return first;
}

}  // namespace platform
