#pragma once
// The views of the deck list windows.
//
// DeckSelectionWindowKBehavior: the frame's binding, then its deck list view shows the
// window's DeckList, and two apply-revert dialog views taken from the dialog system
// ("Dialog.ApplyRevert") show the not-enough-Rad and the instant-finish dialogs (without a
// dialog system the window binds without them). Letting the window go returns both.
//
// DeckOverviewWindowKBehavior: the deck list window's binding, then the build, build-cancel
// and new-deck button views and the deck building frame view show their parts, and a
// "Dialog.ApplyRevert" view and a "Dialog.TextInput" view from the dialog system show the
// delete and the new-deck dialogs (the text input view among the latter's objects shows the
// typed name). Letting the window go unbinds them and returns both dialog views.

#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::decksystem::engine {

class DeckSelectionWindowKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    void SetDeckListView(kel::mvc::engine::KComponentKBehavior* a_view) { m_deckList = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;
    // A dialog view of the resource from the dialog system, bound to the dialog; none without
    // a dialog system or template.
    static kel::ui::engine::ApplyRevertDialogKBehavior* takeDialog(
        const kel::structure::Key& a_resource, const kel::mvc::KComponentPtr& a_dialog);
    // Unbinds the dialog view and returns it to the dialog system.
    static void returnDialog(platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior>& a_view,
                             const kel::mvc::KComponentPtr& a_dialog);

private:
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_deckList;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_insufficientDialog;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_finishDialog;
    DeckSelectionWindowPtr m_window;
};

class DeckOverviewWindowKBehavior : public DeckSelectionWindowKBehavior {
public:
    void SetBuildButtonView(kel::mvc::engine::KComponentKBehavior* a_view) {
        m_buildButton = a_view;
    }
    void SetBuildCancelButtonView(kel::mvc::engine::KComponentKBehavior* a_view) {
        m_buildCancelButton = a_view;
    }
    void SetNewDeckButtonView(kel::mvc::engine::KComponentKBehavior* a_view) {
        m_newDeckButton = a_view;
    }
    void SetDeckBuildingFrameView(kel::mvc::engine::KComponentKBehavior* a_view) {
        m_deckBuildingFrame = a_view;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_buildButton;
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_buildCancelButton;
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_newDeckButton;
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_deckBuildingFrame;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_newConfigDialog;
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> m_deleteConfigDialog;
    DeckOverviewWindowPtr m_window;
};

}  // namespace vandrel::decksystem::engine

KEL_TYPE_NAME(vandrel::decksystem::engine::DeckSelectionWindowKBehavior,
              "KEL.Game.Vandrel.DeckSystem.Engine.DeckSelectionWindowKBehavior")
KEL_TYPE_NAME(vandrel::decksystem::engine::DeckOverviewWindowKBehavior,
              "KEL.Game.Vandrel.DeckSystem.Engine.DeckOverviewWindowKBehavior")
