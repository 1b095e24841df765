#pragma once
// PropertyAccessViewControl: shows the properties of one object in the property view
// controls registered per property id (several may show one property). Signals "Loaded",
// "Unloaded" and "CountChanged" (the shown object's own CountChanged, after a reload).
// The control shares the object while it shows it.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/OrderedKeyTable.h"
#include "core/basic/Signal.h"
#include "core/mvc/Item.h"
#include "core/structure/Key.h"
#include "ui/ui/controls/PropertyViewControl.h"

namespace kel::ui::controls {

class PropertyAccessViewControl : public mvc::Item {
public:
    using ControlList = std::vector<PropertyViewControlPtr>;

    explicit PropertyAccessViewControl(structure::Key a_id);

    // Registers the control under the property id (after the id's earlier controls).
    void Add(const structure::Key& a_propertyId, const PropertyViewControlPtr& a_control);
    // Shows the object: unloads, keeps it, follows its CountChanged (when it has one),
    // reloads and emits "Loaded". None, and the object already shown, are ignored.
    void Load(const basic::KObjectPtr& a_object);
    // For every registered id, in registration order: loads the object's property of that
    // id into each of the id's controls, or unloads them when the object has none.
    void Reload();
    // When an object is shown: stops following it, forgets it, unloads every control and
    // emits "Unloaded"; nothing otherwise.
    void Unload();

    [[nodiscard]] const basic::KObjectPtr& LoadedPropertyAccess() const noexcept {
        return m_propertyAccess;
    }
    // The registered controls by property id, in registration order.
    [[nodiscard]] const basic::OrderedKeyTable<ControlList>& PropertyViews() const noexcept {
        return m_propertyIdControlMap;
    }

private:
    void countChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Connects to, or disconnects from, the shown object's CountChanged.
    void follow(bool a_follow);

    basic::KObjectPtr m_propertyAccess;
    basic::OrderedKeyTable<ControlList> m_propertyIdControlMap;
    basic::Signal m_loaded;
    basic::Signal m_unloaded;
    basic::Signal m_countChanged;
};

using PropertyAccessViewControlPtr = std::shared_ptr<PropertyAccessViewControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::PropertyAccessViewControl,
              "KEL.Lib.UI.Controls.PropertyAccessViewControl")
