/*
 * Binds a research row's parts to their views and tells the list which view class shows which
 * item. The base row view works from a table of getters, the derived one adds the list of
 * following research, and the factory registers the pairs. Binding runs from base to derived, and
 * a refusal in the base stops it.
 */
#include "headquarters/researchsystem/engine/ResearchListEntryKBehavior.h"

#include <memory>

#include "ui/ui/Label.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::researchsystem::engine {

using kel::mvc::KComponentPtr;

// The getters must stay in the order of the Part enum and match the count of eight in the base
// template. Each returns KComponentPtr so that icons, labels and buttons fit into one table.
ResearchListEntryKBehavior::ResearchListEntryKBehavior()
    : PartsView(
          "ResearchListEntry",
          {
              [](const ResearchListEntry& a_entry) -> KComponentPtr { return a_entry.TypeIcon(); },
              [](const ResearchListEntry& a_entry) -> KComponentPtr { return a_entry.NameLabel(); },
              [](const ResearchListEntry& a_entry) -> KComponentPtr {
                  return a_entry.SpriteImage();
              },
              [](const ResearchListEntry& a_entry) -> KComponentPtr {
                  return a_entry.DetailButton();
              },
              [](const ResearchListEntry& a_entry) -> KComponentPtr {
                  return a_entry.BuildButton();
              },
              [](const ResearchListEntry& a_entry) -> KComponentPtr {
                  return a_entry.BuildRadLabel();
              },
              [](const ResearchListEntry& a_entry) -> KComponentPtr {
                  return a_entry.BuildTimeLabel();
              },
              [](const ResearchListEntry& a_entry) -> KComponentPtr {
                  return a_entry.ResearchCategoryLabel();
              },
          }) {}

bool EnableResearchListEntryKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!ResearchListEntryKBehavior::initComponent(a_component)) {
        return false;
    }
    m_entry = std::dynamic_pointer_cast<EnableResearchListEntry>(a_component);
    // A plain ResearchListEntry can pass the base check but has no list of following research, so
    // it is refused here.
    if (m_entry == nullptr) {
        return refuse(a_component, "EnableResearchListEntry");
    }
    kel::ui::engine::BindChild(m_followingReseaches.Get(), m_entry->FollowingReseaches());
    return true;
}

void EnableResearchListEntryKBehavior::RemoveComponent() {
    // Holds the entry through the base removal, since its list is needed afterwards to unbind the
    // view; m_entry is already empty by then.
    const EnableResearchListEntryPtr entry = std::move(m_entry);
    m_entry = nullptr;
    ResearchListEntryKBehavior::RemoveComponent();
    if (entry != nullptr) {
        kel::ui::engine::UnbindChild(m_followingReseaches.Get(), entry->FollowingReseaches());
    }
}

// Label is registered too because the same factory serves the rows of the following research,
// which are plain labels.
void ResearchListEntryFactory::initTypes() {
    (void)addType<EnableResearchListEntry, EnableResearchListEntryKBehavior>();
    (void)addType<kel::ui::Label, kel::ui::engine::LabelKBehavior>();
}

}  // namespace vandrel::researchsystem::engine
