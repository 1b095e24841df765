#include "battlefield/cutscene/CutsceneControllerSceneEntry.h"

#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace kel::cutscene {

const structure::Key& CutsceneControllerSceneEntry::k_Intro() {
    return structure::StaticKey<"Council.Room.Headquarter.DadidOdiro.Cutscene.Intro">();
}

std::shared_ptr<basic::ICompleteable> CutsceneControllerSceneEntry::Load() {
    return basic::CompletedCompleteable::Make();
}

void CutsceneControllerSceneEntry::Show() {
    m_controller = basic::KObject::Make<CutsceneController>(m_cutsceneParent.Get());
    m_controller->Load(k_Intro());
}

}  // namespace kel::cutscene
