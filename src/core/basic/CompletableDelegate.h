#pragma once
// CompletableDelegate: a step factory; called with nothing, it starts a piece of work
// and returns the completable that reports its completion.

#include <functional>
#include <memory>

#include "core/basic/ICompleteable.h"

namespace kel::basic {

using CompletableDelegate = std::function<std::shared_ptr<ICompleteable>()>;

}  // namespace kel::basic
