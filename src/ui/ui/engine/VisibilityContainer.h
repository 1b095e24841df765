#pragma once
// VisibilityContainer: keeps its scene object active exactly while at least one of the views
// it watches shows an enabled model (ObjectEnabled), and the replacement object, when set,
// active otherwise. It subscribes to the watched views' ObjectEnabled when it is first
// enabled and judges only on their signals, never at start; its own object's deactivation
// leaves the subscriptions, so a model enabled later brings it back. A view that shows no
// model counts as disabled.

#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

class VisibilityContainer : public basic::DefaultKObjectBehavior {
public:
    VisibilityContainer() = default;

    // The watched views, in order.
    void SetObserved(std::vector<mvc::engine::KComponentKBehavior*> a_views);
    // The object shown while no watched model is enabled.
    void SetReplacement(platform::SceneObject* a_replace) { m_replace = a_replace; }
    [[nodiscard]] bool Subscribed() const noexcept { return m_init; }

protected:
    void OnEnable() override;

private:
    void objectEnabledSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::vector<platform::Ref<mvc::engine::KComponentKBehavior>> m_observe;
    platform::Ref<platform::SceneObject> m_replace;
    bool m_init = false;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::VisibilityContainer, "KEL.Lib.UI.Engine.VisibilityContainer")
