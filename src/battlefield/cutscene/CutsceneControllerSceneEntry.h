#pragma once
// CutsceneControllerSceneEntry: the entry of the headquarters' intro scene. Its Id is the key
// of its key holder (scene data; none without one). Show makes a cutscene controller under
// CutsceneParent (scene data) and loads the intro,
// "Council.Room.Headquarter.DadidOdiro.Cutscene.Intro"; every Show makes a new controller.
// Load is complete at once; Hide and Unload do nothing.

#include "battlefield/cutscene/CutsceneController.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace kel::cutscene {

class CutsceneControllerSceneEntry : public scene::AbstractSceneEntry {
public:
    // The id of the intro cutscene.
    static const structure::Key& k_Intro();

    [[nodiscard]] structure::Key Id() const override;
    void Unload() override {}
    void Hide() override {}
    void Show() override;

    // Scene values.
    void SetId(structure::KeyHolder* a_id) { m_id = a_id; }
    void SetCutsceneParent(platform::SceneObject* a_parent) { m_cutsceneParent = a_parent; }
    // The controller of the last Show; none before.
    [[nodiscard]] const CutsceneControllerPtr& Controller() const noexcept { return m_controller; }

private:
    platform::Ref<structure::KeyHolder> m_id;
    platform::Ref<platform::SceneObject> m_cutsceneParent;
    CutsceneControllerPtr m_controller;
};

}  // namespace kel::cutscene

KEL_TYPE_NAME(kel::cutscene::CutsceneControllerSceneEntry,
              "KEL.Lib.Cutscene.CutsceneControllerSceneEntry")
