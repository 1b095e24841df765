#pragma once
// The views of the slot markers and their manager.
//
// SlotItemKBehavior: the item view's binding, then new parts bound to the views of the scene
// data (a Label of the label view's id, a KComponent of the camera view's id, a UIItem of the
// graphics view's id) are handed to the marker (InitSlotItem, the camera part disabled).
//
// SlotItemManagerKBehavior: the item view's binding, then a finder over its own object; each
// slot added instantiates the marker template under the view's object, names the copy by the
// slot's key (its manual key holder, added when it has none), binds the copy's marker view to
// the slot's marker and writes the slot's key into the marker's label. Each slot removed
// destroys the marker view's object of that id at once.

#include <memory>

#include "content/ui/control/SlotItem.h"
#include "content/ui/control/SlotItemManager.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentKBehaviorFinder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::ui::control::engine {

class SlotItemKBehavior : public kel::ui::engine::UIItemKBehavior {
public:
    SlotItemKBehavior() = default;

    void SetLabelView(kel::ui::engine::LabelKBehavior* a_view) { m_label = a_view; }
    void SetGraphicsView(kel::ui::engine::UIItemKBehavior* a_view) { m_slotGraphics = a_view; }
    void SetCameraView(kel::mvc::engine::KComponentKBehavior* a_view) { m_slotItemCamera = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::LabelKBehavior> m_label;
    platform::Ref<kel::ui::engine::UIItemKBehavior> m_slotGraphics;
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_slotItemCamera;
    std::shared_ptr<SlotItem> m_slotItem;
};

class SlotItemManagerKBehavior : public kel::ui::engine::UIItemKBehavior {
public:
    SlotItemManagerKBehavior() = default;

    void SetSlotItemTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_slotItemTemplate = std::move(a_template);
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void slotAddedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void slotRemovedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<const platform::Template> m_slotItemTemplate;
    std::shared_ptr<kel::mvc::engine::ComponentKBehaviorFinder> m_finder;
    std::shared_ptr<SlotItemManager> m_manager;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::SlotItemKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.SlotItemKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::SlotItemManagerKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.SlotItemManagerKBehavior")
