/*
 * Sets up and tears down the engine, tracks which engine is current, and holds the entry points
 * that make, destroy and find objects. A template is built between BeginBuild and EndBuild, so its
 * objects wake after the outermost builder has run. Destroy queues an object for the destruction
 * phase, while DestroyImmediate and the destructor go straight to DestroyNow. Searches share
 * VisitActiveBehaviors, which walks the kept scene before the loaded ones.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

Engine* s_current = nullptr;

// Templates inside templates deeper than this are taken as a template that contains itself.
constexpr int kMaxBuildDepth = 32;

}  // namespace

Engine::Engine() : m_assets(*this) {
    if (s_current != nullptr) {
        throw std::logic_error("Another engine is running; one engine runs at a time");
    }
    m_scenes = std::make_unique<SceneManager>(*this);
    // Set last, so a constructor that throws leaves no dangling current engine.
    s_current = this;
}

Engine::~Engine() {
    m_completions.clear();
    // As on quit: every object is destroyed with its callbacks; objects that those callbacks
    // make are destroyed in further rounds.
    for (int round = 0; round < 8; ++round) {
        // Roots are held by Ref because the callbacks of one root may destroy another before its
        // turn comes.
        std::vector<Ref<SceneObject>> roots;
        for (Scene* scene : m_scenes->LoadedScenes()) {
            for (SceneObject* root : scene->RootObjects()) {
                roots.emplace_back(root);
            }
        }
        for (SceneObject* root : m_scenes->KeptScene().RootObjects()) {
            roots.emplace_back(root);
        }
        if (roots.empty()) {
            break;
        }
        for (const Ref<SceneObject>& root : roots) {
            if (SceneObject* object = root.Get()) {
                DestroyNow(*object);
            }
        }
    }
    for (const auto& record : m_routines) {
        DestroyRoutineFrames(*record);
    }
    // Cleared a second time because the callbacks run above may have scheduled new completions.
    m_completions.clear();
    m_scenes->DestroyAll();
    m_phase = FramePhase::Idle;
    FlushDestroyed();
    m_routines.clear();
    // Inside a CurrentScope another engine may be current, and that one must stay so.
    if (s_current == this) {
        s_current = nullptr;
    }
}

Engine& Engine::Current() {
    if (s_current == nullptr) {
        throw std::logic_error("No engine is running");
    }
    return *s_current;
}

Engine* Engine::TryCurrent() noexcept {
    return s_current;
}

// Swaps the pointer without a check, so null is allowed; nested scopes must end in reverse order
// for the right engine to come back.
Engine::CurrentScope::CurrentScope(Engine* a_engine) noexcept : m_previous(s_current) {
    s_current = a_engine;
}

Engine::CurrentScope::~CurrentScope() {
    s_current = m_previous;
}

SceneObject* Engine::CreateObject(std::string a_name, SceneObject* a_parent) {
    return MakeObject(std::move(a_name), a_parent, nullptr);
}

SceneObject* Engine::Instantiate(const std::shared_ptr<const Template>& a_template,
                                 SceneObject* a_parent) {
    if (!a_template) {
        LogError("The template to instantiate is none");
        return nullptr;
    }
    return Instantiate(*a_template, a_parent);
}

SceneObject* Engine::Instantiate(const Template& a_template, SceneObject* a_parent) {
    if (m_buildDepth >= kMaxBuildDepth) {
        LogError("Template '" + a_template.Name() +
                 "' is nested too deeply (does it contain itself?)");
        return nullptr;
    }
    BeginBuild();
    SceneObject* root = MakeObject(a_template.Name(), a_parent, nullptr);
    // The builder, or a callback run by EndBuild, may destroy the root; the Ref then reads null,
    // and so does the result.
    const Ref<SceneObject> made(root);
    // Under a dying parent MakeObject returns an object that is already destroyed, and there is
    // nothing to build on it.
    if (!root->IsDestroyed()) {
        Invoke(&a_template, [&] { a_template.Build(*root); });
    }
    EndBuild();
    return made.Get();
}

void Engine::Destroy(SceneObject* a_object) {
    if (a_object == nullptr || a_object->IsDestroyed() || a_object->m_markedForDestroy) {
        return;
    }
    // The mark makes a repeated Destroy a no-op, so the queue gets one entry however often the
    // object is passed in.
    a_object->m_markedForDestroy = true;
    m_destroyQueue.emplace_back(a_object);
}

void Engine::DestroyImmediate(SceneObject* a_object) {
    if (a_object == nullptr) {
        return;
    }
    DestroyNow(*a_object);
    FlushIfIdle();
}

// Calls the visitor on behaviours of active objects, enabled or not, until it returns false. The
// loops go by index and read the size afresh, so a visitor that adds behaviours or children does
// not invalidate them.
void Engine::VisitActiveBehaviors(const std::function<bool(Behavior&)>& a_visit) const {
    // Pre-order over one subtree; false once the visitor asked to stop.
    auto visitTree = [&a_visit](const SceneObject& a_root, auto& a_self) -> bool {
        if (a_root.m_destroying || !a_root.m_activeInHierarchy) {
            return true;
        }
        for (std::size_t i = 0; i < a_root.m_behaviours.size(); ++i) {
            Behavior& behaviour = *a_root.m_behaviours[i];
            if (!behaviour.IsDestroyed() && !a_visit(behaviour)) {
                return false;
            }
        }
        for (std::size_t i = 0; i < a_root.m_children.size(); ++i) {
            if (!a_self(*a_root.m_children[i], a_self)) {
                return false;
            }
        }
        return true;
    };
    auto visitScene = [&](const Scene& a_scene) -> bool {
        for (std::size_t i = 0; i < a_scene.m_roots.size(); ++i) {
            if (!visitTree(*a_scene.m_roots[i], visitTree)) {
                return false;
            }
        }
        return true;
    };
    if (!visitScene(m_scenes->KeptScene())) {
        return;
    }
    for (const Scene* scene : m_scenes->LoadedScenes()) {
        if (!visitScene(*scene)) {
            return;
        }
    }
}

Camera* Engine::MainCamera() const {
    Camera* main = nullptr;
    VisitActiveBehaviors([&main](Behavior& a_behaviour) {
        auto* camera = dynamic_cast<Camera*>(&a_behaviour);
        // The visit covers disabled behaviours too, so Enabled is tested here; returning false
        // ends the search at the first match.
        if (camera != nullptr && camera->IsMain() && camera->Enabled()) {
            main = camera;
            return false;
        }
        return true;
    });
    return main;
}

}  // namespace platform
