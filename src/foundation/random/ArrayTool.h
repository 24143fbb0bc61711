#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/random/Vector2Int.h"

namespace NxaUtils {

// Generic operations on one-dimensional and jagged two-dimensional arrays: the building blocks of
// the board's movement commands. Shifts, slides, flips and mirrors work in place.
class ArrayTool {
public:
    template <typename T>
    using Array2D = std::vector<std::vector<T>>;
    template <typename T>
    using CheckEmptyDelegate = std::function<bool(const T&)>;

    template <typename T>
    static Array2D<T> DeepCopyArray2D(const Array2D<T>& arr) {
        return arr;
    }

    // Cyclic shift: element i moves to (i + offset) mod n. An empty array is left alone.
    template <typename T>
    static void MoveOffset(std::vector<T>& array, int offset) {
        const auto n = static_cast<std::int64_t>(array.size());
        if (n == 0) return;
        const std::int64_t k = ((-static_cast<std::int64_t>(offset)) % n + n) % n;
        if (k == 0) return;
        std::rotate(array.begin(), array.begin() + k, array.end());
    }

    // Shifts the outer array by offset.x (whole inner arrays move), then every inner array by
    // offset.y.
    template <typename T>
    static void MoveOffset(Array2D<T>& array2d, Vector2Int offset) {
        if (offset.x != 0) MoveOffset(array2d, offset.x);
        if (offset.y != 0) {
            for (auto& inner : array2d) MoveOffset(inner, offset.y);
        }
    }

    // Stable slide of the non-empty elements to index 0 (offset <= 0) or to the last index
    // (offset > 0).
    template <typename T, typename IsEmpty>
    static void MoveAlginEdge(std::vector<T>& array, int offset, IsEmpty&& checkEmpty) {
        const std::size_t n = array.size();
        if (offset <= 0) {
            std::size_t filled = 0;
            for (std::size_t i = 0; i < n; ++i) {
                if (checkEmpty(array[i])) continue;
                if (filled != i) std::swap(array[filled], array[i]);
                ++filled;
            }
        } else {
            std::size_t filled = n;
            for (std::size_t i = n; i-- > 0;) {
                if (checkEmpty(array[i])) continue;
                --filled;
                if (filled != i) std::swap(array[filled], array[i]);
            }
        }
    }

    // Slides within every inner array by the sign of edgeDir.y, then along the outer index by the
    // sign of edgeDir.x (per inner index, across all inner arrays that have it).
    template <typename T, typename IsEmpty>
    static void MoveAlginEdge(Array2D<T>& array2d, Vector2Int edgeDir, IsEmpty&& checkEmpty) {
        if (edgeDir.y != 0) {
            for (auto& inner : array2d) MoveAlginEdge(inner, edgeDir.y, checkEmpty);
        }
        if (edgeDir.x != 0 && !array2d.empty()) {
            std::vector<T> line;
            const std::size_t length = array2d[0].size();
            for (std::size_t i = 0; i < length; ++i) {
                line.clear();
                for (auto& inner : array2d) {
                    if (i < inner.size()) line.push_back(inner[i]);
                }
                MoveAlginEdge(line, edgeDir.x, checkEmpty);
                std::size_t next = 0;
                for (auto& inner : array2d) {
                    if (i < inner.size()) inner[i] = line[next++];
                }
            }
        }
    }

    template <typename T>
    static void Flip2D(Array2D<T>& array2d) {
        std::reverse(array2d.begin(), array2d.end());
    }

    template <typename T>
    static void Mirror2D(Array2D<T>& array2d) {
        for (auto& inner : array2d) std::reverse(inner.begin(), inner.end());
    }

    // Quarter-turn rotation into a new array. A degree that is not a multiple of 90, or an array
    // whose inner arrays differ in length, is logged and the input comes back unchanged.
    template <typename T>
    static Array2D<T> Rotate2D(const Array2D<T>& a, int deg) {
        if (deg % 90 != 0) {
            LogRotateError();
            return a;
        }
        const int d = ((deg % 360) + 360) % 360;
        if (d == 0 || a.empty()) return a;
        const std::size_t columns = a[0].size();
        for (const auto& inner : a) {
            if (inner.size() != columns) {
                LogRaggedError();
                return a;
            }
        }
        if (d == 90) return Turn90d(a);
        if (d == 180) return Turn180d(a);
        return Turn270d(a);
    }

    template <typename T>
    static void LogArray(const std::vector<T>& array) {
        std::ostringstream out;
        out << kSeparator;
        AppendLine(out, array);
        WriteLog(out.str());
    }

    template <typename T>
    static void LogArray(const Array2D<T>& array2d) {
        std::ostringstream out;
        out << kSeparator;
        for (const auto& inner : array2d) AppendLine(out, inner);
        WriteLog(out.str());
    }

private:
    static constexpr const char* kSeparator = "__________________\n";

    static void LogRotateError();
    static void LogRaggedError();
    static void WriteLog(const std::string& text);

    template <typename T>
    static void AppendLine(std::ostringstream& out, const std::vector<T>& array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (i > 0) out << ',';
            out << array[i];
        }
        out << '\n';
    }

    // result[i][j] = a[R - 1 - j][i]
    template <typename T>
    static Array2D<T> Turn90d(const Array2D<T>& a) {
        const std::size_t rows = a.size(), columns = a[0].size();
        Array2D<T> result(columns, std::vector<T>(rows));
        for (std::size_t i = 0; i < columns; ++i)
            for (std::size_t j = 0; j < rows; ++j) result[i][j] = a[rows - 1 - j][i];
        return result;
    }

    template <typename T>
    static Array2D<T> Turn180d(const Array2D<T>& a) {
        const std::size_t rows = a.size(), columns = a[0].size();
        Array2D<T> result(rows, std::vector<T>(columns));
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t j = 0; j < columns; ++j) result[rows - 1 - i][columns - 1 - j] = a[i][j];
        return result;
    }

    // result[i][j] = a[j][C - 1 - i]
    template <typename T>
    static Array2D<T> Turn270d(const Array2D<T>& a) {
        const std::size_t rows = a.size(), columns = a[0].size();
        Array2D<T> result(columns, std::vector<T>(rows));
        for (std::size_t i = 0; i < columns; ++i)
            for (std::size_t j = 0; j < rows; ++j) result[i][j] = a[j][columns - 1 - i];
        return result;
    }
};

}  // namespace NxaUtils
