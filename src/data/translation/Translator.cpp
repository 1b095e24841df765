/*
 * Finds the text for an id in the current language and falls back step by step until something can
 * be shown. The static operations forward to the single instance, whose members look up the tables
 * of TranslationDB; the language is state shared by all callers. Formatting comes last, on
 * whichever text the lookup gave.
 */
#include "data/translation/Translator.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/translation/Keys.h"

namespace kel::translation {
namespace {

using structure::Key;

constexpr std::string_view kTag = "Translator";

}  // namespace

Translator::Translator()
    : m_translationDB(std::make_shared<TranslationDB>()), m_languange(Keys::Language().English) {}

// Tries the current language, then English, then the id's full path. A text that is present but
// empty counts as found and stops the search. With German set and an id only in the English table,
// the English text is returned without a log entry.
std::string Translator::translation(const Key& a_id, const Key& a_namespace) {
    const auto& current = m_translationDB->Translations(m_languange, a_namespace);
    if (const auto found = current.find(a_id); found != current.end()) {
        return found->second;
    }
    const Key& english = Keys::Language().English;
    // When English is current, its table has just been searched, so a second lookup is skipped.
    if (m_languange != english) {
        const auto& fallback = m_translationDB->Translations(english, a_namespace);
        if (const auto found = fallback.find(a_id); found != fallback.end()) {
            return found->second;
        }
    }
    return a_id.FullPath();
}

std::string Translator::formatted(const Key& a_id, const Key& a_namespace,
                                  const std::vector<std::string>& a_arguments) {
    const std::string text = translation(a_id, a_namespace);
    // Texts come from the database, so their placeholders are checked against the number of
    // arguments before formatting; a text that fails is shown raw.
    if (!IsWellFormedFormat(text, a_arguments.size())) {
        debug::Logger::Warning(
            kTag,
            Format("Translation {0} {1} has a malformed placeholder and is not formatted: {2}",
                   a_id, a_namespace, text));
        return text;
    }
    return FormatTexts(text, a_arguments);
}

// Ignores the current language and, unlike translation, logs an error when the English text is
// missing.
std::string Translator::defaultTranslation(const Key& a_id, const Key& a_namespace) {
    const auto& english = m_translationDB->Translations(Keys::Language().English, a_namespace);
    if (const auto found = english.find(a_id); found != english.end()) {
        return found->second;
    }
    debug::Logger::Error(
        kTag, Format("Translator cant find DEFAULT translation for {0} {1} ", a_id, a_namespace));
    return a_id.FullPath();
}

// The static operations below give the text id's full path when there is no translator
// (after it was destroyed; Instance() has warned).

std::string Translator::Translation(const Key& a_id, const Key& a_namespace) {
    Translator* translator = Instance();
    return translator != nullptr ? translator->translation(a_id, a_namespace) : a_id.FullPath();
}

std::string Translator::Translation(const Key& a_id, const Key& a_namespace,
                                    const std::vector<std::string>& a_arguments) {
    Translator* translator = Instance();
    return translator != nullptr ? translator->formatted(a_id, a_namespace, a_arguments)
                                 : a_id.FullPath();
}

// Turns the boxed values into text in their order, then shares the string overload, so both kinds
// of argument get the same check and fallback.
std::string Translator::Translation(const Key& a_id, const Key& a_namespace,
                                    const std::vector<Box>& a_arguments) {
    std::vector<std::string> texts;
    texts.reserve(a_arguments.size());
    for (const Box& argument : a_arguments) {
        texts.push_back(argument.ToString());
    }
    return Translation(a_id, a_namespace, texts);
}

std::string Translator::DefaultTranslation(const Key& a_id, const Key& a_namespace) {
    Translator* translator = Instance();
    return translator != nullptr ? translator->defaultTranslation(a_id, a_namespace)
                                 : a_id.FullPath();
}

// Affects later lookups only: strings already returned do not change, and tables of the previous
// language stay cached for a switch back.
void Translator::SetLanguage(const Key& a_language) {
    if (Translator* translator = Instance()) {
        translator->m_languange = a_language;
    }
}

// Loads the current language only, so call it after SetLanguage. With German set, the English
// table of the namespace is still read at the first id that German lacks.
void Translator::CacheTranslations(const Key& a_namespace) {
    if (Translator* translator = Instance()) {
        translator->m_translationDB->CacheTranslations(translator->m_languange, a_namespace);
    }
}

}  // namespace kel::translation
