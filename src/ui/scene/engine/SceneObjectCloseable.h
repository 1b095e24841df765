#pragma once
// SceneObjectCloseable: makes any scene object closeable: closing deactivates the target
// object. When the behaviour wakes it makes its CloseableComponent (id: its scene object's
// name), gives it the target and binds it; SetTarget later hands the component the new one.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/scene/ICloseable.h"

namespace kel::scene::engine {

class SceneObjectCloseable : public mvc::engine::KComponentKBehavior {
public:
    // The component close buttons close: it deactivates its target.
    class CloseableComponent : public mvc::KComponent, public ICloseable {
    public:
        explicit CloseableComponent(structure::Key a_id) : mvc::KComponent(std::move(a_id)) {}

        // Replaces the target (none: closing does nothing).
        void Init(platform::SceneObject* a_target) { m_target = a_target; }
        [[nodiscard]] platform::SceneObject* Target() const noexcept { return m_target.Get(); }
        // Deactivates the target.
        void Close() override;

    private:
        platform::Ref<platform::SceneObject> m_target;
    };

    SceneObjectCloseable() = default;

    // The object closing deactivates; handed to the bound component too.
    [[nodiscard]] platform::SceneObject* Target() const noexcept { return m_target.Get(); }
    void SetTarget(platform::SceneObject* a_target);
    // The bound component; none before the behaviour woke.
    [[nodiscard]] std::shared_ptr<CloseableComponent> Closeable() const;

protected:
    void Awake() override;

private:
    platform::Ref<platform::SceneObject> m_target;
};

}  // namespace kel::scene::engine

KEL_TYPE_NAME(kel::scene::engine::SceneObjectCloseable, "KEL.Lib.Scene.Engine.SceneObjectCloseable")
KEL_TYPE_NAME(kel::scene::engine::SceneObjectCloseable::CloseableComponent,
              "KEL.Lib.Scene.Engine.SceneObjectCloseable.CloseableComponent")
