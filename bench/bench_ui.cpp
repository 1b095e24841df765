// The UI views' binding cost over the headless engine: a list control bound to a list view
// (a vertical stack layout below a canvas) loads a model of 1,000 labels, each shown by a
// label view made from a template by the list's item template factory.
// - BindFreshList: the factory keeps no pool, so every load instantiates and binds 1,000
//   new views (the unload that follows, and the frame that destroys its views, are not
//   timed);
// - RebindFromPool: the factory pools its views; after a first load and unload every load
//   takes its 1,000 views from the pool and binds them to the labels of another model;
// - MemoryOverCycles: 100 load/unload cycles of the pooled list after a warm-up of 10,
//   reporting how much the heap in use and the list's object count grew (flat: zero).
// Each load must stay well under one frame (16 ms).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace {

namespace views = kel::ui::engine;
using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::controls::AbstractListControl;

constexpr int kItems = 1'000;

class LabelFactory final : public views::UIItemTemplateFactory {
protected:
    void initTypes() override { addType<kel::ui::Label, views::LabelKBehavior>(); }
};

platform::Engine& TheEngine() {
    static platform::Engine* s_engine = [] {
        (void)bench::Folder();
        auto* engine = new platform::Engine();
        engine->Screen().SetSize(1280, 720);
        return engine;
    }();
    return *s_engine;
}

// The object and all its descendants.
std::size_t SubtreeSize(const platform::SceneObject& a_object) {
    std::size_t size = 1;
    for (std::size_t i = 0; i < a_object.ChildCount(); ++i) {
        size += SubtreeSize(*a_object.Child(i));
    }
    return size;
}

kel::ui::UIItemListModelPtr Labels(const std::string& a_prefix) {
    auto model = std::make_shared<kel::ui::UIItemListModel>();
    for (int i = 0; i < kItems; ++i) {
        auto label = KObject::Make<kel::ui::Label>(Key(a_prefix + std::to_string(i)));
        label->SetText("Label number " + std::to_string(i));
        model->Append(label);
    }
    return model;
}

// A list view on a canvas over a vertical layout, bound to a new list control.
struct List {
    platform::SceneObject* root = nullptr;
    std::shared_ptr<AbstractListControl> control = KObject::Make<AbstractListControl>(Key("List"));

    explicit List(bool a_pooled) {
        platform::Engine& engine = TheEngine();
        root = engine.CreateObject("Canvas");
        root->AddBehavior<platform::Canvas>();
        platform::SceneObject* list = engine.CreateObject("List", root);
        list->AddBehavior<platform::RectTransform>()->SetSizeDelta({300.0F, 600.0F});
        list->AddBehavior<platform::WidgetRenderer>();
        platform::SceneObject* layout = engine.CreateObject("Layout", list);
        layout->AddBehavior<platform::RectTransform>()->SetSizeDelta({300.0F, 0.0F});
        layout->AddBehavior<platform::VerticalStackLayout>();
        auto* factory = list->AddBehavior<LabelFactory>();
        factory->SetPooled(a_pooled);
        factory->SetParent(layout);
        auto* manager =
            engine.CreateObject("Templates", list)
                ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
        auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
        record->ResourceId.Id = Key("Row");
        record->Object =
            std::make_shared<platform::Template>("Row", [](platform::SceneObject& a_row) {
                a_row.AddBehavior<platform::RectTransform>()->SetSizeDelta({300.0F, 24.0F});
                a_row.AddBehavior<platform::WidgetRenderer>();
                a_row.AddBehavior<platform::TextWidget>();
                a_row.AddBehavior<views::LabelKBehavior>();
            });
        manager->Add(record);
        list->AddBehavior<views::AbstractListControlKBehavior>()->SetComponent(control);
    }
    ~List() {
        control->Unload();
        TheEngine().Destroy(root);
        TheEngine().Step();
    }
    List(const List&) = delete;
    List& operator=(const List&) = delete;
};

void BindFreshList(benchmark::State& a_state) {
    const auto model = Labels("Fresh");
    List list(false);
    for (auto _ : a_state) {
        list.control->Load(model);
        a_state.PauseTiming();
        list.control->Unload();
        TheEngine().Step();
        a_state.ResumeTiming();
    }
    a_state.counters["views"] = kItems;
}

void RebindFromPool(benchmark::State& a_state) {
    const auto first = Labels("First");
    const auto second = Labels("Second");
    List list(true);
    list.control->Load(first);
    list.control->Unload();
    bool useSecond = true;
    for (auto _ : a_state) {
        list.control->Load(useSecond ? second : first);
        a_state.PauseTiming();
        list.control->Unload();
        useSecond = !useSecond;
        a_state.ResumeTiming();
    }
    a_state.counters["views"] = kItems;
}

void MemoryOverCycles(benchmark::State& a_state) {
    const int cycles = static_cast<int>(a_state.range(0));
    const auto first = Labels("First");
    const auto second = Labels("Second");
    double heapGrowth = 0.0;
    double objectGrowth = 0.0;
    for (auto _ : a_state) {
        List list(true);
        const auto cycle = [&list, &first, &second](int a_index) {
            list.control->Load(a_index % 2 == 0 ? first : second);
            list.control->Unload();
            TheEngine().Step();
        };
        for (int i = 0; i < 10; ++i) {
            cycle(i);
        }
        const auto heapBefore = static_cast<double>(mallinfo2().uordblks);
        const auto objectsBefore = static_cast<double>(SubtreeSize(*list.root));
        for (int i = 0; i < cycles; ++i) {
            cycle(i);
        }
        heapGrowth = static_cast<double>(mallinfo2().uordblks) - heapBefore;
        objectGrowth = static_cast<double>(SubtreeSize(*list.root)) - objectsBefore;
    }
    a_state.counters["heap_growth_bytes"] = heapGrowth;
    a_state.counters["object_growth"] = objectGrowth;
    a_state.counters["cycles"] = cycles;
}

}  // namespace

BENCHMARK(BindFreshList)->Unit(benchmark::kMillisecond);
BENCHMARK(RebindFromPool)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverCycles)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
