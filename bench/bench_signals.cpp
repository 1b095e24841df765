// The object model's signals against a plain loop over std::function and against
// Boost.Signals2, with the same slots (each adds one to a counter of its own target
// object): the cost of an emission to 1, 8 and 64 slots (on member functions given at run
// time, on member functions bound at compile time, and on closures guarded by their
// listener), of one connect plus disconnect
// beside 0 and 8 other connections and of 8 connections made and ended in turn, of
// setting a signalizing property, and of a typed property lookup.
//
// Every benchmark reports the heap allocations it makes per iteration, or per connection
// for the fan-out ones ("allocs"), counted by this program's own operator new.

#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace {
thread_local std::size_t t_allocations = 0;
}  // namespace

// Kept out of line, so that the compiler does not pair the inlined free with a new.
[[gnu::noinline]] void* operator new(std::size_t a_size) {
    ++t_allocations;
    if (void* memory = std::malloc(a_size != 0 ? a_size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}
[[gnu::noinline]] void operator delete(void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}

namespace {

using kel::basic::BasicSignalParameter;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::MetaType;
using kel::basic::Signal;
using kel::basic::SignalizingProperty;
using kel::basic::SlotDelegate;
using kel::structure::Key;

const Key& FiredKey() {
    return kel::structure::StaticKey<"Fired">();
}
const Key& ValueKey() {
    return kel::structure::StaticKey<"Value">();
}

// Counts the allocations made while the benchmark's loop runs.
class AllocationCount {
public:
    AllocationCount() : m_start(t_allocations) {}
    // Reports the allocations per iteration, or per one of a_perIteration operations.
    void Report(benchmark::State& a_state, std::int64_t a_perIteration = 1) const {
        a_state.counters["allocs"] = static_cast<double>(t_allocations - m_start) /
                                     static_cast<double>(a_state.iterations() * a_perIteration);
    }

private:
    std::size_t m_start;
};

class Publisher : public KObject {
public:
    Publisher() : m_fired(this) {
        addSignal(FiredKey(), m_fired);
        m_value = std::make_shared<SignalizingProperty<int>>(ValueKey(), 0, this);
        AddProperty(m_value);
    }
    [[nodiscard]] MetaType Type() const override { return MetaType(Key("Publisher")); }
    void Fire() { m_fired.Emit(); }
    void Fire(const BasicSignalParameterPtr& a_parameter) { m_fired.Emit(a_parameter); }
    SignalizingProperty<int>& Value() { return *m_value; }

private:
    Signal m_fired;
    std::shared_ptr<SignalizingProperty<int>> m_value;
};

class Listener : public KObject {
public:
    [[nodiscard]] MetaType Type() const override { return MetaType(Key("Listener")); }
    void OnFired(const BasicSignalParameterPtr&) { ++count; }
    void Add(int a_value) { count += a_value; }
    long count = 0;
};

std::vector<std::shared_ptr<Listener>> MakeListeners(std::int64_t a_count) {
    std::vector<std::shared_ptr<Listener>> listeners;
    for (std::int64_t i = 0; i < a_count; ++i) {
        listeners.push_back(KObject::Make<Listener>());
    }
    return listeners;
}

void ConnectAll(Publisher& a_publisher, const std::vector<std::shared_ptr<Listener>>& a_listeners) {
    for (const auto& listener : a_listeners) {
        a_publisher.Connect(listener.get(), FiredKey(),
                            SlotDelegate(listener.get(), &Listener::OnFired));
    }
}

// Emits the publisher's signal once per iteration to the listeners' slots.
void EmitToListeners(benchmark::State& a_state, Publisher& a_publisher,
                     const std::vector<std::shared_ptr<Listener>>& a_listeners) {
    const AllocationCount allocations;
    for (auto _ : a_state) {
        a_publisher.Fire();
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(a_listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_KObjectSignal_Emit(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(a_state.range(0));
    ConnectAll(*publisher, listeners);
    EmitToListeners(a_state, *publisher, listeners);
}

// The same emission to slots whose member function is bound at compile time.
void BM_KObjectSignal_EmitCompileTimeBound(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(a_state.range(0));
    for (const auto& listener : listeners) {
        publisher->Connect(listener.get(), FiredKey(),
                           SlotDelegate::Member<&Listener::OnFired>(listener.get()));
    }
    EmitToListeners(a_state, *publisher, listeners);
}

// The same emission to slots on closures guarded by their listener (one call less per slot
// than a member function bound at run time: the closure's body is inlined into its invoker).
void BM_KObjectSignal_EmitGuardedClosures(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(a_state.range(0));
    for (const auto& listener : listeners) {
        Listener* target = listener.get();
        publisher->Connect(target, FiredKey(),
                           SlotDelegate(kel::basic::SlotGuard(target),
                                        [target](const BasicSignalParameterPtr& a_parameter) {
                                            target->OnFired(a_parameter);
                                        }));
    }
    EmitToListeners(a_state, *publisher, listeners);
}

void BM_KObjectSignal_EmitGivenParameter(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(a_state.range(0));
    ConnectAll(*publisher, listeners);
    const auto parameter = std::make_shared<const BasicSignalParameter>(publisher.get());
    const AllocationCount allocations;
    for (auto _ : a_state) {
        publisher->Fire(parameter);
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_StdFunctionLoop(benchmark::State& a_state) {
    auto listeners = MakeListeners(a_state.range(0));
    std::vector<std::function<void(int)>> slots;
    for (const auto& listener : listeners) {
        Listener* target = listener.get();
        slots.emplace_back([target](int a_value) { target->Add(a_value); });
    }
    int value = 1;
    const AllocationCount allocations;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(value);
        for (const auto& slot : slots) {
            slot(value);
        }
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_BoostSignals2(benchmark::State& a_state) {
    auto listeners = MakeListeners(a_state.range(0));
    boost::signals2::signal<void(int)> signal;
    for (const auto& listener : listeners) {
        Listener* target = listener.get();
        signal.connect([target](int a_value) { target->Add(a_value); });
    }
    int value = 1;
    const AllocationCount allocations;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(value);
        signal(value);
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

// One connection made and ended through the object model (both books kept), beside
// a_state.range(0) other listeners connected to the same signal.
void BM_KObjectConnectDisconnect(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto others = MakeListeners(a_state.range(0));
    ConnectAll(*publisher, others);
    auto listener = KObject::Make<Listener>();
    const SlotDelegate slot(listener.get(), &Listener::OnFired);
    const AllocationCount allocations;
    for (auto _ : a_state) {
        publisher->Connect(listener.get(), FiredKey(), slot);
        publisher->Disconnect(listener.get(), FiredKey(), slot);
    }
    allocations.Report(a_state);
}

void BM_BoostSignals2ConnectDisconnect(benchmark::State& a_state) {
    auto others = MakeListeners(a_state.range(0));
    boost::signals2::signal<void(int)> signal;
    for (const auto& other : others) {
        Listener* target = other.get();
        signal.connect([target](int a_value) { target->Add(a_value); });
    }
    auto listener = KObject::Make<Listener>();
    Listener* target = listener.get();
    const AllocationCount allocations;
    for (auto _ : a_state) {
        boost::signals2::connection connection =
            signal.connect([target](int a_value) { target->Add(a_value); });
        connection.disconnect();
    }
    allocations.Report(a_state);
}

// A signal that a_state.range(0) listeners connect to one after another and then leave
// again, in the same order; time and allocations per connection made and ended.
void BM_KObjectConnectDisconnectFanOut(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(a_state.range(0));
    std::vector<SlotDelegate> slots;
    for (const auto& listener : listeners) {
        slots.emplace_back(listener.get(), &Listener::OnFired);
    }
    const AllocationCount allocations;
    for (auto _ : a_state) {
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            publisher->Connect(listeners[i].get(), FiredKey(), slots[i]);
        }
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            publisher->Disconnect(listeners[i].get(), FiredKey(), slots[i]);
        }
    }
    allocations.Report(a_state, a_state.range(0));
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_BoostSignals2ConnectDisconnectFanOut(benchmark::State& a_state) {
    auto listeners = MakeListeners(a_state.range(0));
    boost::signals2::signal<void(int)> signal;
    std::vector<boost::signals2::connection> connections(listeners.size());
    const AllocationCount allocations;
    for (auto _ : a_state) {
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            Listener* target = listeners[i].get();
            connections[i] = signal.connect([target](int a_value) { target->Add(a_value); });
        }
        for (boost::signals2::connection& connection : connections) {
            connection.disconnect();
        }
    }
    allocations.Report(a_state, a_state.range(0));
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_SignalizingPropertySet_OneListener(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listener = KObject::Make<Listener>();
    publisher->Connect(listener.get(), ValueKey(),
                       SlotDelegate(listener.get(), &Listener::OnFired));
    int value = 0;
    const AllocationCount allocations;
    for (auto _ : a_state) {
        publisher->Value().SetValue(++value);
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(listener->count);
}

void BM_SignalizingPropertySet_ThroughObject(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listener = KObject::Make<Listener>();
    publisher->Connect(listener.get(), ValueKey(),
                       SlotDelegate(listener.get(), &Listener::OnFired));
    int value = 0;
    const AllocationCount allocations;
    for (auto _ : a_state) {
        publisher->SetProperty<int>(ValueKey(), ++value);
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(listener->count);
}

void BM_SignalizingPropertySet_Unobserved(benchmark::State& a_state) {
    SignalizingProperty<int> property(ValueKey(), 0, nullptr);
    int value = 0;
    const AllocationCount allocations;
    for (auto _ : a_state) {
        property.SetValue(++value);
    }
    allocations.Report(a_state);
    benchmark::DoNotOptimize(property.Value());
}

void BM_TypedPropertyLookup(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    const AllocationCount allocations;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(publisher->Property<int>(ValueKey()));
    }
    allocations.Report(a_state);
}

}  // namespace

BENCHMARK(BM_KObjectSignal_Emit)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_KObjectSignal_EmitCompileTimeBound)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_KObjectSignal_EmitGuardedClosures)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_KObjectSignal_EmitGivenParameter)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_BoostSignals2)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_KObjectConnectDisconnect)->Arg(0)->Arg(8);
BENCHMARK(BM_BoostSignals2ConnectDisconnect)->Arg(0)->Arg(8);
BENCHMARK(BM_KObjectConnectDisconnectFanOut)->Arg(8);
BENCHMARK(BM_BoostSignals2ConnectDisconnectFanOut)->Arg(8);
BENCHMARK(BM_SignalizingPropertySet_OneListener);
BENCHMARK(BM_SignalizingPropertySet_ThroughObject);
BENCHMARK(BM_SignalizingPropertySet_Unobserved);
BENCHMARK(BM_TypedPropertyLookup);

BENCHMARK_MAIN();
