// The slot item manager: one marker per slot with its signals, a fresh set of markers from a
// unit's slots and positions, and stepping through the markers with wrap; the markers' camera
// and graphics parts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "content/ui/control/Keys.h"
#include "content/ui/control/SlotItem.h"
#include "content/ui/control/SlotItemManager.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItem.h"

namespace {

using kel::basic::KObject;
using kel::game::crafting::MakeSlotId;
using kel::game::crafting::SlotIdPtr;
using kel::structure::Key;
using vandrel::ui::control::SlotItem;
using vandrel::ui::control::SlotItemManager;
using Parameter = SlotItemManager::SlotItemParameter;

// Adds, removes, replaces and steps through slots, and reads the outcome from the signals heard,
// the ids that stepping returns and a text of the part each marker shows. The manager makes a
// marker without its parts, so something has to bind it after the added signal: the fixture's
// handler does so for its own manager, and the stepping cases do it by hand. Reading a marker's
// camera or graphics before that would go through a null pointer. Slots are matched by the value
// of their id, which is why these constants and freshly made equal ids can be mixed.
const SlotIdPtr kHead = MakeSlotId(Key("Slot.Head"));
const SlotIdPtr kLeft = MakeSlotId(Key("Slot.Left"));
const SlotIdPtr kRight = MakeSlotId(Key("Slot.Right"));

// Gives a marker the parts its view makes when it binds.
void BindMarker(SlotItem& a_marker) {
    const Key id = a_marker.Id();
    // Binding also sets the starting state, camera disabled and graphics enabled, so a newly added
    // slot reads as "G" in Markers.
    a_marker.InitSlotItem(KObject::Make<kel::ui::Label>(id + Key("Label")),
                          KObject::Make<kel::mvc::KComponent>(id + Key("Camera")),
                          KObject::Make<kel::ui::UIItem>(id + Key("Graphics")));
}

// Each marker in order: its slot and "C" while it shows its camera, "G" its graphics.
std::string Markers(const SlotItemManager& a_manager) {
    std::string shown;
    // Follows the manager's own order, so the text also checks the order of the markers. All of
    // them must be bound by now.
    for (const auto& [slot, marker] : a_manager.SlotItems()) {
        const bool camera = marker->SlotItemCamera()->ObjectEnabled();
        // One of the two parts is enabled and the other is not, so the camera alone can decide the
        // letter below; both on or both off fails here with the slot's name.
        EXPECT_NE(camera, marker->SlotGraphics()->ObjectEnabled()) << slot->ToString();
        // The space goes before the second and later markers only: two slots give "Slot.Head:C
        // Slot.Left:G", and no slots give "".
        shown += (shown.empty() ? "" : " ") + slot->ToString() + (camera ? ":C" : ":G");
    }
    return shown;
}

// The manager with what its view does: on every added slot it binds the marker and names it
// after the slot; it records the signals as "+key" and "-key".
class ManagerTest : public ::testing::Test {
protected:
    // The members, m_view included, are initialised before this body runs, so the handlers can use
    // them. Connecting here means that the first AddSlot of a test is already heard.
    ManagerTest() {
        const auto& keys = vandrel::ui::control::Keys::SlotItemManager();
        m_manager->Connect(
            m_view.get(), keys.SlotAddedSignal,
            kel::basic::SlotDelegate(kel::basic::SlotGuard(m_view.get()),
                                     [this](const auto& a_parameter) { onAdded(a_parameter); }));
        m_manager->Connect(
            m_view.get(), keys.SlotRemovedSignal,
            kel::basic::SlotDelegate(kel::basic::SlotGuard(m_view.get()),
                                     [this](const auto& a_parameter) { onRemoved(a_parameter); }));
    }

    const std::shared_ptr<SlotItemManager> m_manager =
        KObject::Make<SlotItemManager>(Key("SlotItemManager"));
    std::vector<std::string> m_heard;
    // The parameters in the order of their signals. They match m_heard index by index until a test
    // clears m_heard alone.
    std::vector<std::shared_ptr<const Parameter>> m_parameters;

private:
    // A failed ASSERT leaves only this handler and not the test. The signal is then missing from
    // m_heard, so the comparison in the test fails too.
    void onAdded(const kel::basic::BasicSignalParameterPtr& a_parameter) {
        const auto parameter = std::dynamic_pointer_cast<const Parameter>(a_parameter);
        ASSERT_NE(parameter, nullptr);
        auto marker = std::dynamic_pointer_cast<SlotItem>(parameter->UIItem());
        ASSERT_NE(marker, nullptr);
        // Must come before the label text, which is written to the label part that the marker has
        // only once it is bound.
        BindMarker(*marker);
        marker->SetLabelText(parameter->SlotId().FullPath());
        m_heard.push_back("+" + parameter->SlotId().FullPath());
        m_parameters.push_back(parameter);
    }
    // Records the slot but does not touch the marker, because the parameter of a removal carries
    // none.
    void onRemoved(const kel::basic::BasicSignalParameterPtr& a_parameter) {
        const auto parameter = std::dynamic_pointer_cast<const Parameter>(a_parameter);
        ASSERT_NE(parameter, nullptr);
        m_heard.push_back("-" + parameter->SlotId().FullPath());
        m_parameters.push_back(parameter);
    }

