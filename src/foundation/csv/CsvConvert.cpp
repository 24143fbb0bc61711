/*
 * Turns the text of a table cell into numbers and booleans, and floating-point values back into
 * text. The parsers trim the cell first, and the numeric ones also drop a leading plus. Each
 * writes its result only after every check has passed, so on failure the caller's value stays as
 * it was and error quotes the cell as it was given, spaces included.
 */
#include "foundation/csv/CsvConvert.h"

#include "engine/core/DecimalText.h"

#include <fmt/format.h>
#include <cctype>
#include <charconv>
#include <cmath>

namespace NxaUtils::EasyCSV {

namespace {

// A fixed set of characters, so trimming doesn't depend on the locale as std::isspace would.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+'; the table format does.
std::string_view StripPlus(std::string_view s) {
    // "+5" becomes "5", but a lone "+" and "+-5" keep their plus so that the parser still rejects
    // them.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

std::string NotA(std::string_view what, std::string_view text) { return fmt::format("\"{}\" is not {}", text, what); }

}  // namespace

bool CsvConvert::ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out, std::string& error) {
    std::string_view s = StripPlus(Trim(text));
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Range is tested before trailing text, so "300x" with a maximum of 255 is reported as out of
    // range.
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && (v < min || v > max))) {
        error = fmt::format("\"{}\" is out of range [{}, {}]", text, min, max);
        return false;
    }
    // from_chars stops at the first character it can't use, so "12abc" gives 12 without an error;
    // comparing end with the end of the text rejects it.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) {
        error = NotA("an integer", text);
        return false;
    }
    out = v;
    return true;
}

bool CsvConvert::ParseUnsigned(std::string_view text, uint64_t max, uint64_t& out, std::string& error) {
    std::string_view s = StripPlus(Trim(text));
    uint64_t v = 0;
    // For an unsigned type from_chars accepts no minus sign, so "-1" fails as not an unsigned
    // integer instead of wrapping round.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && v > max)) {
        error = fmt::format("\"{}\" is out of range [0, {}]", text, max);
        return false;
    }
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) {
        error = NotA("an unsigned integer", text);
        return false;
    }
    out = v;
    return true;
}

bool CsvConvert::ParseDouble(std::string_view text, double& out, std::string& error) {
    std::string_view s = StripPlus(Trim(text));
    double v = 0;
    const std::errc ec = engine::DecimalText::Parse(s, v);
    if (s.empty() || ec != std::errc{}) {
        error =
            ec == std::errc::result_out_of_range ? fmt::format("\"{}\" is out of range", text) : NotA("a number", text);
        return false;
    }
    out = v;
    return true;
}

bool CsvConvert::ParseFloat(std::string_view text, float& out, std::string& error) {
    double v = 0;
    if (!ParseDouble(text, v, error)) return false;
    // "1e39" fits a double but not a float, and converting it would be undefined. Infinities and
    // NaN skip this test because a float can hold them.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
        error = fmt::format("\"{}\" is out of range for a float", text);
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool CsvConvert::ParseBool(std::string_view text, bool& out, std::string& error) {
    std::string_view s = Trim(text);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // Only a is lowered, so b must be given in lower case. The cast is needed because
            // tolower is undefined for negative char values.
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(s, "true")) {
        out = true;
        return true;
    }
    if (equalsNoCase(s, "false")) {
        out = false;
        return true;
    }
    error = NotA("a boolean", text);
    return false;
}

std::string CsvConvert::FormatFloat(float value) { return engine::DecimalText::Format(value); }

std::string CsvConvert::FormatDouble(double value) { return engine::DecimalText::Format(value); }

}  // namespace NxaUtils::EasyCSV
