/*
 * Stores five loosely typed values and converts them on request. Each conversion fetches the value
 * through GetObject, returns the default silently when it is empty, tries text first and then
 * numbers, and logs a warning before giving the default for anything it cannot convert.
 */
#include "foundation/events/EventData.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Log.h"

#include "foundation/csv/CsvConvert.h"
#include "foundation/singleton/TypeName.h"

namespace NxaEvents {

namespace {

using NxaUtils::EasyCSV::CsvConvert;

// The value as a number, when it is one (booleans count as 1 and 0).
std::optional<double> AsNumber(const std::any& v) {
    // any_cast matches the exact stored type and does no numeric conversion, so every supported
    // type needs its own test.
    if (auto p = std::any_cast<int>(&v)) return *p;
    // Integers beyond 2^53 may be rounded in a double. They lie outside the int range anyway, and
    // a float is coarser still.
    if (auto p = std::any_cast<int64_t>(&v)) return static_cast<double>(*p);
    if (auto p = std::any_cast<unsigned>(&v)) return *p;
    if (auto p = std::any_cast<uint64_t>(&v)) return static_cast<double>(*p);
    if (auto p = std::any_cast<short>(&v)) return *p;
    if (auto p = std::any_cast<float>(&v)) return *p;
    if (auto p = std::any_cast<double>(&v)) return *p;
    if (auto p = std::any_cast<bool>(&v)) return *p ? 1.0 : 0.0;
    return std::nullopt;
}

// Returns null when the value is not text. The result points into `v` or `scratch`, so both must
// outlive its use. A null character pointer reads as empty text.
const std::string* AsText(const std::any& v, std::string& scratch) {
    if (auto p = std::any_cast<std::string>(&v)) return p;
    if (auto p = std::any_cast<const char*>(&v)) {
        scratch = *p ? *p : "";
        return &scratch;
    }
    return nullptr;
}

void WarnCannotConvert(int id, std::string_view to, std::string_view why) {
    engine::Log::Warning("EventData param{} cannot be converted to {}: {}", id, to, why);
}

}  // namespace

// Omitted arguments arrive empty, so SetData(1) also clears param1 to param4.
void EventData::SetData(std::any p0, std::any p1, std::any p2, std::any p3, std::any p4) {
    param0 = std::move(p0);
    param1 = std::move(p1);
    param2 = std::move(p2);
    param3 = std::move(p3);
    param4 = std::move(p4);
}

// The reference is to the member itself, so a later SetData changes what it shows.
const std::any& EventData::GetObject(int id) const {
    switch (id) {
        case 1: return param1;
        case 2: return param2;
        case 3: return param3;
        case 4: return param4;
        default: return param0;
    }
}

// Text is returned unchanged, and booleans become "True" or "False" rather than 1 or 0.
std::string EventData::CorventToString(int id) const {
    const std::any& v = GetObject(id);
    if (!v.has_value()) return {};
    std::string scratch;
    if (const std::string* text = AsText(v, scratch)) return *text;
    if (auto p = std::any_cast<bool>(&v)) return *p ? "True" : "False";
    if (auto p = std::any_cast<float>(&v)) return CsvConvert::FormatFloat(*p);
    if (auto p = std::any_cast<double>(&v)) return CsvConvert::FormatDouble(*p);
    if (auto p = std::any_cast<int>(&v)) return std::to_string(*p);
    if (auto p = std::any_cast<int64_t>(&v)) return std::to_string(*p);
    if (auto p = std::any_cast<unsigned>(&v)) return std::to_string(*p);
    if (auto p = std::any_cast<uint64_t>(&v)) return std::to_string(*p);
    if (auto p = std::any_cast<short>(&v)) return std::to_string(*p);
    WarnCannotConvert(id, "a string", NxaUtils::ShortTypeName(v.type()));
    return {};
}

int EventData::CorventToInt(int id) const {
    const std::any& v = GetObject(id);
    if (!v.has_value()) return 0;
    std::string scratch;
    std::string error;
    if (const std::string* text = AsText(v, scratch)) {
        int64_t n = 0;
        // The int limits go to the parser because the narrowing cast below relies on them.
        if (CsvConvert::ParseInteger(*text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n,
                                     error)) {
            return static_cast<int>(n);
        }
        WarnCannotConvert(id, "an int", error);
        return 0;
    }
    if (auto n = AsNumber(v)) {
        double r = std::nearbyint(*n);  // halves go to the even neighbour
        // Checked after rounding and before the cast, since casting an out-of-range double to int
        // is undefined. 2147483647.4 rounds down and fits, while 2147483647.5 rounds to 2147483648
        // and is refused. NaN and infinity fail the finite test.
        if (std::isfinite(r) && r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()) {
            return static_cast<int>(r);
        }
        WarnCannotConvert(id, "an int", "out of range");
        return 0;
    }
    WarnCannotConvert(id, "an int", NxaUtils::ShortTypeName(v.type()));
    return 0;
}

float EventData::CorventToFloat(int id) const {
    const std::any& v = GetObject(id);
    if (!v.has_value()) return 0.0f;
    std::string scratch;
    std::string error;
    if (const std::string* text = AsText(v, scratch)) {
        float f = 0;
        if (CsvConvert::ParseFloat(*text, f, error)) return f;
        WarnCannotConvert(id, "a float", error);
        return 0.0f;
    }
    // A float keeps 24 significant bits, so the int 16777217 comes back as 16777216.
    if (auto n = AsNumber(v)) return static_cast<float>(*n);
    WarnCannotConvert(id, "a float", NxaUtils::ShortTypeName(v.type()));
    return 0.0f;
}

bool EventData::CorventToBool(int id) const {
    const std::any& v = GetObject(id);
    if (!v.has_value()) return false;
    std::string scratch;
    std::string error;
    if (const std::string* text = AsText(v, scratch)) {
        bool b = false;
        if (CsvConvert::ParseBool(*text, b, error)) return b;
        WarnCannotConvert(id, "a bool", error);
        return false;
    }
    // No rounding happens first, so 0.1 is true here although CorventToInt gives 0 for it.
    if (auto n = AsNumber(v)) return *n != 0.0;
    WarnCannotConvert(id, "a bool", NxaUtils::ShortTypeName(v.type()));
    return false;
}

}  // namespace NxaEvents
