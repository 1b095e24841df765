/*
 * Tests the static lookups of Translator against a small database that SetUp installs as the
 * packaged image. A lookup tries the chosen language, then English, and at last gives the path of
 * the key itself. Texts are kept per namespace after the first read, so some tests change the
 * database file in between to tell cached texts from fresh ones. The translator is a singleton
 * behaviour in the engine, and the last tests follow it through a scene load and its destruction.
 */
#include "data/translation/Translator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/translation/Keys.h"
#include "data/translation/TranslationFixture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"

using kel::Box;
using kel::structure::Key;
using kel::translation::Translator;

namespace {

class TranslatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        const std::string source = datatest::DataPath("source.db");
        // The rows are chosen for the fallbacks: German has only "Start", so "Quit" must come from
        // English, and "Broken" has a brace that is not closed. The five different ids give five
        // rows in Key, as "Start" is shared by both languages.
        datatest::BuildTranslations(source, {
                                                {"English", "UI", "Start", "Start game"},
                                                {"English", "UI", "Quit", "Quit"},
                                                {"English", "UI", "Greeting", "{0} meets {1}"},
                                                {"English", "UI", "Broken", "{0 meets"},
                                                {"English", "Hero", "Gladius", "Gladius"},
                                                {"German", "UI", "Start", "Spiel starten"},
                                            });
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        // copy_file throws when the target exists, so the resources folder must not hold an image
        // yet.
        std::filesystem::copy_file(source, image);
        testsupport::ClearEngineLog();
    }
    // True when nothing reached the log but the lines of making the log and the translator.
    static bool NothingLogged() {
        // rfind with position 0 can match only at the start, which makes it a prefix test. An
        // entry that starts with neither text makes the result false.
        for (const auto& entry : testsupport::EngineLog()) {
            if (entry.text.rfind("[Singleton] An instance of KEL.Lib.Translation.Translator", 0) !=
                    0 &&
                entry.text.rfind("Loggs are located in", 0) != 0) {
                return false;
            }
        }
        return true;
    }

    const Key m_ui{"UI"};
    const Key m_dialog{"Dialog"};
};

}  // namespace

