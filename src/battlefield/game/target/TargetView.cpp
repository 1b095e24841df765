/*
 * Keeps a view either closed (overview part on, detail part off, Selected false), as the
 * constructor leaves it, or selected. The button's signal runs the slot that opens the view, and
 * Deselect, which Unload runs first, closes it. Listeners follow along through Selected and the
 * unload signal. Apart from this, the view remembers its pool and hands itself back on request.
 */
#include "battlefield/game/target/TargetView.h"

#include "battlefield/game/target/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"
#include "core/structure/Pool.h"
#include "ui/ui/Keys.h"

namespace kel::game::target {

using structure::Key;

TargetView::TargetView(Key a_id)
    : KComponent(std::move(a_id)), m_onLoaded(this), m_onUnloaded(this) {
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    addSignal(signals.Loaded, m_onLoaded);
    addSignal(signals.Unloaded, m_onUnloaded);
    m_selected = mvc::AddSignalizingProperty(*this, signals.Selected, false);
    m_worldPosition = mvc::AddSignalizingProperty(*this, mvc::Keys::Transform().Position,
                                                  platform::Vector3{0, 0, 0});
    const Keys::ViewPartKeys& parts = Keys::ViewPart();
    m_overView = basic::KObject::Make<mvc::KComponent>(parts.OverView);
    m_detailView = basic::KObject::Make<mvc::KComponent>(parts.DetailView);
    m_detailView->SetObjectEnabled(false);
    m_selectionButton = basic::KObject::Make<ui::Button>(parts.SelectionButton);
    // The slot is virtual and bound as a member pointer, so a derived view's override runs on
    // release.
    m_selectionButton->Connect(
        this, ui::Keys::Signal::Input().Released,
        basic::SlotDelegate::Member<&TargetView::onSelectionButtonClickedSlot>(this));
}

void TargetView::onSelectionButtonClickedSlot(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    m_overView->SetObjectEnabled(false);
    m_detailView->SetObjectEnabled(true);
    // Set last, so that whoever reacts to the change finds both parts already switched.
    m_selected->SetValue(true);
}

void TargetView::Deselect() {
    m_overView->SetObjectEnabled(true);
    m_detailView->SetObjectEnabled(false);
    m_selected->SetValue(false);
}

void TargetView::Unload() {
    Deselect();
    m_onUnloaded.Emit();
}

void TargetView::InitPoolEntry(basic::IncrementalIdPtr a_poolId, structure::Pool* a_pool) {
    m_poolId = std::move(a_poolId);
    m_parentPool = a_pool != nullptr ? basic::Watched<structure::Pool>(a_pool, a_pool->Liveness())
                                     : basic::Watched<structure::Pool>();
}

void TargetView::ReturnToPool() {
    // The pool is only watched: once it is gone, or when none was given, the call does nothing.
    if (structure::Pool* pool = m_parentPool.Get()) {
        pool->Return(this);
    }
}

void TargetView::Activate() {
    SetObjectEnabled(true);
}

// Leaves Selected and both parts as they are; closing a view is the work of Deselect or Unload.
void TargetView::ResetIt() {
    SetObjectEnabled(false);
}

}  // namespace kel::game::target
