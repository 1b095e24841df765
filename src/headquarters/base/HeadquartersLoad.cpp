/*
 * Wraps the building of the faction state in a completeable and passes the result on through a
 * slot delegate tied to the guard. The controller is looked up twice, once to start the work and
 * again on completion, so no pointer to it is held in between. The tag is kept as a bare pointer,
 * so its text must outlive the load, as a string literal does.
 */
#include "headquarters/base/HeadquartersLoad.h"

#include <vector>

#include "core/basic/CompleteableCompressor.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "headquarters/base/BaseResourceController.h"

namespace vandrel::base {

std::shared_ptr<kel::basic::ICompleteable> LoadHeadquartersState(
    kel::basic::ISignalSubscriber* a_subscriber, const kel::basic::SlotGuard& a_guard,
    const kel::structure::Key& a_screen, const char* a_tag,
    std::function<void(const BaseStateManagerPtr&)> a_loaded) {
    std::vector<std::shared_ptr<kel::basic::ICompleteable>> steps;
    if (BaseResourceController* controller = BaseResourceController::Instance()) {
        steps.push_back(controller->LoadProgressSystem());
    }
    // Without a controller the list stays empty, and the lack shows only in the callback.
    auto compressor = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(
        compressor, a_subscriber,
        kel::basic::SlotDelegate(
            a_guard, [screen = a_screen, tag = a_tag,
                      loaded = std::move(a_loaded)](const kel::basic::BasicSignalParameterPtr&) {
                BaseResourceController* controller = BaseResourceController::Instance();
                const BaseStateManagerPtr state =
                    controller != nullptr ? controller->BaseStateManager() : nullptr;
                if (state == nullptr) {
                    kel::debug::Logger::Error(tag,
                                              kel::Format("{0} has no headquarters state", screen));
                }
                // Runs with null too, so a_loaded must check its argument.
                loaded(state);
            }));
    return compressor;
}

}  // namespace vandrel::base
