#pragma once
// The choice of a branching step's continuation.
//
// AbstractBranchSelector: an action its branching step owns (Own) and plays once the step's
// decorated action has completed; choosing a template hands it to the step (SetNext) and
// then completes the selector.
//
// ListBranchSelector: chooses by entries (BranchSelectorEntry, scene data), each naming the
// template that follows when it is chosen (Next). Init follows every entry's "Selected"
// (once, however often Init runs); an entry that emits it is chosen. Play activates the
// selector's object, so the entries show and can be chosen. What makes an entry emit
// "Selected" (a button of the cutscene, say) is the cutscene's own; Select() emits it.

#include <memory>
#include <vector>

#include "battlefield/cutscene/BranchedCutsceneAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IdKObjectBehavior.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace kel::cutscene {

class AbstractBranchSelector : public game::actionsystem::engine::ActionKBehavior {
public:
    void Own(BranchedCutsceneAction* a_owner) { m_branchCutsceneAction = a_owner; }
    [[nodiscard]] BranchedCutsceneAction* Owner() const { return m_branchCutsceneAction.Get(); }

protected:
    AbstractBranchSelector() = default;

    // Hands the template to the owner, then completes.
    void choose(const std::shared_ptr<const platform::Template>& a_template);

private:
    platform::Ref<BranchedCutsceneAction> m_branchCutsceneAction;
};

class BranchSelectorEntry : public basic::IdKObjectBehavior {
public:
    BranchSelectorEntry();

    // The template that follows when this entry is chosen.
    [[nodiscard]] const std::shared_ptr<const platform::Template>& Next() const noexcept {
        return m_result;
    }
    void SetResult(std::shared_ptr<const platform::Template> a_result) {
        m_result = std::move(a_result);
    }
    // Emits "Selected".
    void Select();

private:
    std::shared_ptr<const platform::Template> m_result;
    // Shared with the carried object's signal table, which outlives the behaviour's members.
    std::shared_ptr<basic::Signal> m_selected;
};

class ListBranchSelector : public AbstractBranchSelector {
public:
    void Init() override;
    void Play() override;

    // Scene value.
    void SetEntries(std::vector<BranchSelectorEntry*> a_entries);

private:
    void onSelected(const basic::BasicSignalParameterPtr& a_parameter);

    std::vector<platform::Ref<BranchSelectorEntry>> m_entries;
    bool m_following = false;
};

}  // namespace kel::cutscene

KEL_TYPE_NAME(kel::cutscene::AbstractBranchSelector, "KEL.Lib.Cutscene.AbstractBranchSelector")
KEL_TYPE_NAME(kel::cutscene::BranchSelectorEntry, "KEL.Lib.Cutscene.BranchSelectorEntry")
KEL_TYPE_NAME(kel::cutscene::ListBranchSelector, "KEL.Lib.Cutscene.ListBranchSelector")
