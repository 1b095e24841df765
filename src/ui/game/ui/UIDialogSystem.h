#pragma once
// UIDialogSystem: hands out pooled dialog views, made from templates of one orientation each,
// shown in the dialog area of the show system's canvas. A dialog type is a key; its template
// for an orientation is the type joined with "Landscape" or "Portrait" in the UI resource
// category. Init loads both orientations of every type, so a dialog asked for after the
// screen turned is shown in the template of the orientation of that moment; a type with one
// orientation only is shown in it in both (a warning at Init says so). A retrieved dialog
// stays in the dialog area until its owner returns it; its view binds in model mode, so the
// dialog it is bound to decides whether it shows (a hidden dialog stays hidden until opened).
//
// A retrieve whose template or area is missing gives none after the show system's
// assertions. Main thread only.

#include <memory>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "data/resource/ResourceId.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/engine/DialogKBehavior.h"

namespace kel::game::ui {

class UIDialogSystem : public structure::SingletonGlobalBehavior<UIDialogSystem> {
public:
    UIDialogSystem() = default;

    // The tag of the system's log lines.
    static constexpr const char* kTag = "UIDialogSystem";

    // Remembers the area and the category and loads, for every dialog type, its templates of
    // both orientations; what it returns completes once every load has. A type without a
    // template in either orientation is loaded in the present one, which the asset system
    // then reports missing.
    std::shared_ptr<basic::ICompleteable> Init(const structure::Key& a_dialogArea,
                                               const structure::Key& a_uiResourceCategory,
                                               const std::vector<structure::Key>& a_dialogs);

    // Shows a pooled copy of the type's template for the present orientation (else the other
    // orientation's, when only that one is loaded) in the dialog area, kept until returned,
    // and gives its dialog view as a T: none when no copy came back or its view is not a T
    // (the copy then stays shown).
    template <class T>
    T* Retrieve(const structure::Key& a_type);

    // Returns the dialog's copy to its pool; none is ignored.
    void Return(kel::ui::engine::DialogKBehavior* a_dialog);

    // The template id of the type in the orientation ("Landscape" or "Portrait").
    [[nodiscard]] resource::ResourceIdPtr TemplateId(const structure::Key& a_type,
                                                     const structure::Key& a_orientation) const;

private:
    // The template a retrieve of the type shows now.
    [[nodiscard]] resource::ResourceIdPtr shownTemplate(const UIDynamicShowSystem& a_shows,
                                                        const structure::Key& a_type) const;

    structure::Key m_dialogArea;
    structure::Key m_category;
};

template <class T>
T* UIDialogSystem::Retrieve(const structure::Key& a_type) {
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    T* view = shows != nullptr
                  ? shows->Show<T>(shownTemplate(*shows, a_type), m_dialogArea, -1.0F)
                  : nullptr;
    if (view != nullptr) {
        view->SetModelMode(true);
    }
    return view;
}

}  // namespace kel::game::ui

KEL_TYPE_NAME(kel::game::ui::UIDialogSystem, "KEL.Lib.Game.UI.UIDialogSystem")
