// Emission cost of the object model's signals against a plain loop over std::function
// and against Boost.Signals2, with the same slots (each adds one to a counter of its own
// target object), and the cost of setting a signalizing property with one listener.

#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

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

std::vector<std::shared_ptr<Listener>> MakeListeners(int a_count) {
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < a_count; ++i) {
        listeners.push_back(KObject::Make<Listener>());
    }
    return listeners;
}

void BM_KObjectSignal_Emit(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(static_cast<int>(a_state.range(0)));
    for (const auto& listener : listeners) {
        publisher->Connect(listener.get(), FiredKey(),
                           SlotDelegate(listener.get(), &Listener::OnFired));
    }
    for (auto _ : a_state) {
        publisher->Fire();
    }
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_KObjectSignal_EmitGivenParameter(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listeners = MakeListeners(static_cast<int>(a_state.range(0)));
    for (const auto& listener : listeners) {
        publisher->Connect(listener.get(), FiredKey(),
                           SlotDelegate(listener.get(), &Listener::OnFired));
    }
    const auto parameter = std::make_shared<const BasicSignalParameter>(publisher.get());
    for (auto _ : a_state) {
        publisher->Fire(parameter);
    }
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_StdFunctionLoop(benchmark::State& a_state) {
    auto listeners = MakeListeners(static_cast<int>(a_state.range(0)));
    std::vector<std::function<void(int)>> slots;
    for (const auto& listener : listeners) {
        Listener* target = listener.get();
        slots.emplace_back([target](int a_value) { target->Add(a_value); });
    }
    int value = 1;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(value);
        for (const auto& slot : slots) {
            slot(value);
        }
    }
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_BoostSignals2(benchmark::State& a_state) {
    auto listeners = MakeListeners(static_cast<int>(a_state.range(0)));
    boost::signals2::signal<void(int)> signal;
    for (const auto& listener : listeners) {
        Listener* target = listener.get();
        signal.connect([target](int a_value) { target->Add(a_value); });
    }
    int value = 1;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(value);
        signal(value);
    }
    benchmark::DoNotOptimize(listeners.front()->count);
    a_state.SetItemsProcessed(a_state.iterations() * a_state.range(0));
}

void BM_SignalizingPropertySet_OneListener(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listener = KObject::Make<Listener>();
    publisher->Connect(listener.get(), ValueKey(),
                       SlotDelegate(listener.get(), &Listener::OnFired));
    int value = 0;
    for (auto _ : a_state) {
        publisher->Value().SetValue(++value);
    }
    benchmark::DoNotOptimize(listener->count);
}

void BM_SignalizingPropertySet_ThroughObject(benchmark::State& a_state) {
    auto publisher = KObject::Make<Publisher>();
    auto listener = KObject::Make<Listener>();
    publisher->Connect(listener.get(), ValueKey(),
                       SlotDelegate(listener.get(), &Listener::OnFired));
    int value = 0;
    for (auto _ : a_state) {
        publisher->SetProperty<int>(ValueKey(), ++value);
    }
    benchmark::DoNotOptimize(listener->count);
}

void BM_SignalizingPropertySet_Unobserved(benchmark::State& a_state) {
    SignalizingProperty<int> property(ValueKey(), 0, nullptr);
    int value = 0;
    for (auto _ : a_state) {
        property.SetValue(++value);
    }
    benchmark::DoNotOptimize(property.Value());
}

}  // namespace

BENCHMARK(BM_KObjectSignal_Emit)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_KObjectSignal_EmitGivenParameter)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_BoostSignals2)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_SignalizingPropertySet_OneListener);
BENCHMARK(BM_SignalizingPropertySet_ThroughObject);
BENCHMARK(BM_SignalizingPropertySet_Unobserved);

BENCHMARK_MAIN();
