/*
 * Binds a view to a unit without owning it, and copies what has to be drawn at the time of
 * loading. The overview variant runs the same loading and then looks up a colour through the
 * unit's side. Position and colour are not refreshed here when the unit moves later; that takes
 * another Load.
 */
#include "battlefield/game/target/ActorTargetView.h"

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/ColorTable.h"
#include "ui/ui/Keys.h"

namespace kel::game::target {

using structure::Key;

ActorTargetView::ActorTargetView(Key a_id) : TargetView(std::move(a_id)) {
    m_propertyAccess = basic::KObject::Make<ui::controls::PropertyAccessViewControl>(
        Keys::ViewPart().PropertyAccessViewControl);
}

ITarget* ActorTargetView::Target() const {
    // The shared pointer from Payload ends with this statement, so the plain pointer stays valid
    // only while someone else holds the unit.
    return Payload().get();
}

void ActorTargetView::Load(const std::shared_ptr<unit::Actor>& a_actor) {
    m_payload = a_actor;
    m_propertyAccess->Load(a_actor);
    // Loading none clears the payload and is passed on to the control, but the view stays where it
    // was.
    map::NodeSlot* slot = a_actor != nullptr ? a_actor->CurrentSlot() : nullptr;
    if (slot != nullptr) {
        SetPosition(slot->Object().Position());
    }
}

OverviewTargetView::OverviewTargetView(Key a_id) : ActorTargetView(std::move(a_id)) {
    m_factionColor =
        mvc::AddSignalizingProperty(*this, ui::Keys::Renderer().Color, platform::Color{0, 0, 0, 1});
}

void OverviewTargetView::Load(const std::shared_ptr<unit::Actor>& a_actor) {
    ActorTargetView::Load(a_actor);
    const unit::FactionPtr side = a_actor != nullptr ? a_actor->Faction() : nullptr;
    if (side != nullptr && side->Configuration() != nullptr) {
        m_factionColor->SetValue(ui::ColorTable::FindColor(side->Configuration()->Color()));
    }
}

}  // namespace kel::game::target
