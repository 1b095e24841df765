/*
 * Holds at most one resource at a time and reports its arrival, departure and changes through
 * signals; Load and Unload both go through follow, which acts on whatever m_resource holds at that
 * moment.
 */
#include "ui/ui/controls/ResourceLinksViewControl.h"

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "ui/ui/SignalFollowing.h"

namespace kel::ui::controls {

using basic::SlotDelegate;
using structure::Key;

ResourceLinksViewControl::ResourceLinksViewControl(Key a_id)
    : UIItem(std::move(a_id)), m_loadedSignal(this), m_unloadedSignal(this) {
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    addSignal(signals.Loaded, m_loadedSignal);
    addSignal(signals.Unloaded, m_unloadedSignal);
}

void ResourceLinksViewControl::InitResourceLinksViewControl(const Key& a_resourceId) {
    m_resourceId = a_resourceId;
}

void ResourceLinksViewControl::Load(const resource::IResourcePtr& a_resource) {
    Unload();
    if (a_resource == nullptr) {
        return;
    }
    // Stored before follow, which reads m_resource, and before the signal, so Loaded listeners
    // already find it in LoadedResource.
    m_resource = a_resource;
    follow(true);
    m_loadedSignal.Emit();
}

void ResourceLinksViewControl::Unload() {
    if (m_resource == nullptr) {
        return;
    }
    // Runs before the reset, since follow needs the resource to find the object to disconnect
    // from.
    follow(false);
    m_resource.reset();
    m_unloadedSignal.Emit();
}

void ResourceLinksViewControl::resourceChangedSlot(
    const basic::BasicSignalParameterPtr& a_parameter) {
    emitChangedSignal(a_parameter);
}

void ResourceLinksViewControl::follow(bool a_follow) {
    // The cast gives null for a resource that is no KObject.
    FollowSignal(dynamic_cast<basic::KObject*>(m_resource.get()), this,
                 basic::Keys::Signal().ChangedSignal,
                 SlotDelegate(this, &ResourceLinksViewControl::resourceChangedSlot), a_follow);
}

}  // namespace kel::ui::controls
