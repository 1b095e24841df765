#pragma once
// ContainerKBehavior: the view of a Container. At binding it finds the component views on
// its scene object and below (its own view included) and binds each to the container's
// child under the view's id; a view whose id names no child stays unbound, with a
// warning. A later refresh of its finder (UpdateContent) links the views found then.

#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/Container.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentKBehaviorFinder.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"

namespace kel::mvc::engine {

class ContainerKBehavior : public KComponentKBehavior {
public:
    ContainerKBehavior() = default;

    // The bound container; none while unbound.
    [[nodiscard]] const ContainerPtr& Container() const;
    // The finder made at the last binding; none before the first binding.
    [[nodiscard]] const ComponentKBehaviorFinderPtr& Finder() const noexcept { return m_finder; }
    // The finder's table of views; none before the first binding.
    [[nodiscard]] const std::vector<ComponentKBehaviorFinder::Entry>* Content() const;

    // Forgets the container, then the base tear-down.
    void RemoveComponent() override;

protected:
    // Keeps the container (false, with an error, for a component that is no Container), the
    // base steps, then a new finder over the scene object whose refreshes link the views.
    [[nodiscard]] bool initComponent(const KComponentPtr& a_component) override;

private:
    void onContentChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void linkComponents();

    mutable ContainerPtr m_container;
    ComponentKBehaviorFinderPtr m_finder;
};

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::ContainerKBehavior, "KEL.Lib.Mvc.Engine.ContainerKBehavior")