    std::shared_ptr<uitest::Listener> m_view = uitest::MakeListener();
};

TEST_F(ManagerTest, AddingASlotTwiceMakesOneMarkerAndOneSignal) {
    m_manager->AddSlot(kHead);
    m_manager->AddSlot(MakeSlotId(Key("Slot.Head")));  // an equal id of another object
    m_manager->AddSlot(nullptr);
    // The handler has already run when AddSlot returns. The equal id and the null add no entry; a
    // second signal for the same slot would make a view build a second marker.
    EXPECT_EQ(m_heard, (std::vector<std::string>{"+Slot.Head"}));
    ASSERT_EQ(m_manager->SlotItems().size(), 1u);
    const auto& marker = m_manager->SlotItems()[0].second;
    EXPECT_EQ(marker->Id().FullPath(), "Slot.Head");
    EXPECT_EQ(m_parameters[0]->UIItem(), marker);
    EXPECT_EQ(m_parameters[0]->Sender(), m_manager.get());
    EXPECT_EQ(marker->Label()->Text(), "Slot.Head");
    EXPECT_EQ(Markers(*m_manager), "Slot.Head:G");  // a bound marker shows its graphics
}

TEST_F(ManagerTest, ARemovedMarkerIsEnabledAgainAndAnAddedAgainSlotGetsANewOne) {
    m_manager->AddSlot(kHead);
    const auto first = m_manager->Item(kHead);
    // Disabled by hand, so that the removal has something to undo.
    first->SetObjectEnabled(false);
    m_manager->RemoveSlot(kLeft);  // absent: nothing
    m_manager->RemoveSlot(kHead);
    EXPECT_TRUE(first->ObjectEnabled());
    EXPECT_EQ(m_heard, (std::vector<std::string>{"+Slot.Head", "-Slot.Head"}));
    // A removal names only the slot, so a listener has to find its own marker by the slot id.
    EXPECT_EQ(m_parameters.back()->UIItem(), nullptr);
    EXPECT_TRUE(m_manager->SlotItems().empty());

    m_manager->AddSlot(kHead);
    EXPECT_NE(m_manager->Item(kHead), first);
}

TEST_F(ManagerTest, UpdatingSlotsReplacesTheMarkersWithThoseThatHaveAPosition) {
    m_manager->AddSlot(kHead);
    m_manager->AddSlot(kLeft);
    // Drops the two signals of the setup, so that the list below holds those of the update alone.
    m_heard.clear();
    // Slot.Left is keyed by a new id object, so its position is found only if the lookup compares
    // values. Slot.Head has no entry.
    const SlotItemManager::SlotPositions positions = {
        {MakeSlotId(Key("Slot.Left")), {1.0F, 2.0F, 3.0F}},
        {kRight, {-1.0F, 0.5F, 0.0F}},
    };
    m_manager->UpdateSlots({kRight, kHead, kLeft}, positions);
    // The old markers go first, in their order Head, Left. The new ones follow the order of the
    // slot list, Right then Left, and not that of the positions; Head is skipped for want of a
    // position. Left is removed and added again although it is in both sets, so a marker does not
    // survive an update.
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"-Slot.Head", "-Slot.Left", "+Slot.Right", "+Slot.Left"}));
    EXPECT_EQ(Markers(*m_manager), "Slot.Right:G Slot.Left:G");
    EXPECT_EQ(m_manager->Item(kLeft)->Position(), (platform::Vector3{1.0F, 2.0F, 3.0F}));
    EXPECT_EQ(m_manager->Item(kRight)->Position(), (platform::Vector3{-1.0F, 0.5F, 0.0F}));
}

