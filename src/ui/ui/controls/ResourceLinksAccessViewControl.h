#pragma once
// ResourceLinksAccessViewControl: shows the resources linked to one entity (a
// ResourceLinks) in the view controls registered per resource id, one control per id.
// Signals "Loaded" and "Unloaded". The control shares the links while it shows them.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/OrderedKeyTable.h"
#include "core/basic/Signal.h"
#include "core/mvc/Item.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "ui/ui/controls/ResourceLinksViewControl.h"

namespace kel::ui::controls {

class ResourceLinksAccessViewControl : public mvc::Item {
public:
    explicit ResourceLinksAccessViewControl(structure::Key a_id);

    // Registers the control of the resource id; a second control of an id is refused with
    // the error "ResourceLinksAccessViewControl {0} has already an entry for {1}".
    void Add(const structure::Key& a_resourceId, const ResourceLinksViewControlPtr& a_control);
    // Shows the links: unloads, keeps them, follows their CountChanged (when they have
    // one), reloads and emits "Loaded"; the links already shown are unloaded and loaded
    // again. None is ignored.
    void Load(const resource::ResourceLinksPtr& a_links);
    // For every registered id: loads the first linked resource (in link order, unfilled
    // links passed over) whose ResourceId's Id is the registered id into its control, or
    // unloads the control when there is none.
    void Reload();
    // When links are shown: stops following them, forgets them, unloads every control and
    // emits "Unloaded"; nothing otherwise.
    void Unload();

    [[nodiscard]] const resource::ResourceLinksPtr& LoadedResourceLinks() const noexcept {
        return m_resourceLinksAccess;
    }
    // The registered controls by resource id, in registration order.
    [[nodiscard]] const basic::OrderedKeyTable<ResourceLinksViewControl>& ResourceLinksViews()
        const noexcept {
        return m_resourceIdControlMap;
    }

private:
    void countChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Connects to, or disconnects from, the shown links' CountChanged.
    void follow(bool a_follow);

    resource::ResourceLinksPtr m_resourceLinksAccess;
    basic::OrderedKeyTable<ResourceLinksViewControl> m_resourceIdControlMap;
    basic::Signal m_loaded;
    basic::Signal m_unloaded;
};

using ResourceLinksAccessViewControlPtr = std::shared_ptr<ResourceLinksAccessViewControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::ResourceLinksAccessViewControl,
              "KEL.Lib.UI.Controls.ResourceLinksAccessViewControl")
