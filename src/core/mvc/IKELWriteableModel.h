#pragma once
// IKELWriteableModel<I, T>: a model that can be changed entry by entry.

#include <memory>

#include "core/mvc/IKELModel.h"

namespace kel::mvc {

template <class I, class T>
class IKELWriteableModel : public virtual IKELModel<I, T> {
public:
    // Replaces the value of the entry under the id; false when refused.
    virtual bool Assign(const I& a_id, T a_value) = 0;
    // Adds an entry under a caller-chosen id; false when refused.
    virtual bool Insert(const I& a_id, T a_value) = 0;
    // Adds an entry under a new id, which it returns.
    virtual I Append(T a_value) = 0;
    // Drops the entry under the id; false when refused.
    virtual bool Remove(const I& a_id) = 0;
};

template <class I, class T>
using IKELWriteableModelPtr = std::shared_ptr<IKELWriteableModel<I, T>>;

}  // namespace kel::mvc
