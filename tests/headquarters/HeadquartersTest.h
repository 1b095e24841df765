#pragma once
// The fixture of the headquarters tests: a headless engine whose packaged resources hold the
// shipped user base and research images of both factions. Build() makes a faction's state the
// way a headquarters screen does (a controller in a scene of its own, loaded on top of the
// engine's first scene, where the timers live) and first unloads the scene of the state built
// before, so every Build is a restart of the game over the files as they are. The files are
// read back with SQLite directly.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/unit/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseStateManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"
#include "support/QueryInt.h"
#include "support/TestEnvironment.h"

namespace hqtest {

using kel::structure::Key;
using vandrel::base::BaseStateManagerPtr;

// The packaged image of the name ("CouncilUserBase").
inline std::filesystem::path Packaged(const std::string& a_image) {
    return std::filesystem::path(VANDREL_PACKAGED_RESOURCES) / "DB" / (a_image + ".db");
}

// The single integer of a query on the file (-1 without a row), through a read-write
// connection, so a journal left by a killed process is rolled back first.
inline std::int64_t Scalar(const std::filesystem::path& a_path, const std::string& a_query) {
    return testsupport::QueryInt(a_path, a_query, testsupport::QueryOpen::ReadWrite);
}

// Every row of the file's state tables as one text, each table in a fixed order.
inline std::string Snapshot(const std::filesystem::path& a_path) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "unreadable";
    }
    for (const char* query :
         {"SELECT 'Stat', IdKey, StatKey, Value FROM Stat ORDER BY IdKey, StatKey",
          "SELECT 'Progress', ProgressID, ProgressTypeKey, StartTime, EndTime FROM Progress "
          "ORDER BY ProgressID",
          "SELECT 'DeckStock', AquiredID, AquiredAmount FROM DeckStock ORDER BY AquiredID",
          "SELECT 'ResearchCompleted', ResearchKey FROM ResearchCompleted ORDER BY ResearchKey"}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK) {
            text += "no table;";
            continue;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* value = sqlite3_column_text(statement, column);
                text += value != nullptr ? reinterpret_cast<const char*>(value) : "NULL";
                text += ' ';
            }
            text += ';';
        }
        sqlite3_finalize(statement);
        text += '\n';
    }
    sqlite3_close(db);
    return text;
}

inline std::string Hash(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

class HeadquartersTest : public testsupport::EngineTest {
protected:
    HeadquartersTest() {
        std::filesystem::create_directories(testsupport::ResourcesFolder() / "DB");
        for (const char* image :
             {"CouncilUserBase", "VuzuUserBase", "CouncilResearch", "VuzuResearch"}) {
            std::filesystem::copy_file(Packaged(image),
                                       testsupport::ResourcesFolder() / "DB" / (std::string(image) + ".db"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        testsupport::ClearEngineLog();
    }

    // Pending picture loads hold their gatherers until they end: they end before the engine.
    void TearDown() override {
        CloseScene();
        StepFrames(30);
    }

    // Restarts the game into the faction's headquarters: the scene of the state built before
    // unloads, a new scene with a new controller loads, and the controller builds the state.
    BaseStateManagerPtr Build(const Key& a_faction = Council()) {
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
            vandrel::unit::Keys::Faction().Faction, a_faction);
        return BuildStored();
    }
    // As Build, with whatever the store holds under "Faction".
    BaseStateManagerPtr BuildStored() {
        CloseScene();
        const std::string name = "Headquarters" + std::to_string(++m_scenes);
        AddScene(name, [](platform::Scene&) {});
        const auto load =
            Engine().Scenes().LoadSceneAsync(name, platform::LoadSceneMode::Additive);
        EXPECT_TRUE(StepUntil([&load] { return load->IsDone(); }));
        m_scene = name;
        platform::Scene* scene = Engine().Scenes().FindScene(name);
        auto* controller = scene->CreateObject("BaseResourceController")
                               ->AddBehavior<vandrel::base::BaseResourceController>();
        (void)controller->LoadProgressSystem();
        return controller->BaseStateManager();
    }
    // Unloads the scene of the state built last, which ends that state.
    void CloseScene() {
        if (m_scene.empty()) {
            return;
        }
        const auto unload = Engine().Scenes().UnloadSceneAsync(m_scene);
        EXPECT_TRUE(StepUntil([&unload] { return unload->IsDone(); }));
        m_scene.clear();
    }
    // Lets the progress controller tick once (its timer runs on frame time: 1.0 s).
    void Tick() { StepFrames(61); }
    // Moves the wall clock on and ticks.
    void Pass(double a_seconds) {
        Clock().AdvanceSeconds(a_seconds);
        Tick();
    }

    static const Key& Council() { return vandrel::unit::Keys::Faction().Council; }
    static const Key& Vuzu() { return vandrel::unit::Keys::Faction().Vuzu; }
    static std::filesystem::path UserBase(const Key& a_faction = Council()) {
        return testsupport::DataFolder() / "DB" / (a_faction.FullPath() + "UserBase.db");
    }
    static std::int64_t Query(const std::string& a_query, const Key& a_faction = Council()) {
        return Scalar(UserBase(a_faction), a_query);
    }
    // The stored balance (-1 without a row).
    static std::int64_t StoredRad(const Key& a_faction = Council()) {
        return Query("SELECT Value FROM Stat WHERE IdKey = " + Hash(Key("Base")) +
                         " AND StatKey = " + Hash(Key("Rad")),
                     a_faction);
    }
    static std::int64_t StoredStock(const Key& a_deck, const Key& a_faction = Council()) {
        return Query("SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " + Hash(a_deck),
                     a_faction);
    }
    static std::int64_t StoredProgresses(const Key& a_type, const Key& a_faction = Council()) {
        return Query("SELECT COUNT(*) FROM Progress WHERE ProgressTypeKey = " + Hash(a_type),
                     a_faction);
    }
    // Sets the stored balance of the faction's file (made when missing by a first Build).
    static void SetStoredRad(std::int64_t a_rad, const Key& a_faction = Council()) {
        (void)Query("UPDATE Stat SET Value = " + std::to_string(a_rad) + " WHERE IdKey = " +
                        Hash(Key("Base")) + " RETURNING 1",
                    a_faction);
    }

    const Key DeckA{"Deck.A", 101};
    const Key DeckB{"Deck.B", 102};

private:
    int m_scenes = 0;
    std::string m_scene;
};

}  // namespace hqtest
