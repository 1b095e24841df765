#pragma once
// ResearchListEntry: one row of the research screen, its id the research's id. Children, keyed
// with its id: TypeIcon, NameLabel, SpriteImage, DetailButton ("Button.Detail", "UI"),
// BuildButton ("Button.Build", "UI"), BuildRadLabel, BuildTimeLabel and ResearchCategoryLabel.
//
// Load(research) shows it: the name is the research id translated in "Research", the category
// its type key translated in "Research", the picture its sprite "CraftingCardSprite" and the
// type icon its sprite "Icon" (each only when present), the time label its build duration as
// "dd.hh:mm:ss" and the Rad label its cost and " Rad". BuildMode shows the build button and
// the two cost labels and hides the detail button; SelectionMode the other way round.
//
// Make it with KObject::Make<ResearchListEntry>(research id).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/researchsystem/Research.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/TextButton.h"
#include "ui/ui/UIItem.h"

namespace vandrel::researchsystem {

class ResearchListEntry : public kel::ui::UIItem {
public:
    explicit ResearchListEntry(kel::structure::Key a_id);

    // Shows the research (see the class comment); none leaves the entry as it is.
    virtual void Load(const ResearchPtr& a_research);
    void BuildMode();
    void SelectionMode();

    // The research shown; none before Load.
    [[nodiscard]] const ResearchPtr& Research() const noexcept { return m_research; }
    [[nodiscard]] const kel::ui::ImagePtr& TypeIcon() const noexcept { return m_typeIcon; }
    [[nodiscard]] const kel::ui::LabelPtr& NameLabel() const noexcept { return m_nameLabel; }
    [[nodiscard]] const kel::ui::ImagePtr& SpriteImage() const noexcept { return m_spriteImage; }
    [[nodiscard]] const kel::ui::TextButtonPtr& DetailButton() const noexcept {
        return m_detailButton;
    }
    [[nodiscard]] const kel::ui::TextButtonPtr& BuildButton() const noexcept {
        return m_buildButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& BuildRadLabel() const noexcept {
        return m_buildRadLabel;
    }
    [[nodiscard]] const kel::ui::LabelPtr& BuildTimeLabel() const noexcept {
        return m_buildTimeLabel;
    }
    [[nodiscard]] const kel::ui::LabelPtr& ResearchCategoryLabel() const noexcept {
        return m_researchCategoryLabel;
    }

private:
    kel::ui::ImagePtr m_typeIcon;
    kel::ui::LabelPtr m_nameLabel;
    kel::ui::ImagePtr m_spriteImage;
    kel::ui::TextButtonPtr m_detailButton;
    kel::ui::TextButtonPtr m_buildButton;
    kel::ui::LabelPtr m_buildRadLabel;
    kel::ui::LabelPtr m_buildTimeLabel;
    kel::ui::LabelPtr m_researchCategoryLabel;
    ResearchPtr m_research;
};

using ResearchListEntryPtr = std::shared_ptr<ResearchListEntry>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::ResearchListEntry,
              "KEL.Game.Vandrel.ResearchSystem.ResearchListEntry")
