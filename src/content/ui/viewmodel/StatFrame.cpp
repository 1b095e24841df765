/*
 * Passes objects on to four view controls and keeps no copy of them itself. Load feeds the
 * pictures and the header, while the bonus and malus panels are filled and emptied by their own
 * calls. Unload clears all four.
 */
#include "content/ui/viewmodel/StatFrame.h"

#include "core/structure/StaticKey.h"
#include "data/resource/IResourceLinkHolder.h"

namespace vandrel::ui::viewmodel {

using kel::basic::KObject;
using kel::structure::StaticKey;
using kel::ui::controls::PropertyAccessViewControl;
using kel::ui::controls::ResourceLinksAccessViewControl;

// The parts have fixed ids, so the frame's own id can be moved into the base.
StatFrame::StatFrame(kel::structure::Key a_id)
    : Frame(std::move(a_id)),
      m_resourceView(KObject::Make<ResourceLinksAccessViewControl>(
          StaticKey<"ResourceLinksAccessViewControl">())),
      m_headerPropertyView(
          KObject::Make<PropertyAccessViewControl>(StaticKey<"StatPropertyViewControl">())),
      m_statBonusPropertyView(
          KObject::Make<PropertyAccessViewControl>(StaticKey<"StatBonusPropertyViewControl">())),
      m_statMalusPropertyView(
          KObject::Make<PropertyAccessViewControl>(StaticKey<"StatMalusPropertyViewControl">())) {}

void StatFrame::Load(const kel::basic::KObjectPtr& a_object) {
    // The cast asks at run time whether the object also offers resource links. It gives null for a
    // null object as well, which then skips the pictures but is still passed to the header view.
    if (const auto* holder =
            dynamic_cast<const kel::resource::IResourceLinkHolder*>(a_object.get())) {
        m_resourceView->Load(holder->Resources());
    }
    m_headerPropertyView->Load(a_object);
}

void StatFrame::Unload() {
    m_resourceView->Unload();
    m_headerPropertyView->Unload();
    // Load never touches these two panels, so without this a difference shown for one object would
    // remain for the next.
    m_statBonusPropertyView->Unload();
    m_statMalusPropertyView->Unload();
}

void StatFrame::LoadBonus(const kel::basic::KObjectPtr& a_difference) {
    // The malus panel is left alone, so both can be shown together and each needs its own unload.
    m_statBonusPropertyView->Load(a_difference);
}

void StatFrame::UnloadBonus() {
    m_statBonusPropertyView->Unload();
}

void StatFrame::LoadMalus(const kel::basic::KObjectPtr& a_difference) {
    m_statMalusPropertyView->Load(a_difference);
}

void StatFrame::UnloadMalus() {
    m_statMalusPropertyView->Unload();
}

}  // namespace vandrel::ui::viewmodel
