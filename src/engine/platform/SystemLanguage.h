#pragma once

#include <string_view>

namespace engine {

// The device languages the game tells apart.
enum class SystemLanguage {
    Unknown,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    ChineseSimplified,
    ChineseTraditional,
};

// English name, for log lines ("ChineseSimplified").
std::string_view ToString(SystemLanguage language);

// From a POSIX locale or language tag: "zh_CN.UTF-8", "zh-Hant", "pt_BR", "C".
SystemLanguage LanguageFromLocale(std::string_view locale);

// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first that is set.
SystemLanguage LanguageFromEnvironment();

}  // namespace engine
