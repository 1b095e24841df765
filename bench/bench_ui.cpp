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
//
// The UI's drawing cost. A screen of 300 labels of ten words each (a grid of 10 columns by
// 30 rows on a 1920x1080 canvas) is drawn once, so its text is laid out and its glyphs are
// rendered, and then drawn again and again: through the window's renderer (SDL's software
// renderer into a surface of the screen's size, so no display is needed) and through the
// recording null backend (layout and the frame's walk alone). Each reports the mean cost
// of one frame against the 2 ms budget of a cached screen, and how many text segments were
// rendered anew while it ran (0: everything came from the cache).
//
// The in-game HUD's cost: a match of two computer players on the shipped content plays six
// turns, so both armies stand on the field; then every frame the HUD follows the next unit of
// either army as the in-game UI does when a unit is selected (the shown player, the stat
// frame, the node's unit icons, the action bar's points, a function bar mode, the mini map's
// selection and colours over the whole map), the engine steps one frame (the countdown's
// timer) and the frame is drawn through the window's renderer. It reports the mean frame
// against the 16 ms of one frame.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchTiming.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchScene.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDrawing.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/render/NullRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "platform/sdl/SdlRenderer.h"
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

// --- Drawing ---------------------------------------------------------------------------

constexpr int kColumns = 10;
constexpr int kRows = 30;
constexpr double kCachedBudgetMs = 2.0;

void BuildLabels(platform::Engine& a_engine) {
    platform::SceneObject* canvas = a_engine.CreateObject("Canvas");
    canvas->AddBehavior<platform::Canvas>();
    const platform::Vector2 cell{1920.0F / kColumns, 1080.0F / kRows};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            platform::SceneObject* object = a_engine.CreateObject("Label", canvas);
            auto* rect = object->AddBehavior<platform::RectTransform>();
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta(cell);
            rect->SetAnchoredPosition({column * cell.x, row * cell.y});
            auto* label = object->AddBehavior<platform::TextWidget>();
            label->SetFontSize(9);
            std::string text;
            for (int word = 0; word < 10; ++word) {
                text += (word == 0 ? "" : " ") + std::string("word") +
                        std::to_string(row * kColumns * 10 + column * 10 + word);
            }
            label->SetText(std::move(text));
        }
    }
}

// SDL's software renderer into a surface of the engine's screen size; the renderer is none,
// with the reason, when SDL cannot make it.
struct ScreenSurface {
    explicit ScreenSurface(platform::Engine& a_engine)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, a_engine.Screen().Width(),
                                                 a_engine.Screen().Height(), 32,
                                                 SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer == nullptr) {
            error = "SDL's software renderer cannot start: " + std::string(SDL_GetError());
        }
    }
    ~ScreenSurface() {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }
    ScreenSurface(const ScreenSurface&) = delete;
    ScreenSurface& operator=(const ScreenSurface&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::string error;
};

template <class Draw>
void DrawCachedFrames(benchmark::State& a_state, Draw a_draw) {
    a_draw();  // lays the text out and renders its glyphs
    const double meanMs = bench::TimedIterationsMeanMs(a_state, a_draw);
    a_state.counters["mean_draw_ms"] = meanMs;
    a_state.counters["budget_used_pct"] = meanMs / kCachedBudgetMs * 100.0;
    a_state.counters["labels"] = kColumns * kRows;
}

void DrawLabelsInTheWindowRenderer(benchmark::State& a_state) {
    platform::Engine engine;
    BuildLabels(engine);
    ScreenSurface surface(engine);
    if (surface.renderer == nullptr) {
        a_state.SkipWithError(surface.error.c_str());
        return;
    }
    {
        platform::sdl::SdlRenderer renderer(surface.renderer);
        std::int64_t renderedBefore = 0;
        DrawCachedFrames(a_state, [&] {
            platform::DrawFrame(engine, renderer);
            if (renderedBefore == 0) {
                renderedBefore = renderer.TextRendered();
            }
        });
        a_state.counters["segments_rendered_while_cached"] =
            static_cast<double>(renderer.TextRendered() - renderedBefore);
        a_state.counters["text_textures"] = static_cast<double>(renderer.TextTextures());
    }
}

void DrawLabelsRecorded(benchmark::State& a_state) {
    platform::Engine engine;
    BuildLabels(engine);
    platform::NullRenderer renderer;
    DrawCachedFrames(a_state, [&] { platform::DrawFrame(engine, renderer); });
    a_state.counters["draw_calls"] = static_cast<double>(renderer.Calls().size());
}

// --- The in-game HUD --------------------------------------------------------------------

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

std::shared_ptr<platform::Template> MiniMapTemplate(const char* a_name, bool a_image, bool a_text) {
    return std::make_shared<platform::Template>(
        a_name, [a_image, a_text](platform::SceneObject& a_root) {
            auto* rect = a_root.AddBehavior<platform::RectTransform>();
            rect->SetSizeDelta({20.0F, 14.0F});
            a_root.AddBehavior<platform::WidgetRenderer>();
            if (a_image) {
                a_root.AddBehavior<platform::ImageWidget>();
            }
            if (a_text) {
                a_root.AddBehavior<platform::TextWidget>()->SetFontSize(10);
            }
        });
}

