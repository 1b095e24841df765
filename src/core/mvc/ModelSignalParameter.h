#pragma once
// ModelSignalParameter<I, T>: the argument of a model's "ChangedSignal": the entry
// concerned, the kind of change (a key of Mvc.Keys.Model: "Insert", "Append", "Assign",
// "Remove", "Data", "Add") and the model that changed, which is also the Sender.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/mvc/IKELModel.h"
#include "core/mvc/ModelEntry.h"
#include "core/structure/Key.h"

namespace kel::mvc {

template <class I, class T>
class ModelSignalParameter : public basic::BasicSignalParameter {
public:
    ModelSignalParameter(ModelEntryPtr<I, T> a_entry, structure::Key a_signalType,
                         IKELModel<I, T>* a_model)
        : basic::BasicSignalParameter(a_model),
          m_entry(std::move(a_entry)),
          m_signalType(std::move(a_signalType)),
          m_model(a_model) {}

    [[nodiscard]] const ModelEntryPtr<I, T>& Entry() const noexcept { return m_entry; }
    [[nodiscard]] const structure::Key& SignalType() const noexcept { return m_signalType; }
    // The model that changed (a back reference, valid while the model lives).
    [[nodiscard]] IKELModel<I, T>* Model() const noexcept { return m_model; }

private:
    ModelEntryPtr<I, T> m_entry;
    structure::Key m_signalType;
    IKELModel<I, T>* m_model;
};

}  // namespace kel::mvc
