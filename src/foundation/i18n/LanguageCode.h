#pragma once
// The languages a word table can carry; table columns and the saved setting use these names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace NxaUtils::I18n {

enum class LanguageCode : int32_t { EN = 0, ZH = 1, TW = 2, RU = 3, ES = 4, PT = 5, FR = 6, DE = 7, JP = 8, KO = 9 };

inline constexpr int kLanguageCount = 10;

// "EN", "ZH", ...; "" for a value outside the enumeration.
std::string_view ToString(LanguageCode code);
// Exactly one of the names, or nothing.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

}  // namespace NxaUtils::I18n
