#pragma once
// FixtureBehavior<T>: a behaviour that a suite adds for one test function and destroys
// at once afterwards. The engine destroys whole scene objects only, so the behaviour
// gets a fixture object of its own, made below the scene object it is added "to"; the
// searches that look at that object and its descendants find it just the same.

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "selftest/TestAbort.h"

namespace kel::testing {

template <class T>
class FixtureBehavior {
public:
    // Destroys an earlier one, then adds a T on a new object of the name below the parent.
    T& Add(platform::SceneObject& a_parent, std::string a_name) {
        DestroyNow();
        platform::SceneObject* object =
            a_parent.GetEngine().CreateObject(std::move(a_name), &a_parent);
        m_object = object;
        T* behaviour = object->AddBehavior<T>();
        m_behaviour = behaviour;
        return *behaviour;
    }
    // The behaviour; none before Add and once destroyed.
    [[nodiscard]] T* Get() const noexcept { return m_behaviour.Get(); }
    // The behaviour; a TestAbort naming it when there is none.
    [[nodiscard]] T& Checked(std::string_view a_what) const {
        return testing::Checked(m_behaviour.Get(), a_what);
    }
    // Destroys the fixture object with the behaviour at once; nothing when it is gone.
    void DestroyNow() {
        if (platform::SceneObject* object = m_object.Get()) {
            object->GetEngine().DestroyImmediate(object);
        }
        m_object = nullptr;
        m_behaviour = nullptr;
    }

private:
    platform::Ref<platform::SceneObject> m_object;
    platform::Ref<T> m_behaviour;
};

}  // namespace kel::testing
