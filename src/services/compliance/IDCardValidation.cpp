/*
 * Checks names and identity numbers by their form alone. CheckIDCard picks a path by length; both
 * paths test the digits first, then the area code, then the birth date, and the 18-character path
 * ends with a check character. The digit test has to stay first, because later steps dereference
 * ParseDigits results without checking them.
 */
#include "services/compliance/IDCardValidation.h"

#include <utf8.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/WallClock.h"

namespace NxaNative::Compliance {
namespace {

// Province-level area codes, the first two digits of a number.
constexpr std::string_view kAddressPrefixes =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11, hence 11 entries; x stands at remainder 2.
constexpr std::string_view kCheckChars = "10x98765432";

// Digits only: no sign, no blanks.
std::optional<std::int64_t> ParseDigits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // std::from_chars alone would accept a leading minus.
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value too large for 64 bits ends here; 18 digits still fit.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Ranges are tested before the narrowing casts below; ok() then rejects days the month lacks,
    // such as 30 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(year)),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return date.ok();
}

// A birth date a person can have: a real date from 1900 on and not after today.
bool IsBirthDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < 1900 || !IsDate(year, month, day)) return false;
    const engine::LocalDateTime today = engine::WallClock::Now();
    // Packed as yyyymmdd, so whole dates compare as numbers: 5 March 2001 becomes 20010305.
    const std::int64_t asked = year * 10000 + month * 100 + day;
    return asked <= static_cast<std::int64_t>(today.year) * 10000 + today.month * 100 + today.day;
}

}  // namespace

bool IDCardValidation::CheckRealName(std::string_view name) {
    if (name.empty()) return false;
    // Must precede the loop, as utf8::next throws on malformed text.
    if (!utf8::is_valid(name.begin(), name.end())) return false;
    auto it = name.begin();
    while (it != name.end()) {
        // One ASCII character, even a space or a Latin letter, fails the whole name.
        if (utf8::next(it, name.end()) <= 127) return false;
    }
    return true;
}

bool IDCardValidation::CheckIDCard(std::string_view id) {
    if (id.size() == 18) return CheckIDCard18(id);
    if (id.size() == 15) return CheckIDCard15(id);
    return false;
}

bool IDCardValidation::HasAddressPrefix(std::string_view id) {
    // The x separators stop a match across two codes: in "1122" a search for 12 would succeed
    // wrongly. The callers have already made sure that both characters are digits.
    return kAddressPrefixes.find(id.substr(0, 2)) != std::string_view::npos;
}

bool IDCardValidation::CheckIDCard18(std::string_view id) {
    const auto body = ParseDigits(id.substr(0, 17));
    if (!body || static_cast<float>(*body) < 1e16f) return false;

    std::string whole(id);
    for (char& c : whole) {
        // The first 17 characters are known to be digits, so this only lets the last one be x or
        // X.
        if (c == 'x' || c == 'X') c = '0';
    }
    if (!ParseDigits(whole)) return false;

    if (!HasAddressPrefix(id)) return false;

    const auto year = ParseDigits(id.substr(6, 4));
    const auto month = ParseDigits(id.substr(10, 2));
    const auto day = ParseDigits(id.substr(12, 2));
    if (!IsBirthDate(*year, *month, *day)) return false;

    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) sum += (id[i] - '0') * kWeights[i];
    // The last character must equal the one the sum selects: a sum of 189 leaves 2 modulo 11,
    // which asks for x. Capital X is lowered first to match the table.
    char last = id[17];
    if (last == 'X') last = 'x';
    return kCheckChars[sum % 11] == last;
}

bool IDCardValidation::CheckIDCard15(std::string_view id) {
    const auto value = ParseDigits(id);
    // Rejects a leading zero, which makes the number smaller than 15 full digits.
    if (!value || *value < 100000000000000LL) return false;
    if (!HasAddressPrefix(id)) return false;
    // Old numbers were issued to people born in the 1900s.
    const auto yy = ParseDigits(id.substr(6, 2));
    // The year has two digits here, so month and day sit two places earlier than in the long form;
    // 85 is read as 1985.
    const auto month = ParseDigits(id.substr(8, 2));
    const auto day = ParseDigits(id.substr(10, 2));
    return IsBirthDate(1900 + *yy, *month, *day);
}

}  // namespace NxaNative::Compliance
