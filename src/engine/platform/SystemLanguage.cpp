/*
 * Turns a locale string into one of the known languages by cutting it down step by step: first
 * list entry, then without encoding and modifier, then the part before the region. Chinese is
 * decided by what follows "zh", the others by a table of two-letter codes. The environment lookup
 * feeds the same parser.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: tolower is undefined for negative char values, which non-ASCII bytes can
    // be.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Unknown: break;
    }
    return "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // LANGUAGE may list several ("zh_CN:en"); the first one wins.
    locale = locale.substr(0, locale.find(':'));
    // "pt_BR.UTF-8" becomes "pt_br" here and "pt" on the next line.
    const std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
    const std::string primary = tag.substr(0, tag.find_first_of("_-"));
    if (primary == "zh") {
        // What follows "zh" and its separator; a bare "zh" has nothing there and counts as
        // Simplified.
        const std::string region = tag.size() > 3 ? tag.substr(3) : "";
        // A prefix test for the script, so "zh-Hant-TW" matches with "hant-tw", while "zh-Hans-HK"
        // stays Simplified.
        const bool traditional = region == "tw" || region == "hk" || region == "mo" || region.rfind("hant", 0) == 0;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 9> kPrimary{{
        {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},
    }};
    for (const auto& [code, language] : kPrimary) {
        if (primary == code) return language;
    }
    // Reached by "C", "POSIX" and languages outside the table.
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even if its language is unknown: LANGUAGE=nl with
        // LANG=fr_FR gives Unknown.
        if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
