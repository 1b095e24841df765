/*
 * Keeps no list of buttons: loading, showing and pooling go to the show system, and this code adds
 * the area, the category and the layout switch. Init must run first, since Retrieve builds its
 * template ids from the category stored there, and the layout calls act on the group found there.
 */
#include "ui/game/ui/UIButtonSystem.h"

#include "core/basic/Format.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"

namespace kel::game::ui {

using structure::Key;

std::shared_ptr<basic::ICompleteable> UIButtonSystem::Init(const Key& a_buttonArea,
                                                           const Key& a_uiResourceCategory,
                                                           const std::vector<Key>& a_buttons) {
    m_buttonArea = a_buttonArea;
    m_category = a_uiResourceCategory;
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    if (shows == nullptr) {
        return nullptr;
    }
    std::vector<resource::ResourceIdPtr> templates;
    templates.reserve(a_buttons.size());
    for (const Key& type : a_buttons) {
        templates.push_back(resource::MakeResourceId(type, m_category));
    }
    std::shared_ptr<basic::ICompleteable> loads = shows->Load(templates);
    // Areas are known only once the show system's own Init has completed; before that the lookup
    // gives none and no layout is taken.
    UIArea* area = shows->Area(m_buttonArea);
    m_layout = area != nullptr ? area->Object().GetBehavior<platform::StackLayout>() : nullptr;
    if (m_layout.Get() == nullptr) {
        debug::Logger::Error(kTag, Format("Button area {0} has no layout group; the buttons are "
                                          "not placed and freezing does nothing",
                                          m_buttonArea));
    }
    return loads;
}

void UIButtonSystem::Return(kel::ui::engine::ButtonKBehavior* a_button) {
    if (a_button == nullptr) {
        return;
    }
    if (UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance()) {
        shows->Hide(a_button->Object().GetBehavior<structure::engine::SceneObjectPoolEntry>());
    }
}

void UIButtonSystem::FreezeLayout() {
    // Set even without a layout, so Retrieve still logs its error.
    m_frozen = true;
    if (platform::StackLayout* layout = m_layout.Get()) {
        // The rebuild must precede the switch-off, or buttons added this frame would be frozen
        // unplaced.
        layout->RebuildNow();
        layout->SetEnabled(false);
    }
}

void UIButtonSystem::UnfreezeLayout() {
    m_frozen = false;
    if (platform::StackLayout* layout = m_layout.Get()) {
        layout->SetEnabled(true);
    }
}

}  // namespace kel::game::ui
