#pragma once
// PropertyViewControl: shows one property (or nothing). Signals "Loaded" and "Unloaded";
// every change of the shown property is repeated on the control's ChangedSignal with the
// property's change argument. The control shares the property while it shows it.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IProperty.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"

namespace kel::ui::controls {

class PropertyViewControl : public UIItem {
public:
    explicit PropertyViewControl(structure::Key a_id);

    // Unloads, keeps the property, follows its changes when it is a publisher and emits
    // "Loaded". None acts as Unload.
    void Load(const basic::IPropertyPtr& a_property);
    // When a property is shown: stops following it, forgets it and emits "Unloaded";
    // nothing otherwise.
    void Unload();

    [[nodiscard]] const basic::IPropertyPtr& LoadedProperty() const noexcept { return m_property; }

private:
    void propertyChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::IPropertyPtr m_property;
    basic::Signal m_loadedSignal;
    basic::Signal m_unloadedSignal;
};

using PropertyViewControlPtr = std::shared_ptr<PropertyViewControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::PropertyViewControl, "KEL.Lib.UI.Controls.PropertyViewControl")
