#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

#include "foundation/csv/CsvConvert.h"
#include "foundation/extensions/StringExtentions.h"

namespace NxaUtils {

// 2D arrays as text: elements joined by ',', inner arrays joined by '|'.
class SerializeTool {
public:
    template <class T>
    using ConvertToStringDelegate = std::function<std::string(const T&)>;
    template <class T>
    using ConvertToObjectDelegate = std::function<T(const std::string&)>;

    template <class T>
    static std::string Save2DToString(const std::vector<std::vector<T>>& array2d,
                                      const ConvertToStringDelegate<T>& converter = {}) {
        std::string out;
        for (size_t row = 0; row < array2d.size(); ++row) {
            if (row > 0) out.push_back('|');
            for (size_t i = 0; i < array2d[row].size(); ++i) {
                if (i > 0) out.push_back(',');
                out += converter ? converter(array2d[row][i]) : EasyCSV::CsvConvert::ToText(array2d[row][i]);
            }
        }
        return out;
    }

    // Reads what Save2DToString writes (rows at '|', elements at ','). Empty rows are skipped.
    // Without a converter, elements use the standard text conversion; an element that does not
    // convert is logged and read as T{}.
    template <class T>
    static std::vector<std::vector<T>> Load2DFromString(std::string_view array2dStr,
                                                        const ConvertToObjectDelegate<T>& converter = {}) {
        std::vector<std::vector<T>> result;
        for (const auto& pieces : StringExtentions::SplitTwice(array2dStr, '|', ',')) {
            std::vector<T>& row = result.emplace_back();
            row.reserve(pieces.size());
            for (const std::string& piece : pieces) {
                if (converter) {
                    row.push_back(converter(piece));
                    continue;
                }
                T value{};
                std::string error;
                if (!EasyCSV::CsvConvert::FromText(piece, value, error)) {
                    engine::Log::Warning("Load2DFromString: {}", error);
                    value = T{};
                }
                row.push_back(std::move(value));
            }
        }
        return result;
    }
};

}  // namespace NxaUtils
