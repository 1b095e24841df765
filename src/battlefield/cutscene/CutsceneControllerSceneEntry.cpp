/*
 * Starts one fixed cutscene on Show and keeps the controller it made, which callers can read
 * afterwards.
 */
#include "battlefield/cutscene/CutsceneControllerSceneEntry.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace kel::cutscene {

const structure::Key& CutsceneControllerSceneEntry::k_Intro() {
    return structure::StaticKey<"Council.Room.Headquarter.DadidOdiro.Cutscene.Intro">();
}

structure::Key CutsceneControllerSceneEntry::Id() const {
    // Read at each call, so the id follows the holder; with no holder the key is a default one.
    const structure::KeyHolder* holder = m_id.Get();
    return holder != nullptr ? holder->Key() : structure::Key();
}

void CutsceneControllerSceneEntry::Show() {
    m_controller = basic::KObject::Make<CutsceneController>(m_cutsceneParent.Get());
    m_controller->Load(k_Intro());
}

}  // namespace kel::cutscene
