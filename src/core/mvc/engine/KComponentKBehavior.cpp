/*
 * Ties one component to one scene object and carries the enabled and active states between them.
 * SetComponent stores the component, lets the virtual initComponent exchange the starting state
 * and connect the slots, then starts the effect controller and emits the changed signal. While
 * bound, the component's signals switch the view and its object on or off. Its destroy signal
 * unbinds the view and sends the object back to its pool, or destroys it when it has no pool
 * entry. A bound view must go through RemoveComponent before it can take another component.
 */
#include "core/mvc/engine/KComponentKBehavior.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/IPoolEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::mvc::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using structure::Key;

namespace {

// The object name messages print for a component: the full path of its Type's object name.
std::string ObjectNameOf(const basic::IKELType& a_object) {
    return a_object.Type().ObjectName().FullPath();
}

}  // namespace

KComponentKBehavior::KComponentKBehavior()
    : m_changedSignal(std::make_shared<basic::Signal>(this)),
      m_destroyedSignal(std::make_shared<basic::Signal>(this)),
      m_objectEnabledSignalBinding(std::make_shared<basic::SignalBinding>(
          this, k_Keys().ObjectEnabled,
          SlotDelegate::Member<&KComponentKBehavior::onObjectEnabledChangedSlot>(this))) {
    m_kObject->AddSignal(basic::Keys::Signal().ChangedSignal, m_changedSignal);
    m_kObject->AddSignal(k_Keys().ObjectDestroyed, m_destroyedSignal);
    // The binding is registered once for the life of the view, while initComponent connects it to
    // each newly bound component.
    m_kObject->AddSignal(k_Keys().ObjectEnabled, m_objectEnabledSignalBinding);
}

void KComponentKBehavior::SetComponent(const KComponentPtr& a_component) {
    // This check comes first, so passing null to a bound view is reported as already bound and
    // does not unbind it.
    if (m_component != nullptr) {
        debug::Logger::Error(
            k_KComponentKBehavior(),
            Format("cant set component of {0} with {1} allready have {2}", ObjectNameOf(*this),
                   a_component != nullptr ? ObjectNameOf(*a_component) : std::string(),
                   ObjectNameOf(*m_component)));
        return;
    }
    if (a_component == nullptr) {
        debug::Logger::Error(
            k_KComponentKBehavior(),
            Format("cant set component of {0}: no component given", ObjectNameOf(*this)));
        return;
    }
    // Stored before initComponent because code run from there reads it: ContainerKBehavior links
    // its children only while KComponent() is set.
    m_component = a_component;
    if (!initComponent(a_component)) {
        // The call is virtual, so a derived view also forgets its own typed pointer to the refused
        // component.
        RemoveComponent();
        return;
    }
    if (IComponentEffectController* controller = EffectController()) {
        controller->Own(*this);
        controller->SetTarget(a_component);
    }
    // Emitted last, so listeners find the component initialised and the controller following it; a
    // refused component emits nothing here.
    m_changedSignal->Emit();
}

bool KComponentKBehavior::initComponent(const KComponentPtr& a_component) {
    // The mode decides which side gives the starting state. If the object is inactive and the
    // component's ObjectEnabled is true, model mode activates the object; otherwise the component
    // is told false and the object stays as it is.
    if (m_modelMode) {
        SetEnabled(a_component->Enabled());
        Object().SetActive(a_component->ObjectEnabled());
    } else {
        a_component->InitComponent(Enabled(), Object().ActiveSelf());
    }
    const Keys::ComponentKeys& keys = k_Keys();
    (void)m_objectEnabledSignalBinding->Connect(a_component.get());
    (void)a_component->Connect(
        this, keys.Enabled, SlotDelegate::Member<&KComponentKBehavior::onEnabledChangedSlot>(this));
    (void)a_component->Connect(this, keys.ObjectDestroyed,
                               SlotDelegate::Member<&KComponentKBehavior::onDestroy>(this));
    return true;
}

void KComponentKBehavior::RemoveComponent() {
    DisconnectEstablishedConnections();
    // A binding the view keeps copies the component into the view: it ends with the
    // binding, or a view bound again would follow its former component too and refuse to
    // keep the new binding under the same id.
    BindingTable bindings = std::move(m_bindings);
    // The table is emptied before the loop, so a disconnect that leads back to AddBinding or
    // RemoveBinding cannot disturb the iteration. The explicit clear is needed because a
    // moved-from container may still hold elements.
    m_bindings.clear();
    for (auto& [id, binding] : bindings) {
        if (binding != nullptr) {
            binding->DisconnectEstablishedConnections();
        }
    }
    // Released after the disconnects, so the component stays alive while they run even if the view
    // was its last owner.
    m_component = nullptr;
    if (IComponentEffectController* controller = EffectController()) {
        controller->ResetIt();
    }
}

void KComponentKBehavior::CreateItem() {
    if (m_component == nullptr) {
        SetComponent(basic::KObject::Make<mvc::KComponent>(Id()));
    }
}

bool KComponentKBehavior::AddBinding(std::shared_ptr<basic::IPropertyBinding> a_binding) {
    if (a_binding == nullptr) {
        return false;
    }
    const Key id = a_binding->Id();
    // emplace keeps a binding already stored under this id; the result is then false and the view
    // does not hold the new one.
    return m_bindings.emplace(id, std::move(a_binding)).second;
}

bool KComponentKBehavior::RemoveBinding(const Key& a_id) {
    const auto found = m_bindings.find(a_id);
    if (found == m_bindings.end()) {
        return false;
    }
    // Taken out of the table before it is disconnected, so code run by the disconnect no longer
    // finds it under its id.
    const std::shared_ptr<basic::IPropertyBinding> binding = std::move(found->second);
    m_bindings.erase(found);
    if (binding != nullptr) {
        binding->DisconnectEstablishedConnections();
    }
    return true;
}

IComponentEffectController* KComponentKBehavior::EffectController() const {
    // The interface pointer does not notice when its object is destroyed, but the reference to the
    // same object does, so it decides whether the pointer may be used.
    return m_effectControllerBehavior.Get() != nullptr ? m_effectController : nullptr;
}

void KComponentKBehavior::SetEffectController(IComponentEffectController* a_controller) {
    // Only a controller that is also a Behavior can be watched through the reference; another
    // kind, or null, clears both members.
    auto* behaviour = dynamic_cast<platform::Behavior*>(a_controller);
    m_effectControllerBehavior = behaviour;
    m_effectController = behaviour != nullptr ? a_controller : nullptr;
}

void KComponentKBehavior::onEnabledChangedSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_component != nullptr) {
        SetEnabled(m_component->Enabled());
    }
}

void KComponentKBehavior::onObjectEnabledChangedSlot(
    const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_component != nullptr) {
        Object().SetActive(m_component->ObjectEnabled());
    }
}

void KComponentKBehavior::onDestroy(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_component == nullptr) {
        return;
    }
    // Unbinding comes before the return to the pool, because a pooled view that still held its
    // component would refuse the next one.
    RemoveComponent();
    if (auto* entry = Object().GetBehavior<structure::IPoolEntry>()) {
        entry->ReturnToPool();
    } else {
        GetEngine().Destroy(&Object());
    }
}

}  // namespace kel::mvc::engine
