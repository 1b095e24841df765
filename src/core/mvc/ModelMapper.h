#pragma once
// ModelMapper<I, ST, TT>: keeps a writable target model equal to a source model
// converted entry by entry, under the source entries' ids. It fills the target at
// construction and then follows the source's changes: an insert or an append inserts the
// converted value under the source id, an assignment assigns the converted value, a
// removal removes the entry of that id. The function runs once per insert, append and
// assignment, so each makes a new target value.
//
// The mapper refers to its source, its target and its function for its whole life; the
// source holds only a guarded slot of the mapper, so whoever wants the mapper to go on
// following keeps it. Make mappers with KObject::Make.

#include <functional>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/IKELModel.h"
#include "core/mvc/IKELWriteableModel.h"
#include "core/mvc/Keys.h"
#include "core/mvc/ModelSignalParameter.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::mvc {

template <class I, class ST, class TT>
class ModelMapper : public basic::KObject {
public:
    // Makes a target value from a source value.
    using Function = std::function<TT(const ST&)>;

    // Follows the source's changes and fills the target with every converted entry;
    // without a function nothing is followed or filled.
    ModelMapper(IKELModelPtr<I, ST> a_source, IKELWriteableModelPtr<I, TT> a_target,
                Function a_function)
        : m_source(std::move(a_source)),
          m_target(std::move(a_target)),
          m_factoryMethod(std::move(a_function)) {
        if (m_source == nullptr || m_target == nullptr || !m_factoryMethod) {
            return;
        }
        m_source->Connect(this, basic::Keys::Signal().ChangedSignal,
                          basic::SlotDelegate::Member<&ModelMapper::onSourceChanged>(this));
        fillTargetModel();
    }

    // A new description with the type key "ModelBridge" and no object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"ModelBridge">());
    }

private:
    void fillTargetModel() {
        const std::vector<ModelEntryPtr<I, ST>> entries = m_source->Entrys();
        for (const ModelEntryPtr<I, ST>& entry : entries) {
            (void)m_target->Insert(entry->ModelId(), m_factoryMethod(entry->Value()));
        }
    }
    void onSourceChanged(const basic::BasicSignalParameterPtr& a_parameter) {
        const auto* parameter = dynamic_cast<const ModelSignalParameter<I, ST>*>(a_parameter.get());
        if (parameter == nullptr || parameter->Entry() == nullptr) {
            return;
        }
        const ModelEntryPtr<I, ST> entry = parameter->Entry();
        const Keys::ModelKeys& kinds = Keys::Model();
        const structure::Key& kind = parameter->SignalType();
        if (kind == kinds.Insert || kind == kinds.Append) {
            // An appended entry keeps its source id, so later changes by that id find it.
            (void)m_target->Insert(entry->ModelId(), m_factoryMethod(entry->Value()));
        } else if (kind == kinds.Assign) {
            (void)m_target->Assign(entry->ModelId(), m_factoryMethod(entry->Value()));
        } else if (kind == kinds.Remove) {
            (void)m_target->Remove(entry->ModelId());
        }
    }

    IKELModelPtr<I, ST> m_source;
    IKELWriteableModelPtr<I, TT> m_target;
    Function m_factoryMethod;
};

template <class I, class ST, class TT>
using ModelMapperPtr = std::shared_ptr<ModelMapper<I, ST, TT>>;

}  // namespace kel::mvc
