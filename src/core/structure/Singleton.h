#pragma once
// Singleton<T>: one lazily made instance of a plain class per process.
//
// The instance is made with T's parameterless constructor on the first Instance()
// call, under a per-class recursive lock, and lives for the whole process. A
// cleared instance stays alive (references to it never dangle); the next
// Instance() makes a new one.

#include <atomic>
#include <mutex>
#include <vector>

#include "core/debug/Logger.h"

namespace kel::structure {

template <class T>
class Singleton {
public:
    // The instance, made on first use.
    static T& Instance() {
        if (T* instance = Slot().load(std::memory_order_acquire)) {
            return *instance;
        }
        std::lock_guard guard(Lock());
        if (T* instance = Slot().load(std::memory_order_acquire)) {
            return *instance;
        }
        T* created = nullptr;
        try {
            created = new T();
        } catch (...) {
            debug::Logger::Error(
                "Singleton", "[Singleton] Something went really wrong  - cannot create singleton!");
            throw;
        }
        Slot().store(created, std::memory_order_release);
        return *created;
    }

    // Forgets the instance; the next Instance() makes a new one.
    static void ClearInstance() {
        std::lock_guard guard(Lock());
        if (T* old = Slot().exchange(nullptr, std::memory_order_acq_rel)) {
            Retired().push_back(old);  // kept alive: callers may still hold references
        }
    }

protected:
    Singleton() = default;

private:
    static std::atomic<T*>& Slot() {
        static std::atomic<T*> s_instance{nullptr};
        return s_instance;
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex* s_lock = new std::recursive_mutex();
        return *s_lock;
    }
    static std::vector<T*>& Retired() {
        static std::vector<T*>* s_retired = new std::vector<T*>();
        return *s_retired;
    }
};

}  // namespace kel::structure
