#pragma once
// UIArea: marks a place of the show system's canvas where copies of UI templates are shown.
// Its id is the key of its key holder: the one set in the scene data, else the first
// KeyHolder on the same scene object; none (Key::Null()) without a holder.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::ui {

class UIArea : public platform::Behavior {
public:
    UIArea() = default;

    // The area's key; Key::Null() without a key holder.
    [[nodiscard]] structure::Key Id() const;

    // The scene data's key holder (none: the first KeyHolder on the object is used).
    void SetKeyHolder(structure::KeyHolder* a_holder) { m_keyHolder = a_holder; }

private:
    platform::Ref<structure::KeyHolder> m_keyHolder;
};

}  // namespace kel::game::ui

KEL_TYPE_NAME(kel::game::ui::UIArea, "KEL.Lib.Game.UI.UIArea")
