/*
 * Ties slot markers and their manager to objects in the scene. The manager's binding subscribes to
 * its added and removed signals; from then on an added slot becomes a copy of the template, whose
 * marker view receives the slot's item. Binding a marker view makes three child parts and passes
 * them to that item. A removed slot is looked up by its id through the finder, and the object of
 * the view found is destroyed. Both views call the base class first when they bind.
 */
#include "content/ui/control/engine/SlotItemKBehaviors.h"

#include "content/ui/control/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/ManualKeyHolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

bool SlotItemKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_slotItem = std::dynamic_pointer_cast<SlotItem>(a_component);
    // A component of another class ends the binding here, before any part is made.
    if (m_slotItem == nullptr) {
        return refuse(a_component, "SlotItem");
    }
    // The three child views are optional. A missing one gives its part a default key, so
    // InitSlotItem is still called with all three parts.
    auto* labelView = m_label.Get();
    auto* cameraView = m_slotItemCamera.Get();
    auto* graphicsView = m_slotGraphics.Get();
    auto label = KObject::Make<kel::ui::Label>(labelView != nullptr ? labelView->Id()
                                                                    : kel::structure::Key());
    auto camera = KObject::Make<kel::mvc::KComponent>(
        cameraView != nullptr ? cameraView->Id() : kel::structure::Key());
    auto graphics = KObject::Make<kel::ui::UIItem>(graphicsView != nullptr ? graphicsView->Id()
                                                                           : kel::structure::Key());
    BindChild(labelView, label);
    BindChild(cameraView, camera);
    BindChild(graphicsView, graphics);
    m_slotItem->InitSlotItem(label, camera, graphics);
    return true;
}

void SlotItemKBehavior::RemoveComponent() {
    // The local pointer keeps the marker alive while the base class lets go of its component. Its
    // label, camera and graphics parts are still needed below to undo the three child bindings.
    const std::shared_ptr<SlotItem> item = std::move(m_slotItem);
    m_slotItem = nullptr;
    UIItemKBehavior::RemoveComponent();
    if (item != nullptr) {
        UnbindChild(m_label.Get(), item->Label());
        UnbindChild(m_slotItemCamera.Get(), item->SlotItemCamera());
        UnbindChild(m_slotGraphics.Get(), item->SlotGraphics());
    }
}

bool SlotItemManagerKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_manager = std::dynamic_pointer_cast<SlotItemManager>(a_component);
    if (m_manager == nullptr) {
        return refuse(a_component, "SlotItemManager");
    }
    m_finder = KObject::Make<kel::mvc::engine::ComponentKBehaviorFinder>(&Object());
    const auto& keys = Keys::SlotItemManager();
    (void)m_manager->Connect(this, keys.SlotAddedSignal,
                             SlotDelegate(this, &SlotItemManagerKBehavior::slotAddedSlot));
    (void)m_manager->Connect(this, keys.SlotRemovedSignal,
                             SlotDelegate(this, &SlotItemManagerKBehavior::slotRemovedSlot));
    return true;
}

void SlotItemManagerKBehavior::RemoveComponent() {
    m_manager = nullptr;
    m_finder = nullptr;
    UIItemKBehavior::RemoveComponent();
}

void SlotItemManagerKBehavior::slotAddedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto parameter =
        std::dynamic_pointer_cast<const SlotItemManager::SlotItemParameter>(a_parameter);
    // A parameter of another class and an item that is no SlotItem both end up as null here, so
    // one test below stops them before anything is instantiated.
    const auto item =
        parameter != nullptr ? std::dynamic_pointer_cast<SlotItem>(parameter->UIItem()) : nullptr;
    if (item == nullptr || m_slotItemTemplate == nullptr) {
        return;
    }
    platform::SceneObject* copy = GetEngine().Instantiate(m_slotItemTemplate, &Object());
    if (copy == nullptr) {
        return;
    }
    // A holder that came with the template is used again, so that the copy does not get a second
    // one.
    auto* holder = copy->GetBehavior<kel::structure::ManualKeyHolder>();
    if (holder == nullptr) {
        holder = copy->AddBehavior<kel::structure::ManualKeyHolder>();
    }
    holder->SetManualKeyString(parameter->SlotId().FullPath());
    if (auto* view = copy->GetBehaviorInChildren<SlotItemKBehavior>(true)) {
        view->SetComponent(item);
    }
    // The label part reaches the item through InitSlotItem when the marker view binds, so the text
    // is written last.
    item->SetLabelText(parameter->SlotId().FullPath());
}

void SlotItemManagerKBehavior::slotRemovedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto parameter =
        std::dynamic_pointer_cast<const SlotItemManager::SlotItemParameter>(a_parameter);
    if (parameter == nullptr || m_finder == nullptr) {
        return;
    }
    // Copies may have been added since the finder last looked, so its content is refreshed before
    // each lookup.
    m_finder->UpdateContent();
    // The cast gives null both when no view has this id and when the view is of another kind; the
    // scene then stays as it is.
    if (auto* view = dynamic_cast<SlotItemKBehavior*>(m_finder->Component(parameter->SlotId()))) {
        GetEngine().DestroyImmediate(&view->Object());
    }
}

}  // namespace vandrel::ui::control::engine
