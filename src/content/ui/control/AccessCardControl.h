#pragma once
// AccessCardControl: the selectable card of the game: it carries one model component, its
// payload, and shows the payload's properties and resource pictures through two view
// controls: PropertyControl (id + "PropertyAccess") and ResourceLinksControl (id +
// "ResourceAccess"). ModelId is the card's cell in the list model that holds it; "Disabled"
// (the button key, false at first) greys the card out. The select button and the "Select" flag
// are the selectable item's.
//
// Every card of the game is one of these or derives from it (drag, equipment, unit, unit-type,
// hero, deck and editable ability cards).

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"

namespace vandrel::ui::control {

class AccessCardControl : public kel::ui::SelectableItem {
public:
    AccessCardControl(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId);

    // Shows the payload: keeps it; when it holds resource links, shows them (otherwise the
    // pictures shown stay); then shows its properties. None acts as Unload.
    virtual void Load(const kel::mvc::KComponentPtr& a_payload);
    // Forgets the payload, then empties the resource and the property view controls.
    void Unload();

    [[nodiscard]] const kel::mvc::TableIdPtr& ModelId() const noexcept { return m_modelId; }
    [[nodiscard]] const kel::mvc::KComponentPtr& Payload() const noexcept { return m_payload; }
    // True while the card carries no payload.
    [[nodiscard]] bool IsEmpty() const noexcept { return m_payload == nullptr; }
    [[nodiscard]] bool Disabled() const;
    // Sets "Disabled"; a change emits.
    void SetDisabled(bool a_disabled);

    [[nodiscard]] const kel::ui::controls::PropertyAccessViewControlPtr& PropertyControl()
        const noexcept {
        return m_propertyControl;
    }
    [[nodiscard]] const kel::ui::controls::ResourceLinksAccessViewControlPtr& ResourceLinksControl()
        const noexcept {
        return m_resourceLinksControl;
    }

private:
    kel::mvc::TableIdPtr m_modelId;
    kel::basic::SignalizingPropertyPtr<bool> m_disabled;
    kel::mvc::KComponentPtr m_payload;
    kel::ui::controls::PropertyAccessViewControlPtr m_propertyControl;
    kel::ui::controls::ResourceLinksAccessViewControlPtr m_resourceLinksControl;
};

using AccessCardControlPtr = std::shared_ptr<AccessCardControl>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::AccessCardControl,
              "KEL.Game.Vandrel.UI.Control.AccessCardControl")
