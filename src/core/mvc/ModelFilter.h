#pragma once
// ModelFilter<I, T>: keeps a writable target model equal to the entries of a source
// model whose values pass a predicate, under the source entries' ids. It fills the
// target at construction (without emptying it first) and then follows the source's
// changes: an insert or an append of a passing value is inserted under the source id,
// an assignment or a removal of a passing value is passed on. An assignment to a failing
// value leaves the target's entry as it was; Filter resynchronises the target after the
// predicate changed.
//
// The filter refers to its source, its target and its predicate for its whole life; the
// source holds only a guarded slot of the filter, so whoever wants the filter to go on
// following keeps it. Make filters with KObject::Make.

#include <functional>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/PropertyValue.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/IKELModel.h"
#include "core/mvc/IKELWriteableModel.h"
#include "core/mvc/Keys.h"
#include "core/mvc/ModelSignalParameter.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::mvc {

template <class I, class T>
class ModelFilter : public basic::KObject {
public:
    // Which values pass; no predicate lets every value pass.
    using Predicate = std::function<bool(const T&)>;

    // Follows the source's changes and fills the target with the passing entries.
    ModelFilter(IKELModelPtr<I, T> a_source, IKELWriteableModelPtr<I, T> a_target,
                Predicate a_predicate)
        : m_filterMethod(std::move(a_predicate)),
          m_source(std::move(a_source)),
          m_target(std::move(a_target)) {
        if (m_source == nullptr || m_target == nullptr) {
            return;
        }
        m_source->Connect(this, basic::Keys::Signal().ChangedSignal,
                          basic::SlotDelegate::Member<&ModelFilter::onSourceChanged>(this));
        fillTargetModel();
    }

    // A new description with the type key "ModelFilter" and no object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"ModelFilter">());
    }

    // Takes the predicate when one is given; then removes the target entries whose values
    // fail it and inserts the passing source entries whose values the target lacks.
    void Filter(Predicate a_predicate = {}) {
        if (a_predicate) {
            m_filterMethod = std::move(a_predicate);
        }
        if (m_source == nullptr || m_target == nullptr) {
            return;
        }
        std::vector<I> failing;
        for (const ModelEntryPtr<I, T>& entry : m_target->Entrys()) {
            if (!passes(entry->Value())) {
                failing.push_back(entry->ModelId());
            }
        }
        for (const I& id : failing) {
            (void)m_target->Remove(id);
        }
        const std::vector<ModelEntryPtr<I, T>> entries = m_source->Entrys();
        for (const ModelEntryPtr<I, T>& entry : entries) {
            if (passes(entry->Value()) && !targetHolds(entry->Value())) {
                (void)m_target->Insert(entry->ModelId(), entry->Value());
            }
        }
    }

private:
    [[nodiscard]] bool passes(const T& a_value) const {
        return !m_filterMethod || m_filterMethod(a_value);
    }
    [[nodiscard]] bool targetHolds(const T& a_value) const {
        for (const T& value : m_target->Values()) {
            if (basic::detail::ValueEquals(value, a_value)) {
                return true;
            }
        }
        return false;
    }
    void fillTargetModel() {
        const std::vector<ModelEntryPtr<I, T>> entries = m_source->Entrys();
        for (const ModelEntryPtr<I, T>& entry : entries) {
            if (passes(entry->Value())) {
                (void)m_target->Insert(entry->ModelId(), entry->Value());
            }
        }
    }
    void onSourceChanged(const basic::BasicSignalParameterPtr& a_parameter) {
        const auto* parameter = dynamic_cast<const ModelSignalParameter<I, T>*>(a_parameter.get());
        if (parameter == nullptr || parameter->Entry() == nullptr) {
            return;
        }
        const ModelEntryPtr<I, T> entry = parameter->Entry();
        if (!passes(entry->Value())) {
            return;
        }
        const Keys::ModelKeys& kinds = Keys::Model();
        const structure::Key& kind = parameter->SignalType();
        if (kind == kinds.Insert || kind == kinds.Append) {
            // An appended entry keeps its source id, so later changes by that id find it.
            (void)m_target->Insert(entry->ModelId(), entry->Value());
        } else if (kind == kinds.Assign) {
            (void)m_target->Assign(entry->ModelId(), entry->Value());
        } else if (kind == kinds.Remove) {
            (void)m_target->Remove(entry->ModelId());
        }
    }

    Predicate m_filterMethod;
    IKELModelPtr<I, T> m_source;
    IKELWriteableModelPtr<I, T> m_target;
};

template <class I, class T>
using ModelFilterPtr = std::shared_ptr<ModelFilter<I, T>>;

}  // namespace kel::mvc
