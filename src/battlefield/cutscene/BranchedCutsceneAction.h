#pragma once
// BranchedCutsceneAction: a step with alternative continuations (Branch, templates in the scene
// data) and a selector that lets the player choose one. Init (the first time only) makes
// itself the selector's owner, initialises the selector and the decorated action (whose
// object stays as it is), and makes and initialises the first step of every alternative
// under the parent. When the decorated action completes the selector plays; its choice
// (SetNext) destroys the alternatives not chosen (with the steps they made), takes the
// chosen one as Next, emits "Completed" and destroys the step. The next-step template of a
// plain step is not used.

#include <memory>
#include <utility>
#include <vector>

#include "battlefield/cutscene/CutsceneAction.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace kel::cutscene {

class AbstractBranchSelector;

class BranchedCutsceneAction : public CutsceneAction {
public:
    void Init() override;
    // The chosen alternative's template: the others go, the chosen one follows.
    void SetNext(const std::shared_ptr<const platform::Template>& a_template);

    // The first steps of the alternatives still there, in the order of their templates.
    [[nodiscard]] std::vector<CutsceneAction*> Branch() const;

    // Scene values.
    void SetSelector(AbstractBranchSelector* a_selector);
    void SetBranch(std::vector<std::shared_ptr<const platform::Template>> a_branch) {
        m_branch = std::move(a_branch);
    }

protected:
    void onDecoratedActionCompleted() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Behavior> m_selector;  // an AbstractBranchSelector
    std::vector<std::shared_ptr<const platform::Template>> m_branch;
    std::vector<std::pair<std::shared_ptr<const platform::Template>, platform::Ref<CutsceneAction>>>
        m_nexts;
    bool m_chosen = false;
};

}  // namespace kel::cutscene

KEL_TYPE_NAME(kel::cutscene::BranchedCutsceneAction, "KEL.Lib.Cutscene.BranchedCutsceneAction")
