#pragma once
// Installed<T>: the process-wide slot of one hook, through which a layer reaches what a layer
// above it (or a test) puts in: a maker of the higher layer's objects, a watched table. T names
// the hook, so every hook has a type of its own (a small struct deriving from std::function, a
// Watched of an interface); two hooks never share one T.
//
// The slot starts empty (a value-initialised T). It is allocated once and never destroyed, as
// every process-wide table, so code that runs during static destruction still finds it. The
// game installs its hooks once at start-up; tests install theirs for a scope (Scope). Main
// thread only.

#include <utility>

namespace kel::structure {

template <typename T>
class Installed {
public:
    // Puts the value in; gives the one it replaced.
    static T Install(T a_value) { return std::exchange(slot(), std::move(a_value)); }
    // Empties the slot.
    static void Uninstall() { slot() = T(); }
    // What is installed; an empty T when nothing is.
    [[nodiscard]] static const T& Get() { return slot(); }

    // Installs the value for its life and puts back what was installed before.
    class Scope {
    public:
        explicit Scope(T a_value) : m_previous(Install(std::move(a_value))) {}
        ~Scope() { (void)Install(std::move(m_previous)); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T m_previous;
    };

private:
    static T& slot() {
        static auto* s_slot = new T();
        return *s_slot;
    }
};

}  // namespace kel::structure
