#pragma once
// IComponentKBehaviorDB: a table of component views by id, where factories look for the
// view that waits for the component they made.

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"

namespace kel::mvc::engine {

class KComponentKBehavior;

class IComponentKBehaviorDB {
public:
    virtual ~IComponentKBehaviorDB() = default;

    // The view under the id's key; none (with a warning) when there is none.
    [[nodiscard]] virtual KComponentKBehavior* Find(const basic::IncrementalIdPtr& a_id) = 0;

protected:
    IComponentKBehaviorDB() = default;
    IComponentKBehaviorDB(const IComponentKBehaviorDB&) = default;
    IComponentKBehaviorDB& operator=(const IComponentKBehaviorDB&) = default;
};

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::IComponentKBehaviorDB, "KEL.Lib.Mvc.Engine.IComponentKBehaviorDB")
