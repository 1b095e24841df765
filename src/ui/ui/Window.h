#pragma once
// Window: a frame with a close button, a draggable header bar and a title. Their ids are
// the bare names "CloseButton " (with a trailing blank), "HeaderBar" and "HeaderTitle",
// whatever the window's id. Two switches, reached only through their accessors (they are
// not in the property table): while Closeable is true a click of the close button hides
// the window; while Dragable is true every drag of the header bar moves it. Both are
// false at first; the window's view turns them on when it has the part's view.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/Draggable.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"

namespace kel::ui {

class Window : public Frame {
public:
    explicit Window(structure::Key a_id);

    [[nodiscard]] const ButtonPtr& CloseButton() const noexcept { return m_closeButton; }
    [[nodiscard]] const DraggablePtr& HeaderBar() const noexcept { return m_headerBar; }
    [[nodiscard]] const LabelPtr& HeaderTitle() const noexcept { return m_headerTitle; }

    [[nodiscard]] bool Closeable() const;
    // A change to true connects the close button's Clicked to Hide(), a change to false
    // disconnects it; setting the value held does nothing.
    void SetCloseable(bool a_closeable);
    [[nodiscard]] bool Dragable() const;
    // A change to true lets the header bar's Drag move the window, a change to false
    // stops it; setting the value held does nothing.
    void SetDragable(bool a_dragable);

private:
    void closeSwitchSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void dragSwitchSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // On: connects the slot to the part's signal; off: disconnects it when connected.
    void applySwitch(bool a_on, bool& a_connected, basic::KObject& a_part,
                     const structure::Key& a_signal, const basic::SlotDelegate& a_slot);
    void closeSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Moves the window by a Drag argument's delta, to (x + dx, y + dy, 0).
    void moveSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::SignalizingPropertyPtr<bool> m_closeable;
    basic::SignalizingPropertyPtr<bool> m_dragable;
    ButtonPtr m_closeButton;
    DraggablePtr m_headerBar;
    LabelPtr m_headerTitle;
    bool m_closeConnected = false;
    bool m_moveConnected = false;
};

using WindowPtr = std::shared_ptr<Window>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Window, "KEL.Lib.UI.Window")
