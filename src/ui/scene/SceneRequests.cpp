/*
 * Forwards static requests to whichever scene stack is installed at the moment of the call. Each
 * goes through one lookup, which logs an error with the request's verb when there is no stack; the
 * caller then gets null, an absent key or nothing. No stack is kept between calls, so one that
 * goes away or is exchanged is noticed by the next request.
 */
#include "ui/scene/SceneRequests.h"

#include <string_view>

#include "core/basic/Format.h"
#include "core/basic/Liveness.h"
#include "core/debug/Logger.h"

namespace kel::scene {

namespace {
// The installed stack; none, with the error naming the request, without one.
ISceneRequests* Stack(std::string_view a_request, const structure::Key& a_scene) {
    ISceneRequests* stack = InstalledSceneRequests::Get().Get();
    if (stack == nullptr) {
        debug::Logger::Error("SceneRequests",
                             Format("SceneRequests cannot {0} {1}: no scene stack is installed",
                                    a_request, a_scene));
    }
    return stack;
}
}  // namespace

std::shared_ptr<basic::ICompleteable> SceneRequests::Push(const structure::Key& a_id,
                                                          bool a_configure, PushMode a_mode) {
    ISceneRequests* stack = Stack("push", a_id);
    return stack != nullptr ? stack->Push(a_id, a_configure, a_mode) : nullptr;
}

void SceneRequests::Pop(const structure::Key& a_id, PopMode a_mode) {
    if (ISceneRequests* stack = Stack("pop", a_id)) {
        stack->Pop(a_id, a_mode);
    }
}

void SceneRequests::SetActive(const structure::Key& a_scene) {
    if (ISceneRequests* stack = Stack("activate", a_scene)) {
        stack->SetActive(a_scene);
    }
}

structure::Key SceneRequests::TopId() {
    // The request names no scene, so the absent key fills its place in the error.
    ISceneRequests* stack = Stack("read the top of", structure::Key());
    return stack != nullptr ? stack->TopId() : structure::Key();
}

}  // namespace kel::scene
