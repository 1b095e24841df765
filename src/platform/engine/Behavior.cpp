/*
 * Hands each new behaviour its owner, numbers behaviour classes for fast casts, and passes
 * switching and routine calls on to the engine. The owner travels through one file-wide pointer:
 * BeginConstruction sets it, the Behavior constructor takes it, and EndConstruction clears it.
 * Because that pointer is shared and unlocked, constructions must not overlap between threads.
 */
#include "platform/engine/Behavior.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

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
    // Taking the owner empties the slot, so a second behaviour built without its own
    // BeginConstruction throws instead of sharing this owner.
    s_constructingOwner = nullptr;
    return *owner;
}

// The classes by number (index 0 names none); never destroyed, like the cast tables.
std::vector<const std::type_info*>& BehaviorClasses() {
    static auto* s_classes = new std::vector<const std::type_info*>{nullptr};
    return *s_classes;
}

}  // namespace

namespace detail {

std::uint32_t BehaviorClassNumber(const std::type_info& a_class) {
    std::vector<const std::type_info*>& classes = BehaviorClasses();
    // The null at index 0 makes the first class number 1; the number is the index of the entry
    // just added.
    classes.push_back(&a_class);
    return static_cast<std::uint32_t>(classes.size() - 1);
}

const std::type_info* BehaviorClass(std::uint32_t a_number) noexcept {
    const std::vector<const std::type_info*>& classes = BehaviorClasses();
    return a_number < classes.size() ? classes[a_number] : nullptr;
}

void PartOffsets::Learn(std::uint32_t a_number, std::ptrdiff_t a_offset) {
    if (a_number >= m_size) {
        // At least doubles the table, or goes straight to the number if that is larger: size 4
        // grows to 8 for number 5, but to 21 for number 20. New slots start as kUnknown, which
        // sends BehaviorCast to dynamic_cast.
        const std::uint32_t size = std::max<std::uint32_t>(a_number + 1, m_size * 2);
        auto* offsets = new std::ptrdiff_t[size];
        std::fill(offsets, offsets + size, kUnknown);
        std::copy(m_offsets, m_offsets + m_size, offsets);
        delete[] m_offsets;
        m_offsets = offsets;
        m_size = size;
    }
    m_offsets[a_number] = a_offset;
}

}  // namespace detail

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
    // Stored before the engine call, so SyncBehavior finds the new value; a destroyed behaviour
    // only keeps the flag.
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
