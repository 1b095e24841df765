#pragma once
// EnableResearchListEntry: a research row that also lists the research it leads to
// (FollowingReseaches, id + "FollowingReseaches"): one Label per successor of the research's
// link, its id the successor's key and its text that key translated in "Research", whether
// the successor can be started yet or not.
//
// Make it with KObject::Make<EnableResearchListEntry>(research id).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::researchsystem {

class EnableResearchListEntry : public ResearchListEntry {
public:
    explicit EnableResearchListEntry(kel::structure::Key a_id);

    void Load(const ResearchPtr& a_research) override;

    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& FollowingReseaches()
        const noexcept {
        return m_followingReseaches;
    }

private:
    kel::ui::controls::AbstractListControlPtr m_followingReseaches;
    kel::ui::UIItemListModelPtr m_successors;
};

using EnableResearchListEntryPtr = std::shared_ptr<EnableResearchListEntry>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::EnableResearchListEntry,
              "KEL.Game.Vandrel.ResearchSystem.EnableResearchListEntry")
