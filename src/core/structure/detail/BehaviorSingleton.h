#pragma once
// The lookup shared by the behaviour singletons (SingletonBehavior and its kin): find the
// one active T in the loaded scenes, or make a scene object "Singleton.<full name of T>"
// with a T on it. Each T has its own lock and stored instance.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/basic/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::structure::detail {

// The log lines of the lookup (tag: "Singleton(behavior)" or "Singleton(global)").
void LogSingletonDuplicates(std::string_view a_tag);
void LogSingletonCreated(std::string_view a_tag, const std::string& a_typeName,
                         const platform::SceneObject& a_object);
void LogSingletonFound(std::string_view a_tag, const platform::SceneObject& a_object);
void LogSingletonReplaced(std::string_view a_tag);

// The statics of one singleton class T: its lock and its stored instance (which reads none
// once the engine destroyed it).
template <class T>
struct SingletonSlot {
    static std::recursive_mutex& Lock() {
        static auto* s_lock = new std::recursive_mutex();
        return *s_lock;
    }
    static platform::Ref<T>& Instance() {
        static platform::Ref<T> s_instance;
        return s_instance;
    }
};

// The stored T while it lives; otherwise the first active T of the loaded scenes (an error
// when there are several), else a new one on a new scene object, kept across scene loads
// when asked for.
template <class T>
T* FindOrCreateSingleton(std::string_view a_tag, bool a_keepAcrossSceneLoads) {
    std::lock_guard guard(SingletonSlot<T>::Lock());
    platform::Ref<T>& stored = SingletonSlot<T>::Instance();
    if (T* alive = stored.Get()) {
        return alive;
    }
    platform::Engine& engine = platform::Engine::Current();
    const std::vector<T*> found = engine.FindObjectsOfType<T>();
    stored = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
        LogSingletonDuplicates(a_tag);
        return stored.Get();
    }
    if (found.empty()) {
        const std::string typeName = TypeFullName<T>();
        platform::SceneObject* object = engine.CreateObject("Singleton." + typeName);
        T* made = object->AddBehavior<T>();
        stored = made;
        if (a_keepAcrossSceneLoads) {
            engine.Scenes().KeepAcrossSceneLoads(*object);
        }
        LogSingletonCreated(a_tag, typeName, *object);
        return made;
    }
    LogSingletonFound(a_tag, found.front()->Object());
    return stored.Get();
}

// Stores the instance; an error when a living one is stored already (replaced anyway).
template <class T>
void SetSingleton(std::string_view a_tag, T* a_instance) {
    std::lock_guard guard(SingletonSlot<T>::Lock());
    platform::Ref<T>& stored = SingletonSlot<T>::Instance();
    if (stored.Get() != nullptr) {
        LogSingletonReplaced(a_tag);
    }
    stored = a_instance;
}

// True when an instance was stored and the engine has destroyed it since.
template <class T>
bool StoredSingletonDestroyed() {
    std::lock_guard guard(SingletonSlot<T>::Lock());
    const platform::Ref<T>& stored = SingletonSlot<T>::Instance();
    return stored.Id() != platform::ObjectId{} && stored.Get() == nullptr;
}

inline constexpr std::string_view kBehaviorTag = "Singleton(behavior)";
inline constexpr std::string_view kGlobalTag = "Singleton(global)";

// The base of a behaviour singleton found in the loaded scenes or made there (T derives it
// through its public class; Base is the behaviour class; Kept: the object made is kept across
// scene loads).
template <class T, class Base, bool Kept>
class FoundOrMadeSingleton : public Base {
public:
    // The instance, found or made; several active ones log an error and give the first.
    [[nodiscard]] static T* Instance() { return FindOrCreateSingleton<T>(kBehaviorTag, Kept); }
    // Stores the instance; a living one stored already logs an error and is replaced.
    static void SetInstance(T* a_instance) { SetSingleton<T>(kBehaviorTag, a_instance); }

protected:
    FoundOrMadeSingleton() = default;
};

}  // namespace kel::structure::detail
