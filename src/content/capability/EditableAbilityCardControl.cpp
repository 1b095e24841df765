/*
 * Switches one ability card between its modes by enabling and disabling child components, then
 * answers the mode questions from those same children. Each mode change starts from NormalMode as
 * a clean base and enables one mark on top, so marks of two modes do not pile up. The list frame
 * loads a payload first and picks the mode afterwards. Selecting the card and clicking its add
 * button are handled here as well, and the latter turns an offered ability into a held one.
 */
#include "content/capability/EditableAbilityCardControl.h"

#include "battlefield/game/crafting/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "data/analytics/Tracker.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "ui/ui/Keys.h"

namespace vandrel::capability {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::mvc::KComponent;
using kel::structure::Key;
using kel::structure::StaticKey;

EditableAbilityCardControl::EditableAbilityCardControl(Key a_id, kel::mvc::TableIdPtr a_modelId)
    : AccessCardControl(std::move(a_id), std::move(a_modelId)),
      m_deleteButton(KObject::Make<kel::ui::Button>(StaticKey<"DeleteButton">())),
      m_addButton(KObject::Make<kel::ui::Button>(StaticKey<"AddButton">())),
      m_emptyOverlay(KObject::Make<KComponent>(StaticKey<"EmptyOverlay">())),
      m_removeMarkOverlay(KObject::Make<KComponent>(StaticKey<"RemoveMarkOverlay">())),
      m_mountPreviewOverlay(KObject::Make<KComponent>(StaticKey<"MountOverlay">())) {
    Connect(this, kel::ui::Keys::Item::Button().Select,
            SlotDelegate(this, &EditableAbilityCardControl::onSelectedSlot));
    m_addButton->Connect(this, kel::ui::Keys::Signal::Input().Clicked,
                         SlotDelegate(this, &EditableAbilityCardControl::onAddRequested));
}

void EditableAbilityCardControl::Load(const kel::mvc::KComponentPtr& a_payload) {
    AccessCardControl::Load(a_payload);
    // Load ends in normal mode, so a caller that wants add or preview mode must set it after
    // loading, not before.
    NormalMode();
}

void EditableAbilityCardControl::NormalMode() {
    m_emptyOverlay->SetObjectEnabled(false);
    m_deleteButton->SetObjectEnabled(false);
    m_addButton->SetObjectEnabled(false);
    m_removeMarkOverlay->SetObjectEnabled(false);
    m_mountPreviewOverlay->SetObjectEnabled(false);
    setLabelVisibility(true);
}

void EditableAbilityCardControl::EmptyMode() {
    // The payload has to go too: the list frame finds free slots by IsEmpty, not by the overlay.
    Unload();
    NormalMode();
    m_emptyOverlay->SetObjectEnabled(true);
}

void EditableAbilityCardControl::AddMode() {
    NormalMode();
    m_addButton->SetObjectEnabled(true);
}

void EditableAbilityCardControl::MarkedRemoveMode() {
    NormalMode();
    m_removeMarkOverlay->SetObjectEnabled(true);
}

void EditableAbilityCardControl::MountPreviewMode() {
    NormalMode();
    m_mountPreviewOverlay->SetObjectEnabled(true);
}

bool EditableAbilityCardControl::InNormalMode() const {
    // The delete button is left out of the test, so a card that shows it after being selected
    // still counts as normal.
    return !InAddMode() && !IsEmpty() && !InMarkedRemoveMode() && !InPreviewMode();
}

void EditableAbilityCardControl::setLabelVisibility(bool a_visible) {
    const auto& stats = kel::game::crafting::Keys::Stat();
    for (const Key& label : {stats.RadCost, stats.Name}) {
        // Find gives a null pointer for a label without views, and that label is skipped.
        if (const auto* views = PropertyControl()->PropertyViews().Find(label)) {
            for (const auto& view : *views) {
                view->SetObjectEnabled(a_visible);
            }
        }
    }
}

void EditableAbilityCardControl::onSelectedSlot(const BasicSignalParameterPtr&) {
    if (InNormalMode()) {
        m_deleteButton->SetObjectEnabled(true);
    }
    // Reads the card's present state instead of the signal's parameter, so one slot serves both
    // gaining and losing the selection.
    setLabelVisibility(!Selected());
}

void EditableAbilityCardControl::onAddRequested(const BasicSignalParameterPtr&) {
    m_emptyOverlay->SetObjectEnabled(false);
    // Hiding the add button is itself the mode change: the payload stays, InAddMode turns false
    // and InNormalMode true, so the list frame's Abilities() now includes this card.
    m_addButton->SetObjectEnabled(false);
    setLabelVisibility(true);
    const auto* ability = dynamic_cast<const kel::game::capability::Ability*>(Payload().get());
    // A payload that is not an Ability, or one without a behavior, is reported under the null key.
    const Key command = ability != nullptr && ability->Behavior() != nullptr
                            ? ability->Behavior()->Id()
                            : Key::Null();
    kel::analytics::Tracker::Select(kel::game::capability::Keys::Types().Ability, command,
                                    kel::analytics::Tracker::Priority::Verbose);
}

}  // namespace vandrel::capability
