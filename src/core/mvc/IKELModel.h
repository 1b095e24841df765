#pragma once
// IKELModel<I, T>: a model of entries addressed by ids of type I. It announces each
// change on its "ChangedSignal" with a ModelSignalParameter<I, T>.

#include <memory>
#include <vector>

#include "core/basic/IKELObject.h"
#include "core/mvc/ModelEntry.h"

namespace kel::mvc {

template <class I, class T>
class IKELModel : public virtual basic::IKELObject {
public:
    using EntryPtr = ModelEntryPtr<I, T>;

    // The entries' values in model order (a live view).
    [[nodiscard]] virtual const std::vector<T>& Values() const = 0;
    // The entries in model order (a live view).
    [[nodiscard]] virtual const std::vector<EntryPtr>& Entrys() const = 0;
    // The entry under the id; none when none is held.
    [[nodiscard]] virtual EntryPtr Position(const I& a_id) const = 0;
    // The value under the id; T's default (none for references) when none is held.
    [[nodiscard]] virtual T Value(const I& a_id) const = 0;
};

template <class I, class T>
using IKELModelPtr = std::shared_ptr<IKELModel<I, T>>;

}  // namespace kel::mvc
