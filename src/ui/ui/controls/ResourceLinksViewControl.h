#pragma once
// ResourceLinksViewControl: shows one resource (or nothing) and stands for one resource
// id (ResourceId, a resource kind such as a sprite kind). Signals "Loaded" and
// "Unloaded"; a shown resource that is a library object with a ChangedSignal has each
// change repeated on the control's ChangedSignal. The control shares the resource while
// it shows it.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "data/resource/IResource.h"
#include "ui/ui/UIItem.h"

namespace kel::ui::controls {

class ResourceLinksViewControl : public UIItem {
public:
    explicit ResourceLinksViewControl(structure::Key a_id);

    // Sets ResourceId.
    void InitResourceLinksViewControl(const structure::Key& a_resourceId);
    // Unloads, keeps the resource, follows its ChangedSignal (when it has one) and emits
    // "Loaded". None acts as Unload.
    void Load(const resource::IResourcePtr& a_resource);
    // When a resource is shown: stops following it, forgets it and emits "Unloaded";
    // nothing otherwise.
    void Unload();

    [[nodiscard]] const resource::IResourcePtr& LoadedResource() const noexcept {
        return m_resource;
    }
    [[nodiscard]] const structure::Key& ResourceId() const noexcept { return m_resourceId; }
    void SetResourceId(const structure::Key& a_resourceId) { m_resourceId = a_resourceId; }

private:
    void resourceChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Connects to, or disconnects from, the shown resource's ChangedSignal.
    void follow(bool a_follow);

    resource::IResourcePtr m_resource;
    structure::Key m_resourceId;
    basic::Signal m_loadedSignal;
    basic::Signal m_unloadedSignal;
};

using ResourceLinksViewControlPtr = std::shared_ptr<ResourceLinksViewControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::ResourceLinksViewControl,
              "KEL.Lib.UI.Controls.ResourceLinksViewControl")
