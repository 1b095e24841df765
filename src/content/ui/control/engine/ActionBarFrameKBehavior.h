#pragma once
// ActionBarFrameKBehavior: the view of the in-game action bar. Binding runs the frame view's
// binding, makes the pool of pips (copies of the pip template, returned under the view's own
// object), binds the description view to ActionDescriptionLabel, builds the pips of the bar's
// points as they are (a bar may have its points before its view binds) and follows the bar:
// each change of "MaxAction" rebuilds the pips (every pip goes back to the pool; then one pip per
// point, taken from the pool, given the bar's cancel and skip buttons and placed under the
// pip parent), each change of "CurrentAction" or "CancelableAction" shows the markers of
// ActionBarFrame::Pips() again. A pip is the IActionPip behaviour on the template's copy (the
// in-game screen's pip field implements it).

#include <memory>
#include <optional>
#include <vector>

#include "content/ui/control/ActionBarFrame.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/game/generic/SimplePool.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "ui/ui/Button.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::ui::control::engine {

// One pip of the bar.
class IActionPip {
public:
    virtual ~IActionPip() = default;
    // The bar's buttons (the pip binds them the first time it is used).
    virtual void SetButtons(const kel::ui::ButtonPtr& a_cancel,
                            const kel::ui::ButtonPtr& a_skip) = 0;
    // Shows exactly this marker.
    virtual void ShowPip(ActionPip a_marker) = 0;
};

class ActionBarFrameKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    ActionBarFrameKBehavior() = default;

    void SetDescriptionView(kel::ui::engine::LabelKBehavior* a_view) {
        m_actionDescription = a_view;
    }
    void SetPipParent(platform::SceneObject* a_parent) { m_actionListParent = a_parent; }
    void SetPipTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_actionTemplate = std::move(a_template);
    }
    // The pips shown, in order.
    [[nodiscard]] const std::vector<platform::Ref<platform::SceneObject>>& PipObjects()
        const noexcept {
        return m_actionObjects;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void maxSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void countSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void rebuild();
    void evaluate();

    platform::Ref<kel::ui::engine::LabelKBehavior> m_actionDescription;
    platform::Ref<platform::SceneObject> m_actionListParent;
    std::shared_ptr<const platform::Template> m_actionTemplate;
    std::shared_ptr<ActionBarFrame> m_actionBar;
    std::vector<platform::Ref<platform::SceneObject>> m_actionObjects;
    std::optional<kel::game::generic::SimplePool> m_actionPool;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::ActionBarFrameKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.ActionBarFrameKBehavior")
