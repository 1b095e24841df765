#pragma once
// Toggle: on or off. The property "IsOn" exists only after InitToggle (the view calls it
// when it binds); before, IsOn is false and SetIsOn does nothing.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class Toggle : public UIItem {
public:
    explicit Toggle(structure::Key a_id);

    // The toggle key table (Lib.UI.Keys.Item.Toggle).
    static const Keys::Item::ToggleKeys& k_Keys() { return Keys::Item::Toggle(); }

    // Creates "IsOn" with the value; a later call sets it instead.
    void InitToggle(bool a_isOn);
    [[nodiscard]] bool IsOn() const;
    void SetIsOn(bool a_isOn);

private:
    basic::SignalizingPropertyPtr<bool> m_isOn;
};

using TogglePtr = std::shared_ptr<Toggle>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Toggle, "KEL.Lib.UI.Toggle")
