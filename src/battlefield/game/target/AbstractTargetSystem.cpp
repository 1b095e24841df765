/*
 * Manages the target views on offer, from pool or creation through selection to their return.
 * retrieveView asks the pool, which calls createView when it has no view of the kind, and lists
 * the result in m_targetViews; removeTarget and removeTargets unload views and hand them back.
 * Selection arrives by signal: a view reports itself selected, and the slot connected in
 * createView passes it to setSelected. m_madeViews owns the views for the life of the system,
 * whether they are on offer or pooled.
 */
#include "battlefield/game/target/AbstractTargetSystem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Connection.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceId.h"

namespace kel::game::target {

using structure::Key;

AbstractTargetSystem::AbstractTargetSystem(Key a_id, TemplateFactoryRef a_templateFactory)
    : KComponent(std::move(a_id)),
      m_templateFactory(std::move(a_templateFactory)),
      m_unloaded(this) {
    if (mvc::IComponentFactory* factory = m_templateFactory.Get()) {
        factory->Init();
    }
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    m_selected = AddViewProperty(*this, signals.Selected, TargetViewPtr());
    addSignal(signals.Unloaded, m_unloaded);
}

resource::ResourceLinksPtr AbstractTargetSystem::ViewLinks(const Key& a_kind) {
    return basic::KObject::Make<resource::ResourceLinks>(
        a_kind, std::vector<resource::ResourceIdPtr>{
                    resource::MakeResourceId(resource::Keys::Entry().Template, a_kind)});
}

void AbstractTargetSystem::Deselect() {
    setSelected(nullptr);
}

void AbstractTargetSystem::Hide() {
    removeTargets();
}

TargetViewPtr AbstractTargetSystem::retrieveView(const resource::ResourceLinksPtr& a_links) {
    if (a_links == nullptr) {
        return nullptr;
    }
    structure::IPoolEntry* entry =
        m_targetViewPool.Retrieve(basic::MakeIncrementalId(a_links->Category()),
                                  [this, &a_links] { return createView(a_links); });
    // The pool hands out plain pointers, so the shared pointer is regained from the view itself.
    // That works because m_madeViews still owns it.
    auto* view = dynamic_cast<TargetView*>(entry);
    TargetViewPtr shared = view != nullptr ? view->SelfAs<TargetView>() : nullptr;
    if (shared != nullptr) {
        m_targetViews.push_back(shared);
    }
    return shared;
}

structure::IPoolEntry* AbstractTargetSystem::createView(const resource::ResourceLinksPtr& a_links) {
    // The number is taken before counting up, and all kinds share the counter: if the first view
    // is of kind "A" and the second of kind "B", they become "A0" and "B1". A number is used up
    // even when create gives none.
    const Key id(a_links->Category().FullPath() + std::to_string(m_targetViewCnt));
    ++m_targetViewCnt;
    TargetViewPtr view = create(id);
    if (view == nullptr) {
        return nullptr;
    }
    // The pool gets only a plain pointer, so this entry is what keeps the view alive after the
    // local pointer ends.
    m_madeViews.push_back(view);
    if (mvc::IComponentFactory* factory = m_templateFactory.Get()) {
        (void)factory->CreateBehavior(std::make_shared<resource::LoadId>(id, a_links), view);
    }
    // Held weakly, because the view keeps this slot in its own connection; a shared pointer here
    // would make the view own itself.
    const std::weak_ptr<TargetView> watched = view;
    view->Connect(this, basic::Keys::Signal().Selected,
                  basic::SlotDelegate(basic::SlotGuard(this),
                                      [this, watched](const basic::BasicSignalParameterPtr&) {
                                          const TargetViewPtr selected = watched.lock();
                                          // Only a report of being selected counts. Without this
                                          // test, the Deselect that setSelected calls on the old
                                          // view could lead back here and select it again.
                                          if (selected != nullptr && selected->Selected()) {
                                              setSelected(selected);
                                          }
                                      }));
    return view.get();
}

void AbstractTargetSystem::setSelected(const TargetViewPtr& a_view) {
    const TargetViewPtr previous = m_selected->Value();
    // With A selected, choosing B deselects A before B is stored; choosing A again skips the
    // deselection, and none simply deselects A.
    if (previous != nullptr && previous != a_view) {
        previous->Deselect();
    }
    m_selected->SetValue(a_view);
}

void AbstractTargetSystem::disconnectTarget(const TargetViewPtr& /*a_view*/) {}

void AbstractTargetSystem::removeTargets() {
    // The property is cleared directly, not through setSelected, so the selected view gets no
    // Deselect call, only the Unload below.
    m_selected->SetValue(nullptr);
    // Iterates over a copy, since unloading or an overridden disconnectTarget may change the list
    // on the way.
    const std::vector<TargetViewPtr> views = m_targetViews;
    for (const TargetViewPtr& view : views) {
        view->Unload();
        disconnectTarget(view);
        view->ReturnToPool();
    }
    m_targetViews.clear();
    // Emitted after the list is cleared, so listeners find no views on offer; it is also emitted
    // when there were none to remove.
    m_unloaded.Emit();
}

void AbstractTargetSystem::removeTarget(const TargetViewPtr& a_view) {
    const auto listed = std::find(m_targetViews.begin(), m_targetViews.end(), a_view);
    // None can arrive from connectDeath when the view is already gone. Unlike removeTargets, this
    // method does not emit "Unloaded", even for the last view.
    if (a_view == nullptr || listed == m_targetViews.end()) {
        return;
    }
    if (m_selected->Value() == a_view) {
        m_selected->SetValue(nullptr);
    }
    a_view->Unload();
    disconnectTarget(a_view);
    m_targetViews.erase(std::find(m_targetViews.begin(), m_targetViews.end(), a_view));
    a_view->ReturnToPool();
}

void AbstractTargetSystem::connectDeath(unit::Actor& a_actor, const TargetViewPtr& a_view) {
    const std::weak_ptr<TargetView> watched = a_view;
    a_actor.Connect(this, unit::Keys::States().Died,
                    basic::SlotDelegate(basic::SlotGuard(this),
                                        [this, watched](const basic::BasicSignalParameterPtr&) {
                                            removeTarget(watched.lock());
                                        }));
}

void AbstractTargetSystem::disconnectDeath(const TargetViewPtr& a_view) {
    auto* target =
        a_view != nullptr ? dynamic_cast<basic::ISignalPublisher*>(a_view->Target()) : nullptr;
    // A view without a target, or with one that publishes no signals, has nothing to disconnect.
    if (target == nullptr) {
        return;
    }
    const std::optional<basic::Connection> connection =
        SubscribingBookkeeper().FindFirst(target, unit::Keys::States().Died);
    if (connection.has_value()) {
        (void)connection->Disconnect();
    }
}

}  // namespace kel::game::target
