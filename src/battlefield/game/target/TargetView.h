#pragma once
// TargetView: one choice on offer (a unit to attack, a node to move to, a lane, a unit of the
// overview, an arrow at the screen edge). It has a compact overview part, a detail part shown
// while it is selected (disabled at first) and a selection button whose "Released" selects
// the view; its signalizing "Selected" tells its target system. It follows a world position
// ("Position") on screen. Target systems make, load and pool views (a view is a pool entry:
// Activate enables it, ResetIt disables it); their engine side is a TargetViewKBehavior.
//
// Signals: "Loaded" (the kinds that announce loading), "Unloaded" (Unload). The selection
// button is the UI's Button ("SelectionButton"); its view writes the pointer's states into it.
// Make views with KObject::Make<T>(id).

#include <memory>

#include "battlefield/game/target/ITarget.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/Liveness.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/ComponentProperties.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/structure/IPoolEntry.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Vector.h"
#include "ui/ui/Button.h"

namespace kel::structure {
class Pool;
}

namespace kel::game::target {

class TargetView : public mvc::KComponent, public structure::IPoolEntry {
public:
    explicit TargetView(structure::Key a_id);

    // The class-wide key "TargetView".
    static const structure::Key& k_TargetView() { return structure::StaticKey<"TargetView">(); }

    [[nodiscard]] bool Selected() const { return m_selected->Value(); }
    [[nodiscard]] platform::Vector3 Position() const { return m_worldPosition->Value(); }
    void SetPosition(const platform::Vector3& a_position) { m_worldPosition->SetValue(a_position); }

    [[nodiscard]] const mvc::KComponentPtr& OverView() const noexcept { return m_overView; }
    [[nodiscard]] const mvc::KComponentPtr& DetailView() const noexcept { return m_detailView; }
    [[nodiscard]] const ui::ButtonPtr& SelectionButton() const noexcept {
        return m_selectionButton;
    }

    // What the view offers: the kinds answer their payload; the base the general field (none
    // unless set, or once an engine-side target is gone).
    [[nodiscard]] virtual ITarget* Target() const { return m_target.Get(); }
    // Sets the general field: a model target held, an engine-side one watched.
    void SetTarget(basic::SharedOrWatched<ITarget> a_target) { m_target = std::move(a_target); }

    // Overview part on, detail part off, Selected := false.
    virtual void Deselect();
    // Deselect, then "Unloaded".
    virtual void Unload();

    // Pool entry.
    [[nodiscard]] const basic::IncrementalIdPtr& PoolId() const override { return m_poolId; }
    void InitPoolEntry(basic::IncrementalIdPtr a_poolId, structure::Pool* a_pool) override;
    void ReturnToPool() override;
    // Enables the view (ObjectEnabled := true).
    void Activate() override;
    // Disables the view (ObjectEnabled := false).
    void ResetIt() override;
    [[nodiscard]] std::weak_ptr<const void> PoolLiveness() const override { return Liveness(); }

protected:
    // The selection button was released: overview part off, detail part on, Selected := true.
    virtual void onSelectionButtonClickedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // Emits "Loaded".
    void emitLoaded() { m_onLoaded.Emit(); }

private:
    mvc::KComponentPtr m_overView;
    mvc::KComponentPtr m_detailView;
    ui::ButtonPtr m_selectionButton;
    basic::SharedOrWatched<ITarget> m_target;
    basic::SignalizingPropertyPtr<bool> m_selected;
    basic::SignalizingPropertyPtr<platform::Vector3> m_worldPosition;
    basic::IncrementalIdPtr m_poolId;
    basic::Watched<structure::Pool> m_parentPool;
    basic::Signal m_onLoaded;
    basic::Signal m_onUnloaded;
};

using TargetViewPtr = std::shared_ptr<TargetView>;

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::TargetView, "KEL.Lib.Game.Target.TargetView")
