/*
 * Binds a room to the top bar and the screen layer. Load moves the "Current" connection from the
 * old room to the new one, fills the texts and markers, and starts the music; afterwards each
 * change of setting comes back through currentSlot and refreshes title and icon. Load may be
 * called repeatedly, also with null to let go of the room.
 */
#include "headquarters/base/BaseRoomController.h"

#include "content/translation/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "ui/ui/UIItem.h"

namespace vandrel::base {

using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::StaticKey;
using kel::translation::Translator;

// The id is copied into the base, not moved, because both child ids are still derived from it.
BaseRoomController::BaseRoomController(kel::structure::Key a_id,
                                       BaseStateManagerPtr a_baseStateManager)
    : KComponent(a_id),
      m_baseUI(KObject::Make<base::BaseUI>(kel::ui::UIItem::ChildId(a_id, StaticKey<"BaseUI">()),
                                           std::move(a_baseStateManager))),
      m_hud(KObject::Make<BaseRoomHUD>(
          kel::ui::UIItem::ChildId(a_id, StaticKey<"BaseHUDWindow">()))) {}

void BaseRoomController::Load(const BaseRoomPtr& a_room) {
    const kel::structure::Key& current = kel::basic::Keys::Signal().Current;
    const SlotDelegate slot(this, &BaseRoomController::currentSlot);
    // Must run while m_room still holds the old room; otherwise its later changes would keep
    // refreshing this title.
    if (m_room != nullptr) {
        (void)m_room->Disconnect(this, current, slot);
    }
    m_room = a_room;
    // Passed on before the null check, so that the screen layer drops its room too and swipes no
    // longer reach it.
    m_hud->Load(a_room);
    if (a_room == nullptr) {
        return;
    }
    const auto& base = translation::Keys::Namespace().Base;
    m_baseUI->Header()->SetText(Translator::Translation(a_room->Id(), base));
    (void)a_room->Connect(this, current, slot);
    // The connection reports later changes only, so the setting that is already current is shown
    // here once.
    showCurrentSetting();
    a_room->PlayAudioTrack();
}

void BaseRoomController::currentSlot(const kel::basic::BasicSignalParameterPtr&) {
    showCurrentSetting();
}

void BaseRoomController::showCurrentSetting() {
    const BaseRoomSettingPtr setting = m_room != nullptr ? m_room->CurrentSetting() : nullptr;
    if (setting == nullptr) {
        return;
    }
    m_baseUI->Title()->SetText(
        Translator::Translation(setting->Id(), translation::Keys::Namespace().Base));
    m_baseUI->TitleIcon()->Load(ui::UIResourceController::Instance().Icon(setting->Id()));
}

}  // namespace vandrel::base
