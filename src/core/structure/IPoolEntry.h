#pragma once
// IPoolEntry: an object that a Pool hands out and takes back. The pool sets its id and
// pool once (InitPoolEntry), activates it on every hand-out and resets it on every return.

#include <memory>

#include "core/basic/IResetable.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"

namespace kel::structure {

class Pool;

class IPoolEntry : public basic::IResetable {
public:
    // The id of the queue the entry belongs to; none before InitPoolEntry.
    [[nodiscard]] virtual const basic::IncrementalIdPtr& PoolId() const = 0;
    // Remembers the id and the pool it returns to.
    virtual void InitPoolEntry(basic::IncrementalIdPtr a_poolId, Pool* a_pool) = 0;
    // Gives the entry back to its pool (nothing when its pool is gone).
    virtual void ReturnToPool() = 0;
    // Makes the entry ready for use; the pool calls it on every hand-out.
    virtual void Activate() = 0;
    // A handle that expires when the entry can no longer be handed out (a pooled scene
    // object was destroyed, for example with its scene); pools drop such entries.
    [[nodiscard]] virtual std::weak_ptr<const void> PoolLiveness() const = 0;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::IPoolEntry, "KEL.Lib.Structure.IPoolEntry")