void HudWithBothArmies(benchmark::State& a_state) {
    if (platform::ResourcesPath().empty()) {
        platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    }
    kel::game::crafting::Constants::Init(3, 4);
    kel::StartLibrary();
    platform::Engine engine;
    std::optional<kel::match::MatchContent> content = kel::match::MatchContent::Load();
    if (!content.has_value()) {
        a_state.SkipWithError("the match content cannot be read");
        return;
    }
    kel::match::MatchScene scene(engine, std::move(*content));
    std::vector<kel::game::input::IInputSystemPtr> inputs;
    std::vector<kel::game::unit::FactionPtr> sides;
    for (int player = 0; player < 2; ++player) {
        auto input = kel::game::input::ActionInputSystemFactory::Create(
            scene.SideConfiguration(
                player, kel::game::unit::Keys::Player().AIPlayerType,
                kel::match::MatchSide{
                    kel::structure::Key(player == 0 ? "Council" : "Vuzu"), 0, {}}),
            &scene.Map().Level(), scene.Loader(), 60);
        input->BuildHero();
        sides.push_back(input->Player());
        inputs.push_back(std::move(input));
    }
    auto rounds = KObject::Make<kel::game::input::RoundSystem>(inputs, 30.0F);
    std::vector<std::shared_ptr<kel::game::input::AIInputSystemController>> computers;
    for (const auto& input : inputs) {
        computers.push_back(KObject::Make<kel::game::input::AIInputSystemController>(
            input, rounds, &scene.Map().Level()));
    }
    rounds->ActivateFirstPlayer();
    for (int turn = 0; turn < 6; ++turn) {
        computers[rounds->ActivePlayerInput() == inputs[0] ? 0 : 1]->PerformTurn();
    }
    std::vector<kel::game::unit::ActorPtr> units;
    for (const auto& side : sides) {
        for (const auto& [id, unit] : side->BuildUnits()) {
            units.push_back(unit);
        }
    }

    platform::SceneObject* canvas = engine.CreateObject("GameUI");
    canvas->AddBehavior<platform::Canvas>()->SetReferenceResolution({800.0F, 600.0F});
    auto* view = vandrel::hud::scenes::BuildHud(*canvas);
    auto window =
        KObject::Make<vandrel::hud::GameWindow>(rounds, nullptr, nullptr, nullptr, nullptr);
    view->SetComponent(window);
    platform::SceneObject* mapLayout = engine.CreateObject("MiniMap", canvas);
    mapLayout->AddBehavior<platform::RectTransform>()->SetSizeDelta({200.0F, 120.0F});
    mapLayout->AddBehavior<platform::HorizontalStackLayout>();
    auto* miniMap = mapLayout->AddBehavior<vandrel::minimap::engine::MiniMapKBehavior>();
    miniMap->SetLaneLayout(mapLayout);
    miniMap->SetLaneTemplate(
        std::make_shared<platform::Template>("Lane", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({22.0F, 120.0F});
            a_root.AddBehavior<platform::VerticalStackLayout>();
        }));
    miniMap->SetNodeTemplate(MiniMapTemplate("Node", true, false));
    miniMap->SetNodeConnectionTemplate(MiniMapTemplate("ConnectionNode", true, false));
    miniMap->SetFactionLabel(MiniMapTemplate("Player", true, true));
    miniMap->SetNodeLabel(MiniMapTemplate("Number", false, true));
    miniMap->SetLaneLabel(MiniMapTemplate("LaneName", false, true));
    miniMap->Init(&scene.Map().Level(), {{"Player1", kel::structure::Key("Color.Red")},
                                         {"Player0", kel::structure::Key("Color.Blue")}});

    ScreenSurface surface(engine);
    if (surface.renderer == nullptr) {
        a_state.SkipWithError(surface.error.c_str());
        return;
    }
    {
        platform::sdl::SdlRenderer renderer(surface.renderer);
        window->RoundTimeLeftLabel()->Start();
        window->ActionBar()->Show();
        std::size_t next = 0;
        const double meanMs = bench::TimedIterationsMeanMs(a_state, [&] {
            const auto& unit = units[next++ % units.size()];
            const auto side = unit->Faction();
            window->SelectHumanFaction(side);
            miniMap->SetFaction(side);
            window->SelectUnit(unit);
            auto* slot = unit->CurrentSlot();
            window->NodeUnitList()->Load(slot);
            miniMap->Select(slot != nullptr ? slot->Parent() : nullptr);
            window->ActionBar()->SetMaxActionCount(3);
            window->ActionBar()->SetRemainingActionCount(static_cast<int>(next % 4));
            if (next % 2 == 0) {
                window->ButtonFunctionBar()->HeroMode();
            } else {
                window->ButtonFunctionBar()->UnitMode();
            }
            window->ButtonFunctionBar()->Default();
            engine.Step();
            platform::DrawFrame(engine, renderer);
        });
        a_state.counters["mean_frame_ms"] = meanMs;
        a_state.counters["frame_used_pct"] = meanMs / kFrameBudgetMs * 100.0;
        a_state.counters["units_on_field"] = static_cast<double>(units.size());
    }
    view->RemoveComponent();
    scene.ReturnUnits(sides);
}

}  // namespace

BENCHMARK(BindFreshList)->Unit(benchmark::kMillisecond);
BENCHMARK(RebindFromPool)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverCycles)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawLabelsInTheWindowRenderer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawLabelsRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(HudWithBothArmies)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int a_argc, char** a_argv) {
    return bench::BenchMain(a_argc, a_argv);
}
