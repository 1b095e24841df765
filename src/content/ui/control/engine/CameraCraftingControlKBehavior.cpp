/*
 * Turns each change of the control's current camera id into scene changes, and lets slot holders
 * put cameras of their own under their slot ids. A map tells which camera an id means now, while a
 * list of every camera ever registered tells which objects a switch must turn off. Binding
 * registers the default and orbit cameras before it connects to the current id. The slot methods
 * change registrations without switching any object on or off, so their effect shows at the next
 * switch that activates the id.
 */
#include "content/ui/control/engine/CameraCraftingControlKBehavior.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::game::crafting::engine::SlotHolder;
using kel::structure::Key;

namespace {

constexpr const char* kHorizontal = "Horizontal";

// The holder's own children's cameras made for the current orientation, in child order.
std::vector<platform::VirtualCamera*> SlotCameras(SlotHolder& a_holder) {
    const Key orientation = kel::basic::renderer::ScreenConfig::Orientation();
    std::vector<platform::VirtualCamera*> cameras;
    for (platform::VirtualCamera* camera :
         a_holder.Object().GetBehaviorsInChildren<platform::VirtualCamera>(true)) {
        // The search may return cameras deeper in the tree; one whose parent is another object is
        // not the holder's own.
        if (camera->Object().Parent() != &a_holder.Object()) {
            continue;
        }
        // A camera without a key holder fits no orientation and is left out.
        const auto* key = camera->Object().GetBehavior<kel::structure::KeyHolder>();
        if (key != nullptr && key->Key() == orientation) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

// The key of the holder's slot id; none without one.
Key SlotKey(const SlotHolder& a_holder) {
    const auto& id = a_holder.SlotId();
    return id != nullptr ? id->Id() : Key();
}

}  // namespace

// Null means either that the id is unknown or that it was registered without a camera; callers
// treat both alike.
platform::VirtualCamera* CameraCraftingControlKBehavior::Camera(const Key& a_id) const {
    const auto found = m_cameras.find(a_id);
    return found != m_cameras.end() ? found->second.Get() : nullptr;
}

bool CameraCraftingControlKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    auto control = std::dynamic_pointer_cast<CameraCraftingControl>(a_component);
    if (control == nullptr) {
        return kel::ui::engine::RefuseComponent(*this, *a_component, "CameraCraftingControl");
    }
    // Registered even when no default camera is set: the id then maps to null, and activating it
    // turns every known camera off.
    registerCamera(CameraCraftingControl::k_DefaultCamera(), m_defaultCamera.Get());
    if (platform::VirtualCamera* orbit = m_orbitCamera.Get()) {
        registerCamera(CameraCraftingControl::k_OrbitCamera(), orbit);
        m_orbit = orbit->Object().GetBehavior<platform::OrbitalBody>();
    }
    (void)control->Connect(
        this, CameraCraftingControl::k_CurrentCamera(),
        kel::basic::SlotDelegate(this, &CameraCraftingControlKBehavior::currentCameraChanged));
    return true;
}

// The signal's parameter is ignored: both ids are read from the control, and Switch decides which
// of the steps below run.
void CameraCraftingControlKBehavior::currentCameraChanged(
    const kel::basic::BasicSignalParameterPtr& /*a_parameter*/) {
    const auto control = std::dynamic_pointer_cast<CameraCraftingControl>(KComponent());
    if (control == nullptr) {
        return;
    }
    const Key& last = control->LastCameraId();
    const Key current = control->CurrentCameraId();
    const CameraSwitch change = CameraCraftingControl::Switch(last, current);
    platform::OrbitalBody* orbit = m_orbit.Get();
    // Freezing returns before any activation, so the objects stay as they are and the orbit merely
    // stops taking input.
    if (change.freezeOrbit) {
        if (orbit != nullptr) {
            orbit->HorizontalAxis().inputAxisName.clear();
            orbit->HorizontalAxis().inputAxisValue = 0.0F;
        }
        return;
    }
    // The start angle comes from whatever camera the last id means now, which after an overwrite
    // is the slot's new one. It is set before the activation below, so the orbit camera does not
    // go live at an old angle.
    if (change.orbitFromLast && orbit != nullptr) {
        if (const platform::VirtualCamera* from = Camera(last)) {
            orbit->HorizontalAxis().value =
                platform::OrbitalBody::AngleOf(from->Object().Position());
        }
    }
    // A freeze cleared the axis name, so it has to be set again for the orbit to follow input.
    if (change.orbitInput && orbit != nullptr) {
        orbit->HorizontalAxis().inputAxisName = kHorizontal;
    }
    if (change.activateCurrent) {
        activate(current);
    }
}

void CameraCraftingControlKBehavior::registerCamera(const Key& a_id,
                                                    platform::VirtualCamera* a_camera) {
    // An earlier camera under this id loses its place in the map but stays in the known list, so
    // later switches still turn it off.
    m_cameras.insert_or_assign(a_id, a_camera);
    if (a_camera != nullptr &&
        std::none_of(m_known.begin(), m_known.end(),
                     [a_camera](const auto& a_known) { return a_known.Get() == a_camera; })) {
        m_known.emplace_back(a_camera);
    }
}

// Turns the others off before the current one on, so two cameras are not live in between. The
// current one is skipped in the loop and is not toggled when it is already active.
void CameraCraftingControlKBehavior::activate(const Key& a_id) {
    platform::VirtualCamera* current = Camera(a_id);
    for (const auto& camera : m_known) {
        if (platform::VirtualCamera* other = camera.Get(); other != nullptr && other != current) {
            other->Object().SetActive(false);
        }
    }
    if (current != nullptr) {
        current->Object().SetActive(true);
    }
}

void CameraCraftingControlKBehavior::ConfigureVirtualSlotCamera(SlotHolder& a_holder) {
    const Key id = SlotKey(a_holder);
    if (!id.HasValue() || Camera(id) != nullptr) {
        return;
    }
    // Each match is registered under the same id, so the last one stays: with A and then B, the id
    // means B, while A is known too and gets switched off.
    for (platform::VirtualCamera* camera : SlotCameras(a_holder)) {
        registerCamera(id, camera);
    }
}

// The remembered entry may hold null, which still marks that an overwrite took place and lets the
// removal tell it from no overwrite at all.
void CameraCraftingControlKBehavior::OverwriteVirtualSlotCamera(SlotHolder& a_holder) {
    const Key id = SlotKey(a_holder);
    const std::vector<platform::VirtualCamera*> cameras = SlotCameras(a_holder);
    if (!id.HasValue() || cameras.empty()) {
        return;
    }
    // The camera before this overwrite, not a match taken in it.
    m_overwritenCamera.insert_or_assign(id, Camera(id));
    registerCamera(id, cameras.back());
}

void CameraCraftingControlKBehavior::RemoveOverwrittenSlotCamera(SlotHolder& a_holder) {
    const Key id = SlotKey(a_holder);
    // Overwriting stores no entry for an empty key, so a holder without a slot id ends here.
    const auto found = m_overwritenCamera.find(id);
    if (found == m_overwritenCamera.end()) {
        return;
    }
    // If X was replaced by Y, X goes back under the id; with nothing to restore, the id is erased
    // and Camera returns null for it again.
    if (found->second.Get() != nullptr) {
        registerCamera(id, found->second.Get());
    } else {
        m_cameras.erase(id);
    }
    m_overwritenCamera.erase(found);
}

}  // namespace vandrel::ui::control::engine
