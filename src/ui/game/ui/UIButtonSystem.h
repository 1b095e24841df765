#pragma once
// UIButtonSystem: hands out pooled buttons shown in the button area of the show system's
// canvas, where the area's layout group (a platform::StackLayout on the area's object)
// places them in the order taken. FreezeLayout places them at once and then switches the
// layout off, so they keep their places whatever is added or removed later; UnfreezeLayout
// switches it on again. A retrieved button stays shown until its owner returns it.
//
// A retrieve whose template or area is missing gives none after the show system's
// assertions; a retrieve while frozen logs an error and still shows the button. Without a
// layout group (logged at Init) freezing does nothing. Main thread only.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/StackLayout.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace kel::game::ui {

class UIButtonSystem : public structure::SingletonGlobalBehavior<UIButtonSystem> {
public:
    UIButtonSystem() = default;

    // The tag of the system's log lines.
    static constexpr const char* kTag = "UIButtonSystem";

    // Remembers the area and the category, loads every button template and takes the layout
    // group of the area (the show system's canvas must be in place); what it returns completes
    // once every load has.
    std::shared_ptr<basic::ICompleteable> Init(const structure::Key& a_buttonArea,
                                               const structure::Key& a_uiResourceCategory,
                                               const std::vector<structure::Key>& a_buttons);

    // Shows a pooled copy of the button template in the area, kept until returned, and gives
    // its button view as a T; none when no copy came back or its view is not a T. While frozen
    // it first logs "Don't add any new buttons, after freezing the layout; {0} will not be
    // aligned!".
    template <class T>
    T* Retrieve(const structure::Key& a_type);

    // Returns the button's copy to its pool; none is ignored.
    void Return(kel::ui::engine::ButtonKBehavior* a_button);

    // Places the buttons now, then switches the layout off.
    void FreezeLayout();
    // Switches the layout on again; it places the buttons once the frame ends.
    void UnfreezeLayout();
    // True from FreezeLayout to UnfreezeLayout.
    [[nodiscard]] bool IsFrozen() const noexcept { return m_frozen; }
    // The area's layout group; none before Init or when the area has none.
    [[nodiscard]] platform::StackLayout* Layout() const { return m_layout.Get(); }

private:
    structure::Key m_buttonArea;
    structure::Key m_category;
    platform::Ref<platform::StackLayout> m_layout;
    bool m_frozen = false;
};

template <class T>
T* UIButtonSystem::Retrieve(const structure::Key& a_type) {
    if (m_frozen) {
        debug::Logger::Error(kTag, "Don't add any new buttons, after freezing the layout; " +
                                       a_type.FullPath() + " will not be aligned!");
    }
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    return shows != nullptr
               ? shows->Show<T>(resource::MakeResourceId(a_type, m_category), m_buttonArea, -1.0F)
               : nullptr;
}

}  // namespace kel::game::ui

KEL_TYPE_NAME(kel::game::ui::UIButtonSystem, "KEL.Lib.Game.UI.UIButtonSystem")
