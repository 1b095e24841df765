/*
 * Fills one row of the research list and switches it between two looks. The constructor makes the
 * child widgets under ids derived from the row's own id, and Load copies texts and pictures from a
 * research into them. Neither of these picks a look, so the owner calls BuildMode or SelectionMode
 * itself.
 */
#include "headquarters/researchsystem/ResearchListEntry.h"

#include <string>

#include "content/translation/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/progresssystem/TimeSpanText.h"
#include "data/translation/Translator.h"
#include "platform/engine/AssetKinds.h"

namespace vandrel::researchsystem {

using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::translation::Translator;

namespace {

// The label is translated once, here, and Load doesn't touch it again.
kel::ui::TextButtonPtr MakeButton(const Key& a_id, const Key& a_label) {
    auto button = KObject::Make<kel::ui::TextButton>(a_id);
    button->Label()->SetText(Translator::Translation(a_label, translation::Keys::Namespace().UI));
    return button;
}

// Gives null in three cases: the research has no links, the links hold no resource under the id,
// or that resource isn't a picture. Callers therefore need just one check.
kel::ui::SpriteResourcePtr Sprite(const ResearchPtr& a_research, const Key& a_id) {
    const auto& links = a_research->Resources();
    return links != nullptr
               ? std::dynamic_pointer_cast<kel::resource::IResourceOf<platform::Picture>>(
                     links->FindResource(a_id))
               : nullptr;
}

}  // namespace

ResearchListEntry::ResearchListEntry(Key a_id)
    : UIItem(a_id),
      m_typeIcon(KObject::Make<kel::ui::Image>(ChildId(a_id, StaticKey<"TypeIcon">()))),
      m_nameLabel(KObject::Make<kel::ui::Label>(ChildId(a_id, StaticKey<"NameLabel">()))),
      m_spriteImage(KObject::Make<kel::ui::Image>(ChildId(a_id, StaticKey<"SpriteImage">()))),
      m_detailButton(MakeButton(ChildId(a_id, StaticKey<"DetailButton">()),
                                translation::Keys::UI().ButtonDetail)),
      m_buildButton(MakeButton(ChildId(a_id, StaticKey<"BuildButton">()),
                               translation::Keys::UI().ButtonBuild)),
      m_buildRadLabel(KObject::Make<kel::ui::Label>(ChildId(a_id, StaticKey<"BuildRadLabel">()))),
      m_buildTimeLabel(KObject::Make<kel::ui::Label>(ChildId(a_id, StaticKey<"BuildTimeLabel">()))),
      m_researchCategoryLabel(
          KObject::Make<kel::ui::Label>(ChildId(a_id, StaticKey<"ResearchCategoryLabel">()))) {}

void ResearchListEntry::Load(const ResearchPtr& a_research) {
    // Returning before the assignment keeps the stored research and the shown texts in agreement.
    if (a_research == nullptr) {
        return;
    }
    m_research = a_research;
    const Key& research = translation::Keys::Namespace().Research;
    m_nameLabel->SetText(Translator::Translation(a_research->Id(), research));
    m_researchCategoryLabel->SetText(Translator::Translation(a_research->TypeKey(), research));
    // A missing picture leaves the image untouched, even if the row showed another research
    // before; the same goes for the icon below.
    if (const auto picture = Sprite(a_research, StaticKey<"CraftingCardSprite">())) {
        m_spriteImage->Load(picture);
    }
    if (const auto icon = Sprite(a_research, StaticKey<"Icon">())) {
        m_typeIcon->Load(icon);
    }
    // Time and cost are copied as text, so a later change of the cost shows only after another
    // Load. A cost of 900 gives 60 seconds here and "900 Rad" below.
    m_buildTimeLabel->SetText(kel::progresssystem::FormatTimeSpan(a_research->BuildDuration()));
    m_buildRadLabel->SetText(std::to_string(a_research->RadCost()) + " Rad");
}

// The cost labels go with the build button, since they state what pressing it takes. All four
// widgets are set each time, so the call may be repeated or follow either look.
void ResearchListEntry::BuildMode() {
    m_detailButton->SetObjectEnabled(false);
    m_buildButton->SetObjectEnabled(true);
    m_buildRadLabel->SetObjectEnabled(true);
    m_buildTimeLabel->SetObjectEnabled(true);
}

// Sets the same four widgets to the opposite values; a widget added to one look needs its
// counterpart in the other, or it keeps its state across the switch.
void ResearchListEntry::SelectionMode() {
    m_detailButton->SetObjectEnabled(true);
    m_buildButton->SetObjectEnabled(false);
    m_buildRadLabel->SetObjectEnabled(false);
    m_buildTimeLabel->SetObjectEnabled(false);
}

}  // namespace vandrel::researchsystem