TEST_F(ManagerTest, SteppingWrapsAtBothEndsAndNeedsACurrentMarker) {
    using Step = std::function<Key(SlotItemManager&)>;
    const Step first = [](SlotItemManager& a_m) { return a_m.GetFirstSlotId(); };
    const Step next = [](SlotItemManager& a_m) { return a_m.NextSlot(); };
    const Step previous = [](SlotItemManager& a_m) { return a_m.PreviousSlot(); };
    // A removal returns no id, so it answers "removed" to keep the answers in line with the steps.
    const Step removeHead = [](SlotItemManager& a_m) {
        a_m.RemoveSlot(kHead);
        return Key("removed");
    };
    const Step removeLeft = [](SlotItemManager& a_m) {
        a_m.RemoveSlot(kLeft);
        return Key("removed");
    };
    // The answer "Null" means that no marker is current, and stepping then leaves the markers
    // alone. In the last case Head, Left, Right are stepped to Right, the third marker; removing
    // Left leaves Head and Right, and the previous step must give Head. An index of 2 kept from
    // before the removal would point past the two markers left.
    const struct {
        const char* name;
        std::vector<SlotIdPtr> slots;
        std::vector<Step> steps;
        std::vector<std::string> answers;
        const char* markers;
    } cases[] = {
        {"next wraps from the last to the first",
         {kHead, kLeft, kRight},
         {first, next, next, next},
         {"Slot.Head", "Slot.Left", "Slot.Right", "Slot.Head"},
         "Slot.Head:C Slot.Left:G Slot.Right:G"},
        {"previous wraps from the first to the last",
         {kHead, kLeft, kRight},
         {first, previous, previous},
         {"Slot.Head", "Slot.Right", "Slot.Left"},
         "Slot.Head:G Slot.Left:C Slot.Right:G"},
        {"one slot steps onto itself",
         {kHead},
         {first, next, previous},
         {"Slot.Head", "Slot.Head", "Slot.Head"},
         "Slot.Head:C"},
        {"stepping before a first marker changes nothing",
         {kHead, kLeft},
         {next, previous},
         {"Null", "Null"},
         "Slot.Head:G Slot.Left:G"},
        {"no slots give nothing", {}, {first, next, previous}, {"Null", "Null", "Null"}, ""},
        {"the first marker again: the one before shows its graphics",
         {kHead, kLeft, kRight},
         {first, next, first},
         {"Slot.Head", "Slot.Left", "Slot.Head"},
         "Slot.Head:C Slot.Left:G Slot.Right:G"},
        {"removing the current marker leaves none current",
         {kHead, kLeft, kRight},
         {first, removeHead, next, previous, first},
         {"Slot.Head", "removed", "Null", "Null", "Slot.Left"},
         "Slot.Left:C Slot.Right:G"},
        {"removing a marker before the current one keeps the current one",
         {kHead, kLeft, kRight},
         {first, next, next, removeLeft, previous},
         {"Slot.Head", "Slot.Left", "Slot.Right", "removed", "Slot.Head"},
         "Slot.Head:C Slot.Right:G"},
    };
    for (const auto& c : cases) {
        // A new manager for each case, so that no current marker carries over. The fixture's
        // handlers are not connected to it.
        const auto manager = KObject::Make<SlotItemManager>(Key("SlotItemManager"));
        for (const SlotIdPtr& slot : c.slots) {
            manager->AddSlot(slot);
            // Takes the place of the missing handler: without the parts there is no camera to
            // switch and Markers could not read the marker.
            BindMarker(*manager->Item(slot));
        }
        std::vector<std::string> answers;
        for (const Step& step : c.steps) {
            answers.push_back(step(*manager).FullPath());
        }
        // The answers show where the steps went, and the markers show that the camera moved along
        // and was switched off on the marker left behind.
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_EQ(Markers(*manager), c.markers) << c.name;
    }
}

TEST(SlotItem, TheCameraPartIsShownInsteadOfTheGraphicsAndNothingBeforeBinding) {
    auto marker = KObject::Make<SlotItem>(Key("Slot.Head"));
    marker->ActiveCamera();  // no parts yet: nothing happens
    marker->SetLabelText("Head");

    auto camera = KObject::Make<kel::mvc::KComponent>(Key("Camera"));
    auto graphics = KObject::Make<kel::ui::UIItem>(Key("Graphics"));
    marker->InitSlotItem(KObject::Make<kel::ui::Label>(Key("Label")), camera, graphics);
    // Binding decides the state by itself: the ActiveCamera call made before the parts existed is
    // not caught up on.
    EXPECT_FALSE(camera->ObjectEnabled());
    EXPECT_TRUE(graphics->ObjectEnabled());
    marker->ActiveCamera();
    EXPECT_TRUE(camera->ObjectEnabled());
    EXPECT_FALSE(graphics->ObjectEnabled());
    marker->DeactiveCamera();
    EXPECT_FALSE(camera->ObjectEnabled());
    EXPECT_TRUE(graphics->ObjectEnabled());
    // The text is set again because only now is there a label to read it back from.
    marker->SetLabelText("Head");
    EXPECT_EQ(marker->Label()->Text(), "Head");
}

}  // namespace
