/*
 * Ties a hero detail window to the child views set on this behaviour and unties them again.
 * initComponent lets the frame bind first and then narrows the component, since the children are
 * reached through the narrowed pointer. Text changes and RemoveComponent both end in
 * resetScrolling, so one hero's scroll position does not carry over to the next description.
 */
#include "content/herosystem/engine/HeroDetailWindowKBehavior.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/Keys.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::herosystem::engine {

using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

bool HeroDetailWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    // The cast gives null for a component of another type, which is then refused even though the
    // frame's own step has already succeeded.
    m_heroDetailWindow = std::dynamic_pointer_cast<HeroDetailWindow>(a_component);
    if (m_heroDetailWindow == nullptr) {
        return refuse(a_component, "HeroDetailWindow");
    }
    BindChild(m_detailText.Get(), m_heroDetailWindow->DetailText());
    (void)m_heroDetailWindow->DetailText()->Connect(
        this, kel::ui::Keys::Item::Label().Text,
        kel::basic::SlotDelegate(this, &HeroDetailWindowKBehavior::detailTextSlot));
    BindChild(m_detailImage.Get(), m_heroDetailWindow->DetailImage());
    BindChild(m_nameLabel.Get(), m_heroDetailWindow->NameLabel());
    BindChild(m_unitTypeList.Get(), m_heroDetailWindow->UnitTypeList());
    // A scroll view that already has a component keeps it; the new ScrollArea fills in only where
    // there is none.
    if (auto* scroll = m_detailTextScrollArea.Get();
        scroll != nullptr && scroll->KComponent() == nullptr) {
        scroll->SetComponent(kel::basic::KObject::Make<kel::ui::ScrollArea>(
            kel::structure::StaticKey<"ScrollArea">()));
    }
    return true;
}

void HeroDetailWindowKBehavior::RemoveComponent() {
    // The local pointer keeps the window alive for the unbinding below, while the member is
    // already empty when the frame's removal runs.
    const HeroDetailWindowPtr window = std::move(m_heroDetailWindow);
    m_heroDetailWindow = nullptr;
    FrameKBehavior::RemoveComponent();
    if (window != nullptr) {
        UnbindChild(m_detailText.Get(), window->DetailText());
        UnbindChild(m_detailImage.Get(), window->DetailImage());
        UnbindChild(m_nameLabel.Get(), window->NameLabel());
        UnbindChild(m_unitTypeList.Get(), window->UnitTypeList());
    }
    resetScrolling();
}

void HeroDetailWindowKBehavior::detailTextSlot(
    const kel::basic::BasicSignalParameterPtr& /*a_parameter*/) {
    resetScrolling();
}

void HeroDetailWindowKBehavior::resetScrolling() {
    // Does nothing when no scroll view was set or when the view has no area yet.
    if (auto* scroll = m_detailTextScrollArea.Get()) {
        if (const auto& area = scroll->ScrollArea()) {
            area->SetNormalizedHorizontalPosition(1.0F);
            area->SetNormalizedVerticalPosition(1.0F);
        }
    }
}

}  // namespace vandrel::herosystem::engine
