/*
 * Turns touches into room actions: swipes change the room's setting, and a selected marker runs
 * its terminal. The target system holds the markers, each carrying its terminal as payload, so a
 * selection leads straight to the command to run. Init makes the target system and Load fills it
 * from the room's terminals; Init has to come first for markers to appear.
 */
#include "headquarters/base/BaseRoomHUD.h"

#include "content/translation/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/UIItem.h"

namespace vandrel::base {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::structure::Key;
using kel::structure::StaticKey;

BaseRoomTargetView::BaseRoomTargetView(Key a_id)
    : TargetView(a_id),
      m_label(KObject::Make<kel::ui::Label>(kel::ui::UIItem::ChildId(a_id, StaticKey<"Label">()))) {
}

const Key& BaseRoomTargetView::k_Kind() {
    return StaticKey<"BaseRoomTargetView">();
}

void BaseRoomTargetView::Load(const BaseRoomInteractorPtr& a_terminal) {
    // Set before the null check, so loading null clears the terminal; label and position then keep
    // their former values.
    m_payload = a_terminal;
    if (a_terminal == nullptr) {
        return;
    }
    const Key& id = a_terminal->Id();
    const Key space = id.Namespace();
    m_label->SetText(kel::translation::Translator::Translation(
        id.NamespaceLess(), space.HasValue() ? space : translation::Keys::Namespace().Base));
    SetPosition(a_terminal->Position());
}

void BaseRoomTargetView::Unload() {
    // Releases the terminal, so a marker that was unloaded neither keeps it alive nor can trigger
    // it.
    m_payload = nullptr;
    TargetView::Unload();
}

BaseRoomTargetSystem::BaseRoomTargetSystem(kel::game::target::TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(StaticKey<"BaseRoomTargetSystem">(), std::move(a_templateFactory)),
      m_links(ViewLinks(BaseRoomTargetView::k_Kind())) {}

void BaseRoomTargetSystem::LoadRoomObjects(const std::vector<BaseRoomInteractorPtr>& a_terminals) {
    // Loading again replaces the markers instead of adding a second set beside the first.
    removeTargets();
    for (const BaseRoomInteractorPtr& terminal : a_terminals) {
        // A terminal for which no marker can be retrieved is skipped; the following ones still get
        // theirs.
        if (const auto view = retrieve<BaseRoomTargetView>(m_links)) {
            view->Load(terminal);
        }
    }
}

BaseRoomInteractorPtr BaseRoomTargetSystem::SelectedTargetInteractor() const {
    // With nothing selected the cast of a null pointer gives null, so one check covers both no
    // selection and a view of another type.
    const auto view = std::dynamic_pointer_cast<BaseRoomTargetView>(SelectedTargetView());
    return view != nullptr ? view->Payload() : nullptr;
}

// Makes the views of this system the type that the casts on the selected view expect.
kel::game::target::TargetViewPtr BaseRoomTargetSystem::create(const Key& a_id) {
    return KObject::Make<BaseRoomTargetView>(a_id);
}

BaseRoomHUD::BaseRoomHUD(Key a_id)
    : Frame(a_id),
      m_touchEventRecognizer(KObject::Make<kel::ui::TouchEventRecognizer>(
          kel::ui::UIItem::ChildId(a_id, StaticKey<"TouchEventRecognizer">()))) {
    // The slot captures the direction by value: the keys of this list are temporary and gone once
    // the loop ends, long before the first swipe.
    for (const Key& direction : {kel::ui::ButtonState::k_Right(), kel::ui::ButtonState::k_Left()}) {
        m_touchEventRecognizer->Connect(
            this, direction,
            SlotDelegate(SlotGuard(this), [this, direction](const BasicSignalParameterPtr&) {
                moveToNextSetting(direction);
            }));
    }
}

void BaseRoomHUD::Init(kel::game::target::TemplateFactoryRef a_factory) {
    if (m_targetSystem != nullptr) {
        return;
    }
    m_targetSystem = KObject::Make<BaseRoomTargetSystem>(std::move(a_factory));
    m_targetSystem->Connect(this, kel::basic::Keys::Signal().Selected,
                            SlotDelegate(this, &BaseRoomHUD::selectedSlot));
}

void BaseRoomHUD::Load(const BaseRoomPtr& a_room) {
    m_room = a_room;
    // Without a target system only the room is kept: swipes work, but there are no markers. Init
    // does not catch up on a room loaded earlier, so such a room has to be loaded again.
    if (m_targetSystem != nullptr && a_room != nullptr) {
        m_targetSystem->LoadRoomObjects(a_room->Terminals());
    }
}

void BaseRoomHUD::moveToNextSetting(const Key& a_direction) {
    if (m_room != nullptr) {
        (void)m_room->NextSettingInDirection(a_direction);
    }
}

void BaseRoomHUD::selectedSlot(const BasicSignalParameterPtr&) {
    const auto view =
        std::dynamic_pointer_cast<BaseRoomTargetView>(m_targetSystem->SelectedTargetView());
    // A selection signal with no marker behind it ends here, which also covers one sent after a
    // deselection.
    if (view == nullptr) {
        return;
    }
    // Holds its own reference, so the terminal lives through Interact even if the command reloads
    // the markers and clears this payload.
    if (const BaseRoomInteractorPtr terminal = view->Payload()) {
        terminal->Interact();
    }
    // Reached for a marker without a terminal as well, so no room marker stays selected after its
    // tap.
    m_targetSystem->Deselect();
}

}  // namespace vandrel::base
