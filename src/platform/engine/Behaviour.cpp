/*
 * Gives each behaviour its owning scene object while it is constructed and forwards its switching
 * and routine calls to that object's engine. BeginConstruction must come before the constructor,
 * which takes the pending owner; EndConstruction then drops one that was not taken.
 */
#include "platform/engine/Behaviour.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

SceneObject* s_constructingOwner = nullptr;

SceneObject& TakeOwner() {
    SceneObject* owner = s_constructingOwner;
    if (owner == nullptr) {
        throw std::logic_error("Behaviours are made with SceneObject::AddBehaviour");
    }
    // One pending owner serves one construction: another without a new BeginConstruction finds
    // null and throws.
    s_constructingOwner = nullptr;
    return *owner;
}

}  // namespace

void SceneObject::BeginConstruction(SceneObject* a_owner) noexcept {
    s_constructingOwner = a_owner;
}

void SceneObject::EndConstruction() noexcept {
    s_constructingOwner = nullptr;
}

Behaviour::Behaviour() : m_object(&TakeOwner()) {}

Behaviour::~Behaviour() = default;

Engine& Behaviour::GetEngine() const noexcept {
    return m_object->GetEngine();
}

void Behaviour::SetEnabled(bool a_enabled) {
    if (m_enabled == a_enabled) {
        return;
    }
    // An unchanged value has returned already, so the engine is asked to sync only on a real
    // change, with the flag up to date.
    m_enabled = a_enabled;
    if (!IsDestroyed()) {
        GetEngine().SyncBehaviour(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine a_routine) {
    return GetEngine().StartRoutine(*this, std::move(a_routine));
}

void Behaviour::StopRoutine(const RoutineHandle& a_handle) {
    GetEngine().StopRoutine(*this, a_handle);
}

void Behaviour::StopAllRoutines() {
    GetEngine().StopAllRoutines(*this);
}

bool Behaviour::IsRoutineRunning(const RoutineHandle& a_handle) const {
    return GetEngine().IsRoutineRunning(*this, a_handle);
}

}  // namespace platform
