#pragma once
// EditableAbilityCardControl: one ability slot of the unit crafting window. Its five children
// (bare ids) show the slot's mode: DeleteButton ("DeleteButton", offered when the card is
// selected in normal mode), AddButton ("AddButton", add mode), EmptyOverlay ("EmptyOverlay",
// empty), RemoveMarkOverlay ("RemoveMarkOverlay", marked for removal) and MountPreviewOverlay
// ("MountOverlay", mount preview). Shown means ObjectEnabled; the card keeps no mode of its
// own, the mode is read back from the children.
//
//   mode                 payload   shown
//   empty                none      EmptyOverlay
//   normal               ability   none (DeleteButton once selected)
//   add                  ability   AddButton
//   marked for removal   ability   RemoveMarkOverlay
//   mount preview        ability   MountPreviewOverlay
//
// Every mode operation passes through NormalMode, which hides all five and shows the card's
// "RadCost" and "Name" labels. A selected card hides those labels (and, in normal mode, shows
// its delete button); a card that loses the selection shows them again and keeps its delete
// button. The add button's click adds the ability (normal mode) and reports it.

#include <memory>

#include "content/ui/control/AccessCardControl.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"

namespace vandrel::capability {

class EditableAbilityCardControl : public ui::control::AccessCardControl {
public:
    EditableAbilityCardControl(kel::structure::Key a_id, kel::mvc::TableIdPtr a_modelId);

    // Shows the payload in normal mode.
    void Load(const kel::mvc::KComponentPtr& a_payload) override;

    void NormalMode();
    // Unloads the payload, then normal mode with the empty overlay shown.
    void EmptyMode();
    void AddMode();
    void MarkedRemoveMode();
    void MountPreviewMode();

    [[nodiscard]] bool InAddMode() const { return m_addButton->ObjectEnabled(); }
    [[nodiscard]] bool InMarkedRemoveMode() const { return m_removeMarkOverlay->ObjectEnabled(); }
    [[nodiscard]] bool InPreviewMode() const { return m_mountPreviewOverlay->ObjectEnabled(); }
    // A payload, and neither add, marked nor preview mode.
    [[nodiscard]] bool InNormalMode() const;

    [[nodiscard]] const kel::ui::ButtonPtr& DeleteButton() const noexcept { return m_deleteButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& AddButton() const noexcept { return m_addButton; }
    [[nodiscard]] const kel::mvc::KComponentPtr& EmptyOverlay() const noexcept {
        return m_emptyOverlay;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& RemoveMarkOverlay() const noexcept {
        return m_removeMarkOverlay;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& MountPreviewOverlay() const noexcept {
        return m_mountPreviewOverlay;
    }

private:
    // Shows or hides every property view of "RadCost", then of "Name".
    void setLabelVisibility(bool a_visible);
    void onSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onAddRequested(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::ButtonPtr m_deleteButton;
    kel::ui::ButtonPtr m_addButton;
    kel::mvc::KComponentPtr m_emptyOverlay;
    kel::mvc::KComponentPtr m_removeMarkOverlay;
    kel::mvc::KComponentPtr m_mountPreviewOverlay;
};

using EditableAbilityCardControlPtr = std::shared_ptr<EditableAbilityCardControl>;

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::EditableAbilityCardControl,
              "KEL.Game.Vandrel.Capability.EditableAbilityCardControl")
