#pragma once
// AbstractTargetSystem: offers choices of one kind as target views and records which one the
// player selected. Views are made on demand (create), given their engine side by the template
// factory and kept in a pool by view kind: a view is made once, then loaded, selected,
// unloaded and pooled over and over, keeping its id ("<kind><n>", n counting every view the
// system made, never reset) and its connection to the system. The system holds every view it
// made (the pool only queues them).
//
// "Selected" (a signalizing property of the selected view, none at first) changes when a view
// reports its own "Selected" becoming true, or on Deselect and when the views go. "Unloaded"
// is emitted once all views were removed.
//
// Make systems with KObject::Make<T>(template factory); a factory that is none, or cannot make
// a view's engine side, leaves the views without one (they still work as models).

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/target/TargetView.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/Pool.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::target {

using TemplateFactoryRef = basic::SharedOrWatched<mvc::IComponentFactory>;

class AbstractTargetSystem : public mvc::KComponent {
public:
    AbstractTargetSystem(structure::Key a_id, TemplateFactoryRef a_templateFactory);

    // The selected view; none when nothing is selected.
    [[nodiscard]] TargetViewPtr SelectedTargetView() const { return m_selected->Value(); }
    // The views on offer, in load order.
    [[nodiscard]] const std::vector<TargetViewPtr>& TargetViews() const noexcept {
        return m_targetViews;
    }
    // The number of views the system has ever made.
    [[nodiscard]] std::int32_t TargetViewCount() const noexcept { return m_targetViewCnt; }

    // Nothing selected from now on (setSelected(none)).
    void Deselect();
    // Removes every view (removeTargets).
    void Hide();

    // The template links of a view kind: category the kind, one link "Prefab" of that category.
    [[nodiscard]] static resource::ResourceLinksPtr ViewLinks(const structure::Key& a_kind);

protected:
    // A view of the links' kind: the oldest pooled one, or a new one (see the class comment),
    // appended to the views on offer; none when create gives none or a view of another kind.
    template <class T>
    std::shared_ptr<T> retrieve(const resource::ResourceLinksPtr& a_links) {
        return std::dynamic_pointer_cast<T>(retrieveView(a_links));
    }
    // Selection none, then every view in order unloaded, disconnected (disconnectTarget) and
    // pooled; the list is cleared and "Unloaded" emitted.
    void removeTargets();
    // Removes one view on offer as removeTargets would (the selection goes if it was the
    // selected one); a view not on offer is left alone.
    void removeTarget(const TargetViewPtr& a_view);
    // The previous selection is deselected unless it is the new one; then "Selected" := view.
    virtual void setSelected(const TargetViewPtr& a_view);
    // Ends what the system connected for a view's target; nothing by default.
    virtual void disconnectTarget(const TargetViewPtr& a_view);
    // A new view of the system's kind with the id.
    [[nodiscard]] virtual TargetViewPtr create(const structure::Key& a_id) = 0;

    // Offers the unit in a view of kind T: retrieved, its "Died" connected (connectDeath), then
    // loaded with the unit.
    template <class T>
    void offerUnit(const resource::ResourceLinksPtr& a_links,
                   const std::shared_ptr<unit::Actor>& a_unit) {
        if (const std::shared_ptr<T> view = retrieve<T>(a_links)) {
            connectDeath(*a_unit, view);
            view->Load(a_unit);
        }
    }
    // The unit views' rule: the unit's "Died" removes the view.
    void connectDeath(unit::Actor& a_actor, const TargetViewPtr& a_view);
    // Ends the first "Died" connection this system made from the view's target.
    void disconnectDeath(const TargetViewPtr& a_view);

private:
    TargetViewPtr retrieveView(const resource::ResourceLinksPtr& a_links);
    structure::IPoolEntry* createView(const resource::ResourceLinksPtr& a_links);

    std::vector<TargetViewPtr> m_targetViews;
    basic::SignalizingPropertyPtr<TargetViewPtr> m_selected;
    TemplateFactoryRef m_templateFactory;
    structure::Pool m_targetViewPool;
    std::int32_t m_targetViewCnt = 0;
    basic::Signal m_unloaded;
    std::vector<TargetViewPtr> m_madeViews;
};

using AbstractTargetSystemPtr = std::shared_ptr<AbstractTargetSystem>;

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::AbstractTargetSystem, "KEL.Lib.Game.Target.AbstractTargetSystem")
