#pragma once
// The views of the research screen's rows.
//
// ResearchListEntryKBehavior: the item view's binding, then the eight child views bound to the
// entry's TypeIcon, NameLabel, SpriteImage, DetailButton, BuildButton, BuildRadLabel,
// BuildTimeLabel and ResearchCategoryLabel, in this order (views not set are skipped);
// unbinding releases the item, then them.
//
// EnableResearchListEntryKBehavior adds the successor list's view (FollowingReseaches).
//
// ResearchListEntryFactory: the template factory of the research list: an
// EnableResearchListEntry is shown by an EnableResearchListEntryKBehavior, a successor's Label
// by a LabelKBehavior.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "headquarters/researchsystem/EnableResearchListEntry.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace vandrel::researchsystem::engine {

class ResearchListEntryKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::UIItemKBehavior, ResearchListEntry,
                                            8> {
public:
    // In the order of binding.
    enum Part : std::size_t {
        TypeIcon,
        NameLabel,
        SpriteImage,
        DetailButton,
        BuildButton,
        BuildRadLabel,
        BuildTimeLabel,
        ResearchCategoryLabel
    };

    ResearchListEntryKBehavior();
};

class EnableResearchListEntryKBehavior : public ResearchListEntryKBehavior {
public:
    EnableResearchListEntryKBehavior() = default;

    void SetFollowingReseaches(kel::ui::engine::AbstractListControlKBehavior* a_view) {
        m_followingReseaches = a_view;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::AbstractListControlKBehavior> m_followingReseaches;
    EnableResearchListEntryPtr m_entry;
};

class ResearchListEntryFactory : public kel::ui::engine::UIItemTemplateFactory {
protected:
    void initTypes() override;
};

}  // namespace vandrel::researchsystem::engine

KEL_TYPE_NAME(vandrel::researchsystem::engine::ResearchListEntryKBehavior,
              "KEL.Game.Vandrel.ResearchSystem.Engine.ResearchListEntryKBehavior")
KEL_TYPE_NAME(vandrel::researchsystem::engine::EnableResearchListEntryKBehavior,
              "KEL.Game.Vandrel.ResearchSystem.Engine.EnableResearchListEntryKBehavior")
KEL_TYPE_NAME(vandrel::researchsystem::engine::ResearchListEntryFactory,
              "KEL.Game.Vandrel.ResearchSystem.Engine.ResearchListEntryFactory")