TEST_F(TranslatorTest, LooksUpTextsPerNamespaceAndFallsBackToTheKeyPath) {
    // "Council.Gladius" is looked up by its full path: the "Gladius" text of the same namespace is
    // not used for it, and the whole path comes back.
    const struct {
        const char* id;
        Key space;
        const char* expected;
    } cases[] = {
        {"Start", m_ui, "Start game"},       {"Nope", m_ui, "Nope"},
        {"Start", m_dialog, "Start"},  // texts are per namespace
        {"Gladius", Key("Hero"), "Gladius"}, {"Council.Gladius", Key("Hero"), "Council.Gladius"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(Translator::Translation(Key(testCase.id), testCase.space), testCase.expected)
            << testCase.id;
    }
    // Three of the cases find no text, yet a miss in Translation logs nothing, unlike one in
    // DefaultTranslation.
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TranslatorTest, FormatsTheTextWithTextOrValueArguments) {
    EXPECT_EQ(Translator::Translation(Key("Greeting"), m_ui, std::vector<std::string>{"Ana", "Bo"}),
              "Ana meets Bo");
    // Boxed values are turned into text first, and a boolean is written with a capital letter.
    EXPECT_EQ(Translator::Translation(Key("Greeting"), m_ui, std::vector<Box>{Box(3), Box(true)}),
              "3 meets True");
    // Without a text there is nothing to format, so the path comes back and the argument is
    // dropped.
    EXPECT_EQ(Translator::Translation(Key("Nope"), m_ui, std::vector<std::string>{"x"}), "Nope");
}

TEST_F(TranslatorTest, ATextWithAMalformedPlaceholderStandsAsItIsWithAWarning) {
    EXPECT_EQ(Translator::Translation(Key("Broken"), m_ui, std::vector<std::string>{"Ana"}),
              "{0 meets");
    EXPECT_TRUE(testsupport::EngineLogContains("malformed placeholder"));
    // Cleared so that the second check cannot be met by the first warning. With one argument {0}
    // could be filled and {1} could not; the text is then left whole instead of becoming "Ana
    // meets {1}".
    testsupport::ClearEngineLog();
    // naming an argument that is not given is malformed too
    EXPECT_EQ(Translator::Translation(Key("Greeting"), m_ui, std::vector<std::string>{"Ana"}),
              "{0} meets {1}");
    EXPECT_TRUE(testsupport::EngineLogContains("malformed placeholder"));
}

TEST_F(TranslatorTest, ReadsTheDatabaseOncePerNamespace) {
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Start game");
    // This is the working copy in the data folder, which the first lookup has put there from the
    // packaged image. The open translator reads this file, so the change has to be made here.
    const std::string copy = datatest::DataPath("DB/Translations.db");
    datatest::RunSql(copy,
                     "UPDATE English SET Text = 'Changed';"
                     "INSERT INTO Namespace VALUES (" +
                         datatest::Hash("Dialog") +
                         ", 'Dialog');"
                         "INSERT INTO Key VALUES (" +
                         datatest::Hash("Yes") +
                         ", 'Yes');"
                         "INSERT INTO English VALUES (" +
                         datatest::Hash("Yes") + ", 'Yes!', " + datatest::Hash("Dialog") + ");");
    // "Quit" was not asked for before, but the lookup of "Start" loaded the whole UI namespace, so
    // the old text is still given.
    EXPECT_EQ(Translator::Translation(Key("Quit"), m_ui), "Quit");     // cached before the change
    EXPECT_EQ(Translator::Translation(Key("Yes"), m_dialog), "Yes!");  // first read of Dialog
}

TEST_F(TranslatorTest, DefaultTranslationIsTheEnglishTextOrLogsAndGivesThePath) {
    Translator::SetLanguage(kel::translation::Keys::Language().German);
    // German has its own text for "Start", and the default translation passes it over for the
    // English one.
    EXPECT_EQ(Translator::DefaultTranslation(Key("Start"), m_ui), "Start game");
    EXPECT_TRUE(NothingLogged());
    EXPECT_EQ(Translator::DefaultTranslation(Key("Nope"), m_ui), "Nope");
    EXPECT_TRUE(
        testsupport::EngineLogContains("Translator cant find DEFAULT translation for Nope UI "));
}

// The three keys each stop at a different step: "Start" has a German row, "Quit" only an English
// one, and "Nope" has none.
TEST_F(TranslatorTest, AnotherLanguageFallsBackToEnglishThenToThePath) {
    Translator::SetLanguage(kel::translation::Keys::Language().German);
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Spiel starten");
    EXPECT_EQ(Translator::Translation(Key("Quit"), m_ui), "Quit");
    EXPECT_EQ(Translator::Translation(Key("Nope"), m_ui), "Nope");
}

TEST_F(TranslatorTest, ALanguageThatIsNotATableNameReadsNothing) {
    // A language names a table, so its text would end up inside the SQL statement. This one is
    // refused as a name before it is used in a query.
    Translator::SetLanguage(Key("English WHERE 1; DROP TABLE Key"));
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Start game");  // the English fallback
    EXPECT_TRUE(testsupport::EngineLogContains("is not valid"));
    // The count of 5 matches the different ids from SetUp, so the table is intact and the DROP did
    // not run.
    EXPECT_EQ(
        datatest::QueryInt(datatest::DataPath("DB/Translations.db"), "SELECT COUNT(*) FROM Key"),
        5);
}

TEST_F(TranslatorTest, ARowWithoutTextIsSkippedWithAWarning) {
    // No lookup has run yet, so the row can go into the packaged image and reaches the translator
    // with its first read.
    datatest::RunSql((testsupport::ResourcesFolder() / "DB" / "Translations.db").string(),
                     "INSERT INTO Key VALUES (" + datatest::Hash("Empty") +
                         ", 'Empty');"
                         "INSERT INTO English VALUES (" +
                         datatest::Hash("Empty") + ", NULL, " + datatest::Hash("UI") + ");");
    Translator::CacheTranslations(m_ui);
    EXPECT_TRUE(
        testsupport::EngineLogContains("SQLite Database reads in English value of Text is null"));
    // The NULL row counts as missing and gives the path, while the other rows of the namespace are
    // still loaded.
    EXPECT_EQ(Translator::Translation(Key("Empty"), m_ui), "Empty");
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Start game");
}

TEST_F(TranslatorTest, IsOneKeptBehaviorThatSurvivesSceneLoadsWithItsCache) {
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Start game");
    Translator* translator = Translator::Instance();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(translator->Object().Name(), "Singleton.KEL.Lib.Translation.Translator");
    EXPECT_TRUE(translator->Object().GetScene().IsKeptScene());

    // A translator that was made anew or read again after the scene load would now give "X".
    datatest::RunSql(datatest::DataPath("DB/Translations.db"), "UPDATE English SET Text = 'X';");
    AddScene("Next", [](platform::Scene&) {});
    (void)Engine().Scenes().LoadSceneAsync("Next", platform::LoadSceneMode::Single);
    // The load is asynchronous and needs some frames to finish; the assertion after it makes sure
    // the scene has really changed.
    StepFrames(3);
    ASSERT_EQ(Engine().Scenes().ActiveScene().Name(), "Next");
    EXPECT_EQ(Translator::Instance(), translator);
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Start game");  // still cached
}

TEST_F(TranslatorTest, AfterTheTranslatorIsDestroyedLookupsGiveTheKeyPathWithAWarning) {
    Translator* translator = Translator::Instance();
    ASSERT_NE(translator, nullptr);
    // From here on the singleton is not made again: lookups give the path even though the database
    // has the text, and setting the language or caching has no effect but the warning.
    Engine().DestroyImmediate(&translator->Object());
    testsupport::ClearEngineLog();
    EXPECT_EQ(Translator::Translation(Key("Start"), m_ui), "Start");
    EXPECT_EQ(Translator::Translation(Key("Greeting"), m_ui, std::vector<std::string>{"A", "B"}),
              "Greeting");
    EXPECT_EQ(Translator::DefaultTranslation(Key("Start"), m_ui), "Start");
    Translator::SetLanguage(kel::translation::Keys::Language().German);
    Translator::CacheTranslations(m_ui);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Instance 'KEL.Lib.Translation.Translator' already destroyed on application quit"));
    // Finding no object proves that none of the calls above created a second translator.
    EXPECT_EQ(Engine().FindObjectOfType<Translator>(), nullptr);
}
