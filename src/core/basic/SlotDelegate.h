#pragma once
// SlotDelegate: a callback taking one signal argument, with an identity.
//
// A slot made from an object and one of its member functions equals every other slot
// made from the same object and the same member function, whichever of the two forms made
// it: the member function given at run time (SlotDelegate(this, &C::f)) or bound at
// compile time (SlotDelegate::Member<&C::f>(this), which calls it directly, with no jump
// through a member function pointer). A slot made from a closure equals only itself and
// its copies. Disconnecting and duplicate detection rely on this.
//
// A slot never keeps its target alive. A slot on a member function watches its target
// (a KObject, or any object with Liveness(), or an object held by std::shared_ptr) and
// is skipped once the target is gone. A closure may be watched the same way by a guard;
// an unguarded closure is always called, so it must not capture what may die first.
//
// Slots are small values, cheap to copy; calling one is an indirect call after a check.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"

namespace kel::basic {

// What a guarded closure watches: an object with Liveness() or a shared object.
class SlotGuard {
public:
    template <class T>
    requires HasLiveness<T> SlotGuard(const T* a_object)  // NOLINT: implicit
        : m_life(a_object != nullptr ? std::weak_ptr<const void>(a_object->Liveness())
                                     : std::weak_ptr<const void>()) {}
    template <class T>
    SlotGuard(const std::shared_ptr<T>& a_object)  // NOLINT: implicit
        : m_life(std::shared_ptr<const void>(a_object)) {}
    explicit SlotGuard(std::weak_ptr<const void> a_life) : m_life(std::move(a_life)) {}

    [[nodiscard]] const std::weak_ptr<const void>& Life() const noexcept { return m_life; }

private:
    std::weak_ptr<const void> m_life;
};

// The class and constness of a slot's member function type.
template <class M>
struct MethodClass {};
template <class C>
struct MethodClass<void (C::*)(const BasicSignalParameterPtr&)> {
    using Type = C;
    static constexpr bool kConst = false;
};
template <class C>
struct MethodClass<void (C::*)(const BasicSignalParameterPtr&) const> {
    using Type = C;
    static constexpr bool kConst = true;
};

// A member function a slot can call on a T: one taking the signal argument, of T or of a
// base of T (const when T is).
template <auto Method, class T>
concept MemberSlot = requires { typename MethodClass<decltype(Method)>::Type; } &&
    std::derived_from<std::remove_const_t<T>, typename MethodClass<decltype(Method)>::Type> &&
    (MethodClass<decltype(Method)>::kConst || !std::is_const_v<T>);

class SlotDelegate {
    struct Probe {};
    static constexpr std::size_t kMethodSize = sizeof(void(Probe::*)());
    // The member function's bytes, kept in whole words so that a copy is a few moves.
    using MethodBits = std::array<std::uintptr_t, (kMethodSize + sizeof(std::uintptr_t) - 1) /
                                                      sizeof(std::uintptr_t)>;

public:
    using Parameter = BasicSignalParameterPtr;

    // A slot is two parts. Its call is what a call of the slot reads, and nothing else: the
    // invoker, the object called, the member function and the watched liveness, in 48 bytes.
    // Its rest is what only comparing and owning need: the identity and the closure's owner.
    // A list of slots may keep the parts apart, its calls together in one array for emissions.
    class Call {
    public:
        // Calls the present slot unless its target is gone.
        void operator()(const Parameter& a_parameter) const {
            if (!m_guard.expired()) {
                m_invoke(*this, a_parameter);
            }
        }

    private:
        friend class SlotDelegate;
        using Invoker = void (*)(const Call&, const Parameter&);

        Invoker m_invoke = nullptr;
        void* m_target = nullptr;           // the object called (the closure for a closure)
        MethodBits m_method = {};           // the member function
        std::weak_ptr<const void> m_guard;  // the watched target's liveness (a closure's own)
    };
    class Rest {
    private:
        friend class SlotDelegate;
        const void* m_kind = nullptr;      // the class of the member function, or the closure's
        const void* m_identity = nullptr;  // the target's most-derived address, or the closure
        std::shared_ptr<void> m_closure;   // owns the closure
    };

