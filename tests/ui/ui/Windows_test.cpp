// Frames, windows and dialogs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "ui/UITestSupport.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Window.h"

using kel::basic::KObject;
using kel::structure::Key;
using platform::Vector3;
using uitest::MakeState;
using uitest::Write;

// The second Close finds the frame already disabled and emits nothing, so closing twice is
// harmless to listeners. The frame is closed through its ICloseable interface, and Show undoes it
// on the same object.
TEST(Frame, CloseHidesOnceAndShowShowsAgain) {
    auto frame = KObject::Make<kel::ui::Frame>(Key("Panel"));
    auto listener = uitest::MakeListener();
    listener->Listen(*frame, Key("ObjectEnabled"));
    kel::scene::ICloseable& closeable = *frame;
    closeable.Close();
    closeable.Close();
    EXPECT_FALSE(frame->ObjectEnabled());
    EXPECT_EQ(listener->Count("ObjectEnabled"), 1u);
    frame->Show();
    EXPECT_TRUE(frame->ObjectEnabled());
}

TEST(Window, TheSwitchesAreNoPropertiesAndStartOff) {
    auto window = KObject::Make<kel::ui::Window>(Key("Window"));
    EXPECT_FALSE(window->Closeable());
    EXPECT_FALSE(window->Dragable());
    EXPECT_FALSE(window->HasProperty(Key("Closeable")));
    EXPECT_FALSE(window->HasProperty(Key("Dragable")));
    // With both switches off, a click on the close button and a drag on the header bar must leave
    // the window shown and in place.
    Write(*window->CloseButton(), MakeState(Key("Clicked")));
    Write(*window->HeaderBar(), MakeState(Key("Drag"), {3, 4}));
    EXPECT_TRUE(window->ObjectEnabled());
    EXPECT_EQ(window->Position(), Vector3::Zero());
}

TEST(Window, TheCloseSwitchConnectsOnTrueAndDisconnectsOnFalse) {
    // The steps run on one window, so turning the switch off and on again tests disconnecting and
    // reconnecting. Of the states written while it is on, only Clicked closes the window.
    struct Step {
        const char* what;
        bool closeable;
        const char* clicked;  // the state written into the close button
        bool shownAfter;
    } steps[] = {
        {"off", false, "Clicked", true},
        {"on: a release does not close", true, "Released", true},
        {"on: a press does not close", true, "Pressed", true},
        {"on: a click closes", true, "Clicked", false},
        {"off again", false, "Clicked", true},
        {"on again", true, "Clicked", false},
    };
    auto window = KObject::Make<kel::ui::Window>(Key("Window"));
    auto listener = uitest::MakeListener();
    listener->Listen(*window, Key("ObjectEnabled"));
    for (const Step& step : steps) {
        // Undoes the close of an earlier step. It has to come before the listener is cleared, or
        // its own ObjectEnabled signal would be counted.
        window->Show();
        window->SetCloseable(step.closeable);
        window->SetCloseable(step.closeable);  // a second set changes nothing
        listener->Clear();
        Write(*window->CloseButton(), MakeState(Key(step.clicked)));
        EXPECT_EQ(window->ObjectEnabled(), step.shownAfter) << step.what;
        // A close is one change of ObjectEnabled. A step that leaves the window shown must not
        // emit at all, not even a hide followed by a show.
        EXPECT_EQ(listener->Count("ObjectEnabled"), step.shownAfter ? 0u : 1u) << step.what;
    }
}

TEST(Window, TheDragSwitchMovesByEachDragOnceWhileOn) {
    // Positions add up over the steps. From (10, 20, 5) a drag of (3, -4) gives (13, 16, 0), with
    // z set to 0. The drag start and the drag while off add nothing, and the last drag gives (16,
    // 12, 0). A connection left over from the first step would have moved the window twice, to
    // (19, 8, 0).
    struct Step {
        const char* what;
        bool dragable;
        const char* kind;
        Vector3 after;
    } steps[] = {
        {"on: a drag moves and flattens", true, "Drag", {13, 16, 0}},
        {"on: a drag start does not move", true, "DragStarted", {13, 16, 0}},
        {"off: no move", false, "Drag", {13, 16, 0}},
        {"on again: one move, not two", true, "Drag", {16, 12, 0}},
    };
    auto window = KObject::Make<kel::ui::Window>(Key("Window"));
    // Starts with a z other than 0, since otherwise the flattening by the first drag could not be
    // seen.
    window->SetPosition({10, 20, 5});
    for (const Step& step : steps) {
        window->SetDragable(step.dragable);
        Write(*window->HeaderBar(), MakeState(Key(step.kind), {3, -4}));
        EXPECT_EQ(window->Position(), step.after) << step.what;
    }
}

TEST(Dialog, ANewDialogIsHiddenAndInitFillsItWithoutShowing) {
    auto dialog = KObject::Make<kel::ui::ApplyRevertDialog>(Key("Dialog1"));
    // A dialog starts disabled, unlike a plain window, so its owner must call Show after filling
    // it.
    EXPECT_FALSE(dialog->ObjectEnabled());
    EXPECT_FALSE(dialog->Closeable());
    EXPECT_EQ(dialog->Message()->Text(), "");
    EXPECT_TRUE(dialog->RevertButton()->Active());

    const auto icon = std::make_shared<kel::resource::ImageResource>(
        kel::resource::MakeResourceId(Key("Icon"), Key("Warning")), nullptr);
    // Filling the title, message and icon leaves the dialog hidden, so the contents can be
    // prepared before anything appears.
    dialog->Init("Title", "Message", icon);
    EXPECT_EQ(dialog->HeaderTitle()->Text(), "Title");
    EXPECT_EQ(dialog->Message()->Text(), "Message");
    EXPECT_EQ(dialog->Icon()->Resource(), icon);
    EXPECT_FALSE(dialog->ObjectEnabled());

    // A null icon removes the one from the previous Init, so a reused dialog does not keep showing
    // the old picture.
    dialog->Init("Again", "No icon", nullptr);
    EXPECT_EQ(dialog->Icon()->Resource(), nullptr);
    dialog->Show();
    EXPECT_TRUE(dialog->ObjectEnabled());
}
