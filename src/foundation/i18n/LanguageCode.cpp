/*
 * Converts language codes to their short names and back through one table indexed by the code's
 * value, so both directions agree.
 */
#include "foundation/i18n/LanguageCode.h"

#include <array>

namespace NxaUtils::I18n {
namespace {

// The order must follow the enumerators' values: TW = 2 has to sit at index 2.
constexpr std::array<std::string_view, kLanguageCount> kNames = {"EN", "ZH", "TW", "RU", "ES",
                                                                 "PT", "FR", "DE", "JP", "KO"};

}  // namespace

std::string_view ToString(LanguageCode code) {
    const auto i = static_cast<int32_t>(code);
    return i >= 0 && i < kLanguageCount ? kNames[static_cast<size_t>(i)] : std::string_view();
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<LanguageCode>(i);
    return std::nullopt;
}

}  // namespace NxaUtils::I18n
