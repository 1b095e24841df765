#pragma once
// BindingProxy<T>: a relay between a source object and a destination object for one
// property key. A change of the source's property arrives as Input and is announced on
// the proxy's ChangedSignal; the owner, listening there, sets Output, and Output flows
// into the destination's property. Nothing copies Input to Output by itself.
//
// Make it with KObject::Make<BindingProxy<T>>(source, destination, key): the two inner
// bindings are made in the post-construction step, once the proxy has its shared
// reference.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Format.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IPropertyBinding.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/Property.h"
#include "core/basic/ReadonlyProperty.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

template <class T>
class BindingProxy : public KObject, public virtual IPropertyBinding {
public:
    // The class-wide type key "BindingProxy".
    static const structure::Key& k_BindingProxy() { return structure::StaticKey<"BindingProxy">(); }

    // A proxy between the properties under the key of source and destination. When
    // either lacks a Property<T> under the key: error "Generic Types for Proxy do not
    // match. Cast failed." and a proxy without signals, properties or Id.
    BindingProxy(const IKELObjectPtr& a_source, const IKELObjectPtr& a_destination,
                 const structure::Key& a_property)
        : m_inputChangedSignal(this) {
        auto sourceProperty = typedProperty(a_source, a_property);
        auto destinationProperty = typedProperty(a_destination, a_property);
        if (sourceProperty == nullptr || destinationProperty == nullptr) {
            debug::Logger::Error(tag(), "Generic Types for Proxy do not match. Cast failed.");
            return;
        }
        addSignal(Keys::Signal().ChangedSignal, m_inputChangedSignal);
        m_input =
            std::make_shared<SignalizingProperty<T>>(a_property, sourceProperty->Value(), this);
        m_output = std::make_shared<SignalizingProperty<T>>(a_property,
                                                            destinationProperty->Value(), this);
        AddProperty(m_output);
        m_input->Connect(this, a_property,
                         SlotDelegate::Member<&BindingProxy::onInputChanged>(this));
        m_source = a_source;
        m_destination = a_destination;
        m_sourceProperty = std::move(sourceProperty);
        m_destinationProperty = std::move(destinationProperty);
        m_key = a_property;
    }

    // A new description with the type key "BindingProxy", no object name.
    [[nodiscard]] MetaType Type() const override { return MetaType(k_BindingProxy()); }
    // The property key; absent when the proxy failed.
    [[nodiscard]] structure::Key Id() const override {
        return m_id != nullptr ? m_id->Value() : structure::Key();
    }

    // What arrived from the source; none when the proxy failed.
    [[nodiscard]] std::shared_ptr<basic::Property<T>> Input() const { return m_input; }
    // What flows to the destination; none when the proxy failed.
    [[nodiscard]] std::shared_ptr<basic::Property<T>> Output() const { return m_output; }

protected:
    void PostConstruct() override {
        if (m_input == nullptr) {
            return;
        }
        auto self = SelfAs<IKELObject>();
        m_sourceToProxy = std::make_unique<OneDirectionalBinding>(m_source.lock(), m_sourceProperty,
                                                                  self, m_input);
        m_proxyToDestination = std::make_unique<OneDirectionalBinding>(
            self, m_output, m_destination.lock(), m_destinationProperty);
        m_id = std::make_shared<ReadonlyProperty<structure::Key>>(mvc::Keys::Component().Id, m_key);
        if (!m_sourceToProxy->IsConnected() || !m_proxyToDestination->IsConnected()) {
            debug::Logger::Error(tag(),
                                 Format("Binding property in Proxy failed: {0} and {1}",
                                        m_sourceProperty->Id(), m_destinationProperty->Id()));
        }
        m_sourceProperty.reset();
        m_destinationProperty.reset();
    }

private:
    static std::shared_ptr<basic::Property<T>> typedProperty(const IKELObjectPtr& a_object,
                                                             const structure::Key& a_key) {
        if (a_object == nullptr) {
            return nullptr;
        }
        return TypedProperty<T>(a_object->Property(a_key));
    }

    void onInputChanged(const BasicSignalParameterPtr& a_parameter) {
        m_inputChangedSignal.Emit(a_parameter);
    }

    Signal m_inputChangedSignal;
    std::shared_ptr<SignalizingProperty<T>> m_input;
    std::shared_ptr<SignalizingProperty<T>> m_output;
    std::weak_ptr<IKELObject> m_source;
    std::weak_ptr<IKELObject> m_destination;
    std::shared_ptr<basic::Property<T>> m_sourceProperty;       // until the bindings are made
    std::shared_ptr<basic::Property<T>> m_destinationProperty;  // until the bindings are made
    structure::Key m_key;
    std::shared_ptr<ReadonlyProperty<structure::Key>> m_id;  // the key under "Id"
    std::unique_ptr<OneDirectionalBinding> m_sourceToProxy;
    std::unique_ptr<OneDirectionalBinding> m_proxyToDestination;
};

}  // namespace kel::basic
