#pragma once
// Translator: answers every text lookup of the system by text id and namespace, in the
// current language (English), falling back to the English text and then to the text id's
// full path, so that a missing text shows its key instead of nothing.
//
// A global singleton behaviour: the static operations work on the one instance of the run,
// found in the loaded scenes or made on first use (on the kept object
// "Singleton.KEL.Lib.Translation.Translator"), which survives scene loads and keeps its
// TranslationDB (and so its cache) for the rest of the run. Once the translator has been
// destroyed (application quit) no other is made: lookups then give the text id's full path.

#include <memory>
#include <string>
#include <vector>

#include "core/basic/Box.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "data/translation/TranslationDB.h"

namespace kel::translation {

class Translator : public structure::SingletonGlobalBehavior<Translator> {
public:
    // A translator over the translations database (the packaged image copied over the
    // writable one), in English.
    Translator();

    // The text of the id in the namespace (see the fallbacks above); nothing is logged. Every
    // static operation needs a running engine.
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
    // Changes the current language (nothing without a translator).
    static void SetLanguage(const structure::Key& a_language);
    // Reads the namespace of the current language ahead of its first lookup.
    static void CacheTranslations(const structure::Key& a_namespace);

private:
    std::string translation(const structure::Key& a_id, const structure::Key& a_namespace);
    std::string formatted(const structure::Key& a_id, const structure::Key& a_namespace,
                          const std::vector<std::string>& a_arguments);
    std::string defaultTranslation(const structure::Key& a_id, const structure::Key& a_namespace);

    std::shared_ptr<TranslationDB> m_translationDB;
    structure::Key m_languange;
};

}  // namespace kel::translation

KEL_TYPE_NAME(kel::translation::Translator, "KEL.Lib.Translation.Translator")
