#pragma once
// Translator: answers every text lookup of the system by text id and namespace, in the
// current language (English), falling back to the English text and then to the text id's
// full path, so that a missing text shows its key instead of nothing.
//
// The static operations work on the process-wide instance, made on first use with a
// TranslationDB on the packaged translations. Instance() is the one place that says where
// that instance lives; it is a plain singleton until the engine-side global singleton
// behaviour exists, which will then carry the instance across scene changes.

#include <memory>
#include <string>
#include <vector>

#include "core/basic/Box.h"
#include "core/structure/Key.h"
#include "core/structure/Singleton.h"
#include "data/translation/TranslationDB.h"

namespace kel::translation {

class Translator {
public:
    // The process-wide translator, made on first use.
    static Translator& Instance();

    // The text of the id in the namespace (see the fallbacks above); nothing is logged.
    static std::string Translation(const structure::Key& a_id, const structure::Key& a_namespace);
    // The text used as a composite format with the arguments as {0}, {1}, ...; a text with a
    // malformed placeholder is given as it stands, with a warning.
    static std::string Translation(const structure::Key& a_id, const structure::Key& a_namespace,
                                   const std::vector<std::string>& a_arguments);
    static std::string Translation(const structure::Key& a_id, const structure::Key& a_namespace,
                                   const std::vector<Box>& a_arguments);
    // The English text; when missing, logs "Translator cant find DEFAULT translation for {0}
    // {1} " and gives the id's full path.
    static std::string DefaultTranslation(const structure::Key& a_id,
                                          const structure::Key& a_namespace);
    // Changes the current language.
    static void SetLanguage(const structure::Key& a_language);
    // Reads the namespace of the current language ahead of its first lookup.
    static void CacheTranslations(const structure::Key& a_namespace);

private:
    friend class structure::Singleton<Translator>;
    // A translator over the translations database, in English.
    Translator();
    explicit Translator(std::shared_ptr<TranslationDB> a_translationDB);

    std::string translation(const structure::Key& a_id, const structure::Key& a_namespace);
    std::string formatted(const structure::Key& a_id, const structure::Key& a_namespace,
                          const std::vector<std::string>& a_arguments);
    std::string defaultTranslation(const structure::Key& a_id, const structure::Key& a_namespace);

    std::shared_ptr<TranslationDB> m_translationDB;
    structure::Key m_languange;
};

}  // namespace kel::translation
