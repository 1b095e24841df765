/*
 * Adds the translated names of a research's successors to its row. Load fills the base row first,
 * then builds a fresh list of labels and hands it to the list control.
 */
#include "headquarters/researchsystem/EnableResearchListEntry.h"

#include "content/translation/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "ui/ui/Label.h"

namespace vandrel::researchsystem {

using kel::basic::KObject;

EnableResearchListEntry::EnableResearchListEntry(kel::structure::Key a_id)
    : ResearchListEntry(a_id),
      m_followingReseaches(KObject::Make<kel::ui::controls::AbstractListControl>(
          ChildId(a_id, kel::structure::StaticKey<"FollowingReseaches">()))) {}

void EnableResearchListEntry::Load(const ResearchPtr& a_research) {
    ResearchListEntry::Load(a_research);
    // A null research still reaches the base row, but the successor list is left as it was.
    if (a_research == nullptr) {
        return;
    }
    // A new model for each load keeps the successors of an earlier research out of the list.
    m_successors = KObject::Make<kel::ui::UIItemListModel>();
    for (const kel::structure::Key& successor : a_research->Link().Successors()) {
        auto label = KObject::Make<kel::ui::Label>(successor);
        label->SetText(kel::translation::Translator::Translation(
            successor, translation::Keys::Namespace().Research));
        (void)m_successors->Append(label);
    }
    // Loaded once filled, so the control receives the whole list, which is empty for a research
    // without successors.
    m_followingReseaches->Load(m_successors);
}

}  // namespace vandrel::researchsystem
