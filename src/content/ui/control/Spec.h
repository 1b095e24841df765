#pragma once
// Spec: the model of a call-out that draws a line from an anchor and types a label at its end.
// Two signalizing properties, made by InitSpec and added to the item's property table (so each
// is also a signal): "Label" (text, empty) and "StartPos" (3D vector, zero), the keys of
// UI.Control.Keys.SpecControl. The view binds its own copies one-way from them and draws on
// every change of its "StartPos": a DrawSpec at the position already set draws nothing new.

#include <memory>
#include <string>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui::control {

class Spec : public kel::ui::UIItem {
public:
    explicit Spec(kel::structure::Key a_id);

    // Makes and adds the two properties; once made, a further call changes nothing.
    void InitSpec();
    // Sets "Label", then "StartPos". Makes the properties first when InitSpec has not run, so
    // a call made before the view binds is drawn when it binds.
    void DrawSpec(const platform::Vector3& a_startPos, const std::string& a_label);

    // "" and zero before InitSpec.
    [[nodiscard]] std::string Label() const;
    [[nodiscard]] platform::Vector3 StartPos() const;

private:
    kel::basic::SignalizingPropertyPtr<std::string> m_label;
    kel::basic::SignalizingPropertyPtr<platform::Vector3> m_startPos;
};

using SpecPtr = std::shared_ptr<Spec>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::Spec, "KEL.Game.Vandrel.UI.Control.Spec")