    // The absent slot ("no slot"); calling it does nothing.
    SlotDelegate() noexcept = default;

    // A slot calling the member function on the target; skipped once the target is gone.
    template <class T, class C>
    requires std::derived_from<T, C> && HasLiveness<T> SlotDelegate(
        T* a_target, void (C::*a_method)(const Parameter&)) {
        bindMethod<C, false>(static_cast<C*>(a_target), a_method, identityOf(a_target),
                             &invokeMethod<C, false, decltype(a_method)>);
        watch(a_target->Liveness());
    }
    template <class T, class C>
    requires std::derived_from<T, C> && HasLiveness<T> SlotDelegate(
        const T* a_target, void (C::*a_method)(const Parameter&) const) {
        bindMethod<C, true>(static_cast<const C*>(a_target), a_method, identityOf(a_target),
                            &invokeMethod<C, true, decltype(a_method)>);
        watch(a_target->Liveness());
    }
    template <class T, class C>
    requires std::derived_from<T, C> SlotDelegate(const std::shared_ptr<T>& a_target,
                                                  void (C::*a_method)(const Parameter&)) {
        bindMethod<C, false>(static_cast<C*>(a_target.get()), a_method, identityOf(a_target.get()),
                             &invokeMethod<C, false, decltype(a_method)>);
        watch(std::shared_ptr<const void>(a_target));
    }
    template <class T, class C>
    requires std::derived_from<T, C> SlotDelegate(const std::shared_ptr<T>& a_target,
                                                  void (C::*a_method)(const Parameter&) const) {
        bindMethod<C, true>(static_cast<const C*>(a_target.get()), a_method,
                            identityOf(a_target.get()), &invokeMethod<C, true, decltype(a_method)>);
        watch(std::shared_ptr<const void>(a_target));
    }

    // The same slots with the member function bound at compile time: a call of the slot
    // calls it directly. Equal to the slot made by the constructor from the same target
    // and member function.
    template <auto Method, class T>
    requires MemberSlot<Method, T> && HasLiveness<T>
    [[nodiscard]] static SlotDelegate Member(T* a_target) {
        using C = typename MethodClass<decltype(Method)>::Type;
        SlotDelegate slot;
        slot.bindMethod<C, MethodClass<decltype(Method)>::kConst>(
            a_target, Method, identityOf(a_target), &invokeBound<C, Method>);
        slot.watch(a_target->Liveness());
        return slot;
    }
    template <auto Method, class T>
    requires MemberSlot<Method, T>
    [[nodiscard]] static SlotDelegate Member(const std::shared_ptr<T>& a_target) {
        using C = typename MethodClass<decltype(Method)>::Type;
        SlotDelegate slot;
        slot.bindMethod<C, MethodClass<decltype(Method)>::kConst>(
            a_target.get(), Method, identityOf(a_target.get()), &invokeBound<C, Method>);
        slot.watch(std::shared_ptr<const void>(a_target));
        return slot;
    }

    // A slot on a new closure, always called; equal only to itself and its copies.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SlotDelegate> &&
             !std::is_same_v<std::remove_cvref_t<F>, SlotGuard> &&
             std::is_invocable_v<std::decay_t<F>&,
                                 const Parameter&>) explicit SlotDelegate(F&& a_function) {
        bindClosure(std::forward<F>(a_function));
    }
    // A slot on a new closure, skipped once the guarded object is gone.
    template <class F>
    requires std::is_invocable_v < std::decay_t<F>
    &, const Parameter& > SlotDelegate(const SlotGuard& a_guard, F&& a_function) {
        bindClosure(std::forward<F>(a_function));
        watch(a_guard.Life());
    }

    // Calls the slot, unless it is absent or its target is gone.
    void operator()(const Parameter& a_parameter) const {
        if (m_call.m_invoke != nullptr) {
            m_call(a_parameter);
        }
    }
    // The slot's parts (see Call); calling the call needs a present slot.
    [[nodiscard]] const Call& GetCall() const noexcept { return m_call; }
    [[nodiscard]] const Rest& GetRest() const noexcept { return m_rest; }
    // True when the parts are those of a slot equal to this one.
    [[nodiscard]] bool Equals(const Call& a_call, const Rest& a_rest) const noexcept {
        return m_rest.m_kind == a_rest.m_kind && m_rest.m_identity == a_rest.m_identity &&
               m_call.m_method == a_call.m_method;
    }

