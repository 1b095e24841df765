#pragma once
// CutsceneControllerSceneEntry: the entry of the headquarters' intro scene. Its id is its key
// holder's key (scene data). Show makes a cutscene controller under CutsceneParent (scene
// data) and loads the intro, "Council.Room.Headquarter.DadidOdiro.Cutscene.Intro"; every Show
// makes a new controller. Load is complete at once; Hide and Unload do nothing.

#include <memory>

#include "battlefield/cutscene/CutsceneController.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/IdKObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::cutscene {

class CutsceneControllerSceneEntry : public basic::IdKObjectBehavior {
public:
    // The id of the intro cutscene.
    static const structure::Key& k_Intro();

    [[nodiscard]] std::shared_ptr<basic::ICompleteable> Load();
    void Unload() {}
    void Hide() {}
    void Show();

    // Scene value.
    void SetCutsceneParent(platform::SceneObject* a_parent) { m_cutsceneParent = a_parent; }
    // The controller of the last Show; none before.
    [[nodiscard]] const CutsceneControllerPtr& Controller() const noexcept { return m_controller; }

private:
    platform::Ref<platform::SceneObject> m_cutsceneParent;
    CutsceneControllerPtr m_controller;
};

}  // namespace kel::cutscene

KEL_TYPE_NAME(kel::cutscene::CutsceneControllerSceneEntry,
              "KEL.Lib.Cutscene.CutsceneControllerSceneEntry")
