#include "platform/engine/Behavior.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

SceneObject* s_constructingOwner = nullptr;

SceneObject& TakeOwner() {
    SceneObject* owner = s_constructingOwner;
    if (owner == nullptr) {
        throw std::logic_error("Behaviors are made with SceneObject::AddBehavior");
    }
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

Behavior::Behavior() : m_object(&TakeOwner()) {}

Behavior::~Behavior() = default;

Engine& Behavior::GetEngine() const noexcept {
    return m_object->GetEngine();
}

void Behavior::SetEnabled(bool a_enabled) {
    if (m_enabled == a_enabled) {
        return;
    }
    m_enabled = a_enabled;
    if (!IsDestroyed()) {
        GetEngine().SyncBehavior(*this);
    }
}

RoutineHandle Behavior::StartRoutine(Routine a_routine) {
    return GetEngine().StartRoutine(*this, std::move(a_routine));
}

void Behavior::StopRoutine(const RoutineHandle& a_handle) {
    GetEngine().StopRoutine(*this, a_handle);
}

void Behavior::StopAllRoutines() {
    GetEngine().StopAllRoutines(*this);
}

bool Behavior::IsRoutineRunning(const RoutineHandle& a_handle) const {
    return GetEngine().IsRoutineRunning(*this, a_handle);
}

}  // namespace platform
