#pragma once
// The load step every headquarters screen's entry runs: the state of the faction stored under
// "Faction" is built (BaseResourceController::LoadProgressSystem, at once) inside a compressor,
// which the entry returns to the scene stack; once it has completed, a_loaded receives the
// state, or none, logged (tag a_tag: "{0} has no headquarters state" with the screen's id),
// when none could be built. a_loaded runs only while the guarded object lives.

#include <functional>
#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseStateManager.h"

namespace vandrel::base {

std::shared_ptr<kel::basic::ICompleteable> LoadHeadquartersState(
    kel::basic::ISignalSubscriber* a_subscriber, const kel::basic::SlotGuard& a_guard,
    const kel::structure::Key& a_screen, const char* a_tag,
    std::function<void(const BaseStateManagerPtr&)> a_loaded);

}  // namespace vandrel::base
