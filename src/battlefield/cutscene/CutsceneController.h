#pragma once
// CutsceneController: loads a cutscene's template by id and plays its chain of steps.
//
// Load(id) makes a new template asset (kind Lib.Resource.Keys.Template CutsceneTemplate, the
// id as its category: the address "<id's full path>.CutscenePrefab") and loads it; every
// Load makes its own, so each instantiates the template afresh. When it has loaded, the
// template is instantiated under the parent and its root's step becomes the current one;
// the chain is initialised from it, and it plays.
//
// Initialising the chain from a step at a depth: the step gets the parent and is initialised;
// below MaxLoadDepth (100) the chain goes on from every alternative of a branching step, or
// from the step's Next, one deeper. So at most 101 steps are initialised ahead of play.
//
// Playing: each step's "Completed" makes its Next the current step and plays it; after
// MaxLoadDepth steps the chain is initialised again from the current step, at depth 0. The
// cutscene ends after the step without a Next.
//
// A template that does not load, or whose root holds no step, plays nothing (the second is
// logged as an error).

#include <cstdint>
#include <memory>

#include "battlefield/cutscene/CutsceneAction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/AssetResource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::cutscene {

class CutsceneController : public basic::KObject {
public:
    static constexpr std::uint32_t kMaxLoadDepth = 100;

    explicit CutsceneController(platform::SceneObject* a_parent);

    // The type key "CutsceneController".
    static const structure::Key& k_CutsceneController() {
        return structure::StaticKey<"CutsceneController">();
    }
    [[nodiscard]] basic::MetaType Type() const override;

    // Loads the cutscene and plays it once it is there.
    void Load(const structure::Key& a_cutsceneId);

    // The step playing or about to play; none before the first step and after the last.
    [[nodiscard]] CutsceneAction* CurrentCutscene() const { return m_currentCutscene.Get(); }
    // The steps finished since the chain was last initialised.
    [[nodiscard]] std::uint32_t CurrentPlayDepth() const noexcept { return m_currentPlayDepth; }
    [[nodiscard]] std::uint32_t MaxLoadDepth() const noexcept { return m_maxLoadDepth; }

private:
    void onTemplateLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onStepCompleted(const basic::BasicSignalParameterPtr& a_parameter);
    void initChain(CutsceneAction& a_step, std::uint32_t a_depth);
    void playCurrent();

    platform::Ref<platform::SceneObject> m_parent;
    resource::AssetResourcePtr<platform::Template> m_cutsceneTemplate;
    platform::Ref<CutsceneAction> m_currentCutscene;
    std::uint32_t m_currentPlayDepth = 0;
    std::uint32_t m_maxLoadDepth = kMaxLoadDepth;
};

using CutsceneControllerPtr = std::shared_ptr<CutsceneController>;

}  // namespace kel::cutscene

KEL_TYPE_NAME(kel::cutscene::CutsceneController, "KEL.Lib.Cutscene.CutsceneController")
