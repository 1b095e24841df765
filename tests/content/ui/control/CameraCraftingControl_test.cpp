// The crafting camera control: blends keep the camera before them, and every change of the
// current camera tells the view what to do with the orbit and which camera to activate.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/control/CameraCraftingControl.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "ui/UITestSupport.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::ui::control::CameraCraftingControl;
using vandrel::ui::control::CameraSwitch;

// F freeze the orbit, O start the orbit where the last camera stood, I take the "Horizontal"
// input, A activate the current camera; the ids follow after a colon.
std::string Letters(const CameraSwitch& a_switch) {
    // The letters come in the fixed order F, O, I, A, so a switch that starts the orbit from the
    // last camera, takes the input and activates reads "OIA". With no flag set the result is
    // empty.
    std::string letters;
    letters += a_switch.freezeOrbit ? "F" : "";
    letters += a_switch.orbitFromLast ? "O" : "";
    letters += a_switch.orbitInput ? "I" : "";
    letters += a_switch.activateCurrent ? "A" : "";
    return letters;
}

// What the view hears: on every change of "CurrentCamera", the switch from the last camera.
class ViewProbe {
public:
    // Connects on construction, so a probe made before the first step hears each change from the
    // start. The slot captures this, so the probe must stay where it is while it is connected.
    explicit ViewProbe(const std::shared_ptr<CameraCraftingControl>& a_control)
        : m_listener(uitest::MakeListener()) {
        a_control->Connect(
            m_listener.get(), CameraCraftingControl::k_CurrentCamera(),
            kel::basic::SlotDelegate(kel::basic::SlotGuard(m_listener.get()),
                                     [this, control = a_control.get()](const auto&) {
                                         // Both ids are read while the signal is being sent. The
                                         // control therefore has to store the last camera before
                                         // it changes the current one, or the switch would be
                                         // worked out from an outdated pair.
                                         const Key& last = control->LastCameraId();
                                         const Key current = control->CurrentCameraId();
                                         // An entry has the letters, a colon and the two ids, such
                                         // as "F:kOrbitCamera>kOrbitStopCamera".
                                         heard.push_back(
                                             Letters(CameraCraftingControl::Switch(last, current)) +
                                             ":" + last.FullPath() + ">" + current.FullPath());
                                     }));
    }
    std::vector<std::string> heard;

private:
    // Declared after heard, so it is released before the list that the slot writes to is
    // destroyed.
    std::shared_ptr<uitest::Listener> m_listener;
};

TEST(CameraCraftingControl, StartsAtTheOverviewWithoutLastCamera) {
    const auto control = KObject::Make<CameraCraftingControl>(Key("CameraCraftingControl"));
    EXPECT_EQ(control->CurrentCameraId().FullPath(), "kDefaultCamera");
    // No last camera is a key without a value, which the table below sees as an empty path.
    EXPECT_FALSE(control->LastCameraId().HasValue());
    EXPECT_TRUE(control->HasProperty(Key("CurrentCamera")));
}

TEST(CameraCraftingControl, BlendsKeepTheCameraBeforeThemAndEachChangeSaysWhatTheViewDoes) {
    using Control = CameraCraftingControl;
    const Key slot("Slot.Weapon.Left");
    // Each case lists its steps, the two ids at the end and what the view heard on the way, in
    // order. The ids alone would not tell a repeated signal from a single one.
    const struct {
        const char* name;
        std::function<void(Control&)> steps;
        const char* current;
        const char* last;
        std::vector<std::string> heard;
    } cases[] = {
        {"orbit from the overview",
         [](Control& a_c) { a_c.OrbitCamera(); },
         "kOrbitCamera",
         "kDefaultCamera",
         {"OIA:kDefaultCamera>kOrbitCamera"}},
        {"orbit twice changes nothing the second time",
         [](Control& a_c) {
             a_c.OrbitCamera();
             // The orbit is current already, so there is no second entry, and the last camera
             // stays the overview instead of becoming the orbit itself.
             a_c.OrbitCamera();
         },
         "kOrbitCamera",
         "kDefaultCamera",
         {"OIA:kDefaultCamera>kOrbitCamera"}},
        {"orbit, freeze, orbit keeps the frozen angle",
         [](Control& a_c) {
             a_c.OrbitCamera();
             a_c.FreezeOrbitCamera();
             // The last camera is now the frozen one, so the "O" is missing: the orbit takes input
             // again but does not start from another place.
             a_c.OrbitCamera();
         },
         "kOrbitCamera",
         "kOrbitStopCamera",
         {"OIA:kDefaultCamera>kOrbitCamera", "F:kOrbitCamera>kOrbitStopCamera",
          "IA:kOrbitStopCamera>kOrbitCamera"}},
        {"freezing while a slot camera is current activates the frozen id (no camera)",
         [&slot](Control& a_c) {
             a_c.BlendCamera(slot);
             // "F" depends on leaving the orbit. Coming from the slot's camera there is no orbit
             // to freeze, so the switch just activates the new id.
             a_c.FreezeOrbitCamera();
         },
         "kOrbitStopCamera",
         "Slot.Weapon.Left",
         {"A:kDefaultCamera>Slot.Weapon.Left", "A:Slot.Weapon.Left>kOrbitStopCamera"}},
        {"look at leaves the last camera alone",
         [&slot](Control& a_c) {
             a_c.OrbitCamera();
             // LookAt replaces the current camera only. The view hears the overview as the last
             // camera, although the orbit was the one just left.
             a_c.LookAt(slot);
             // Last and current are now the same id, and the view still hears the change and is
             // told to activate.
             a_c.LookAtDefault();
         },
         "kDefaultCamera",
         "kDefaultCamera",
         {"OIA:kDefaultCamera>kOrbitCamera", "A:kDefaultCamera>Slot.Weapon.Left",
          "A:kDefaultCamera>kDefaultCamera"}},
        {"unblend after an orbit returns to the overview and forgets the last camera",
         [](Control& a_c) {
             a_c.OrbitCamera();
             // The view still hears the overview as the last camera, so the last id is cleared
             // after the change is signalled, and clearing it sends no signal of its own.
             a_c.UnblendCamera();
         },
         "kDefaultCamera",
         "",
         {"OIA:kDefaultCamera>kOrbitCamera", "A:kDefaultCamera>kDefaultCamera"}},
        {"unblend without a last camera changes nothing",
         [](Control& a_c) { a_c.UnblendCamera(); },
         "kDefaultCamera",
         "",
         {}},
        {"looking at the orbit directly starts it from no camera",
         [](Control& a_c) { a_c.LookAt(Control::k_OrbitCamera()); },
         "kOrbitCamera",
         "",
         {"OIA:>kOrbitCamera"}},
    };
    for (const auto& c : cases) {
        // A new control for each case starts at the overview again, and the probe is connected
        // before the steps run.
        const auto control = KObject::Make<CameraCraftingControl>(Key("CameraCraftingControl"));
        ViewProbe view(control);
        c.steps(*control);
        EXPECT_EQ(control->CurrentCameraId().FullPath(), c.current) << c.name;
        EXPECT_EQ(control->LastCameraId().FullPath(), c.last) << c.name;
        // The whole list is compared, so an extra signal fails a case just as a missing one does.
        EXPECT_EQ(view.heard, c.heard) << c.name;
    }
}

}  // namespace
