#pragma once
// CameraCraftingControlKBehavior: the view of the crafting screen's CameraCraftingControl. It
// keeps the virtual cameras registered under their ids and keeps exactly the current one's
// object active; it drives the orbit camera's horizontal axis.
//
// Binding runs the component view's binding, registers the default camera under
// "kDefaultCamera" and, when set, the orbit camera under "kOrbitCamera" (keeping its orbital
// body), and follows "CurrentCamera". On every change it does what CameraCraftingControl::Switch
// says for (LastCameraId, the new id): freezing the orbit empties its axis's input axis name and
// zeroes its input; starting an orbit sets the axis to the angle (OrbitalBody::AngleOf) of the
// camera registered under the last id, when there is one; an orbit takes its input from the
// input axis "Horizontal"; then the current camera's object is activated and every other one
// deactivated (all when none is registered under the id), as is every camera once registered
// (one an overwrite replaced, one whose overwrite was removed), so one camera at most is live.
//
// Slot cameras (ICameraCraftingControl): a slot holder's cameras are the virtual cameras of its
// own children (inactive ones included) whose key holder names the current screen orientation
// ("Landscape" or "Portrait", ScreenConfig::Orientation); the last of them in child order is the
// one taken. Configuring keeps a camera already registered under the slot's id; overwriting
// remembers the camera it replaces (none when there was none) and removing the overwrite puts it
// back (or leaves no camera there when none was replaced).

#include <unordered_map>
#include <vector>

#include "battlefield/game/crafting/engine/ICameraCraftingControl.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/OrbitalBody.h"
#include "platform/engine/Ref.h"
#include "platform/engine/VirtualCamera.h"

namespace vandrel::ui::control::engine {

class CameraCraftingControlKBehavior : public kel::mvc::engine::KComponentKBehavior,
                                       public kel::game::crafting::engine::ICameraCraftingControl {
public:
    CameraCraftingControlKBehavior() = default;

    // Scene values.
    void SetDefaultCamera(platform::VirtualCamera* a_camera) { m_defaultCamera = a_camera; }
    void SetOrbitCamera(platform::VirtualCamera* a_camera) { m_orbitCamera = a_camera; }

    // The camera registered under the id; none.
    [[nodiscard]] platform::VirtualCamera* Camera(const kel::structure::Key& a_id) const;
    // The orbit camera's body, kept at binding; none.
    [[nodiscard]] platform::OrbitalBody* Orbit() const noexcept { return m_orbit.Get(); }

    void ConfigureVirtualSlotCamera(kel::game::crafting::engine::SlotHolder& a_holder) override;
    void OverwriteVirtualSlotCamera(kel::game::crafting::engine::SlotHolder& a_holder) override;
    void RemoveOverwrittenSlotCamera(kel::game::crafting::engine::SlotHolder& a_holder) override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    using Cameras = std::unordered_map<kel::structure::Key, platform::Ref<platform::VirtualCamera>,
                                       kel::structure::KeyHasher>;

    void currentCameraChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // Registers the camera under the id and remembers it among the cameras ever registered.
    void registerCamera(const kel::structure::Key& a_id, platform::VirtualCamera* a_camera);
    void activate(const kel::structure::Key& a_id);

    platform::Ref<platform::VirtualCamera> m_defaultCamera;
    platform::Ref<platform::VirtualCamera> m_orbitCamera;
    platform::Ref<platform::OrbitalBody> m_orbit;
    Cameras m_cameras;
    Cameras m_overwritenCamera;
    // Every camera ever registered: activating one deactivates them all, so a camera an
    // overwrite replaced, or one whose overwrite was removed, does not stay live beside it.
    std::vector<platform::Ref<platform::VirtualCamera>> m_known;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::CameraCraftingControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.CameraCraftingControlKBehavior")