    // True when the slot is present.
    [[nodiscard]] bool HasValue() const noexcept { return m_call.m_invoke != nullptr; }
    explicit operator bool() const noexcept { return HasValue(); }
    // False once the watched target is gone (always true for an unguarded closure).
    [[nodiscard]] bool IsAlive() const noexcept {
        return m_call.m_invoke == nullptr || !m_call.m_guard.expired();
    }

    // The same target object and member function, or the same closure; two absent
    // slots are equal.
    friend bool operator==(const SlotDelegate& a_left, const SlotDelegate& a_right) noexcept {
        return a_left.Equals(a_right.m_call, a_right.m_rest);
    }

    // A hash consistent with ==.
    [[nodiscard]] std::size_t GetHashCode() const noexcept {
        return std::hash<const void*>()(m_rest.m_identity) ^
               (reinterpret_cast<std::uintptr_t>(m_rest.m_kind) * 31u);
    }

    // The slot's text form: the type's full name; empty for the absent slot.
    [[nodiscard]] std::string ToString() const;

private:
    template <class T>
    static const void* identityOf(const T* a_target) noexcept {
        if constexpr (std::is_polymorphic_v<T>) {
            return a_target != nullptr ? dynamic_cast<const void*>(a_target) : nullptr;
        } else {
            return a_target;
        }
    }

    // One tag per class of member function (and per closure type): what a slot's kind
    // points to.
    template <class C, bool Const>
    static constexpr char kMethodKind = 0;
    template <class Closure>
    static constexpr char kClosureKind = 0;

    // The member function's bytes are kept even when the call does not read them: they are
    // part of the slot's identity.
    template <class C, bool Const, class M>
    void bindMethod(std::conditional_t<Const, const C*, C*> a_target, M a_method,
                    const void* a_identity, Call::Invoker a_invoke) {
        static_assert(sizeof(M) <= sizeof(MethodBits));
        m_call.m_target = const_cast<C*>(a_target);
        m_rest.m_kind = &kMethodKind<C, Const>;
        m_rest.m_identity = a_identity;
        std::memcpy(m_call.m_method.data(), &a_method, sizeof(M));
        m_call.m_invoke = a_invoke;
    }

    template <class C, auto Method>
    static void invokeBound(const Call& a_call, const Parameter& a_parameter) {
        if constexpr (MethodClass<decltype(Method)>::kConst) {
            (static_cast<const C*>(a_call.m_target)->*Method)(a_parameter);
        } else {
            (static_cast<C*>(a_call.m_target)->*Method)(a_parameter);
        }
    }

    template <class C, bool Const, class M>
    static void invokeMethod(const Call& a_call, const Parameter& a_parameter) {
        M method;
        std::memcpy(&method, a_call.m_method.data(), sizeof(M));
        if constexpr (Const) {
            (static_cast<const C*>(a_call.m_target)->*method)(a_parameter);
        } else {
            (static_cast<C*>(a_call.m_target)->*method)(a_parameter);
        }
    }

    template <class F>
    void bindClosure(F&& a_function) {
        using Closure = std::decay_t<F>;
        auto closure = std::make_shared<Closure>(std::forward<F>(a_function));
        m_call.m_target = closure.get();
        m_rest.m_kind = &kClosureKind<Closure>;
        m_rest.m_identity = closure.get();
        m_rest.m_closure = std::move(closure);
        // An unguarded closure watches itself: it lives while the slot does.
        m_call.m_guard = m_rest.m_closure;
        m_call.m_invoke = &invokeClosure<Closure>;
    }

    template <class Closure>
    static void invokeClosure(const Call& a_call, const Parameter& a_parameter) {
        (*static_cast<Closure*>(a_call.m_target))(a_parameter);
    }

    void watch(std::weak_ptr<const void> a_life) { m_call.m_guard = std::move(a_life); }

    Call m_call;  // what a call reads comes first
    Rest m_rest;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::SlotDelegate, "KEL.Lib.Basic.SlotDelegate")
