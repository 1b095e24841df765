#pragma once
// KComponentKBehavior: the engine-side view of one component. It binds exactly one
// KComponent, takes over or hands over the two switches at binding time, then mirrors
// later changes: the component's "Enabled" onto the behaviour's own switch and its
// "ObjectEnabled" onto the scene object's active flag. When the component announces
// "ObjectDestroyed" the view lets it go and goes back to its pool (when its scene object
// carries a pool entry) or destroys its scene object.
//
// In model mode the component decides the switches at binding time; in view mode the
// view hands its own state (its enabled switch and the scene object's own active flag)
// to the component. Listeners of the view's "ObjectEnabled" hear every "ObjectEnabled"
// change of the bound component after the view applied it; the view's "ChangedSignal"
// is emitted once per successful binding.
//
// The view's id is its key holder's key ("Null" without one). Derived views bind their
// own kinds of component (initComponent) and make them (CreateItem).

#include <memory>
#include <unordered_map>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IPropertyBinding.h"
#include "core/basic/IdKObjectBehavior.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalBinding.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/Keys.h"
#include "core/mvc/engine/IComponentEffectController.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "core/structure/engine/IComponentViewRemover.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"

namespace kel::mvc::engine {

class KComponentKBehavior : public basic::IdKObjectBehavior,
                            public structure::engine::IComponentViewRemover {
public:
    using BindingTable =
        std::unordered_map<structure::Key, std::shared_ptr<basic::IPropertyBinding>,
                           structure::KeyHasher>;

    KComponentKBehavior();

    // The class-wide type key "KComponentKBehavior" (the tag of the view's errors).
    static const structure::Key& k_KComponentKBehavior() {
        return structure::StaticKey<"KComponentKBehavior">();
    }
    // The component key table (Mvc.Keys.Component).
    static const Keys::ComponentKeys& k_Keys() { return Keys::Component(); }

    // Binds the component: state transfer, subscriptions, the derived view's own work, the
    // effect controller, then "ChangedSignal". Refused with an error, nothing changed, when
    // a component is bound already or none is given; a component of a kind the view cannot
    // show is refused with an error after the base steps and leaves the view unbound.
    void SetComponent(const KComponentPtr& a_component);
    // Tears down every connection to and from the view (which ends the mirroring), ends and
    // forgets the kept property bindings, forgets the component and resets the effect
    // controller; nothing bound: only the tear-downs.
    void RemoveComponent() override;
    // Makes a plain KComponent with the view's id and binds it; nothing when one is bound.
    virtual void CreateItem();

    // Keeps the binding alive under its Id; false when none is given or one is kept there.
    bool AddBinding(std::shared_ptr<basic::IPropertyBinding> a_binding);
    // Ends and forgets the binding under the id; false when none is kept there.
    bool RemoveBinding(const structure::Key& a_id);

    // The kept property bindings by id.
    [[nodiscard]] const BindingTable& Bindings() const noexcept { return m_bindings; }
    // Model mode: the component decides the switches at binding time.
    [[nodiscard]] bool ModelMode() const noexcept { return m_modelMode; }
    void SetModelMode(bool a_modelMode) noexcept { m_modelMode = a_modelMode; }
    // Read by derived widget views, which then copy their initial content into the component.
    [[nodiscard]] bool InitFromBehavior() const noexcept { return m_initFromBehavior; }
    void SetInitFromBehavior(bool a_initFromBehavior) noexcept {
        m_initFromBehavior = a_initFromBehavior;
    }
    // The bound component; none while unbound.
    [[nodiscard]] const KComponentPtr& KComponent() const noexcept { return m_component; }
    // The effect controller set in the editor; none when unset or destroyed.
    [[nodiscard]] IComponentEffectController* EffectController() const;
    // Sets the effect controller (an engine behaviour implementing the interface; none clears).
    void SetEffectController(IComponentEffectController* a_controller);

protected:
    // The base binding steps: the state transfer of the mode, then the subscriptions to
    // "ObjectEnabled", "Enabled" and "ObjectDestroyed". Derived views run them first and
    // then connect their own properties; false when the component is not of the kind the
    // view shows (the view logs why and is then unbound again).
    [[nodiscard]] virtual bool initComponent(const KComponentPtr& a_component);

private:
    void onEnabledChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void onObjectEnabledChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void onDestroy(const basic::BasicSignalParameterPtr& a_parameter);

    BindingTable m_bindings;
    bool m_modelMode = false;
    bool m_initFromBehavior = false;
    KComponentPtr m_component;
    platform::Ref<platform::Behavior> m_effectControllerBehavior;
    IComponentEffectController* m_effectController = nullptr;
    // Shared with the carried object's signal table, which outlives the behaviour's members.
    std::shared_ptr<basic::Signal> m_changedSignal;
    std::shared_ptr<basic::Signal> m_destroyedSignal;
    std::shared_ptr<basic::SignalBinding> m_objectEnabledSignalBinding;
};

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::KComponentKBehavior, "KEL.Lib.Mvc.Engine.KComponentKBehavior")
