/*
 * Distributes the linked resources of an entity to one control per resource id. Load and Unload
 * attach and detach the links, Reload does the matching, and the links' CountChanged runs Reload
 * again, so a link added or removed later reaches its control.
 */
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"

#include <cstddef>
#include <vector>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "ui/ui/SignalFollowing.h"

namespace kel::ui::controls {

using basic::SlotDelegate;
using structure::Key;

ResourceLinksAccessViewControl::ResourceLinksAccessViewControl(Key a_id)
    : Item(std::move(a_id)), m_loaded(this), m_unloaded(this) {
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    addSignal(signals.Loaded, m_loaded);
    addSignal(signals.Unloaded, m_unloaded);
}

void ResourceLinksAccessViewControl::Add(const Key& a_resourceId,
                                         const ResourceLinksViewControlPtr& a_control) {
    // The table's Add answers false for an id it already has; that is only logged, and the caller
    // gets no result.
    if (!m_resourceIdControlMap.Add(a_resourceId, a_control)) {
        debug::Logger::Error(
            Type().ObjectName(),
            Format("ResourceLinksAccessViewControl {0} has already an entry for {1}",
                   Type().ToString(), a_resourceId));
    }
}

void ResourceLinksAccessViewControl::Load(const resource::ResourceLinksPtr& a_links) {
    if (a_links == nullptr) {
        return;
    }
    Unload();
    m_resourceLinksAccess = a_links;
    follow(true);
    Reload();
    m_loaded.Emit();
}

void ResourceLinksAccessViewControl::Reload() {
    if (m_resourceLinksAccess == nullptr) {
        return;
    }
    // Keeps the links alive for the whole loop, even if loading a control leads to an Unload here;
    // the reference taken below points into them.
    const resource::ResourceLinksPtr shown = m_resourceLinksAccess;
    const std::vector<Key> ids = m_resourceIdControlMap.Keys();
    for (const Key& id : ids) {
        const std::shared_ptr<ResourceLinksViewControl> control =
            *m_resourceIdControlMap.FindShared(id);
        if (control == nullptr) {
            continue;
        }
        const auto& links = shown->Resources();
        resource::IResourcePtr found;
        // Keys and values are parallel. For the id "Icon" and the entries Icon (unfilled), Sound
        // (filled), Icon (filled), the first fails the null test, the second the id test, and the
        // third is taken and ends the loop. The null test comes first, so the key of an unfilled
        // entry is not read.
        for (std::size_t i = 0; i < links.Count() && found == nullptr; ++i) {
            if (links.Values()[i] != nullptr && links.Keys()[i]->Id() == id) {
                found = links.Values()[i];
            }
        }
        if (found != nullptr) {
            control->Load(found);
        } else {
            control->Unload();
        }
    }
}

void ResourceLinksAccessViewControl::Unload() {
    if (m_resourceLinksAccess == nullptr) {
        return;
    }
    // Has to come before the reset, because follow reaches the links through
    // m_resourceLinksAccess.
    follow(false);
    m_resourceLinksAccess.reset();
    const std::vector<std::shared_ptr<ResourceLinksViewControl>> controls =
        m_resourceIdControlMap.Values();
    for (const auto& control : controls) {
        if (control != nullptr) {
            control->Unload();
        }
    }
    m_unloaded.Emit();
}

void ResourceLinksAccessViewControl::countChangedSlot(const basic::BasicSignalParameterPtr&) {
    // Refreshes the controls only; this control emits neither Loaded nor a count signal of its own
    // for it.
    Reload();
}

void ResourceLinksAccessViewControl::follow(bool a_follow) {
    FollowSignal(m_resourceLinksAccess.get(), this, basic::Keys::Signal().CountChanged,
                 SlotDelegate(this, &ResourceLinksAccessViewControl::countChangedSlot), a_follow);
}

}  // namespace kel::ui::controls
