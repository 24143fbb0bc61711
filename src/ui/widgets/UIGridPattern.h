#pragma once
// Places the children on a grid drawn as a small text: rows separated by ",", one digit per cell,
// a cell above 0 filled ("111,000,111" is two rows of three). The first child is the template
// for more; children beyond the filled cells are switched off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class UIGridPattern : public engine::Component {
public:
    std::string pattern = "111,000,111";
    int angle = 0;
    float gridSize = 70;  // between cells, in local units
    std::vector<engine::Vector2> patternPos;

    void LoadFromData(const std::string& newPattern, int newAngle);
    void UpdateDisplay();

    // The rows of cell values, turned by `angle` (a multiple of 90) when it is not 0.
    static std::vector<std::vector<int>> GetArrayData(std::string_view pattern, int angle);
    // The filled cells in reading order, in grid units centred on the origin, y up.
    static std::vector<engine::Vector2> GetArrayPos(std::string_view pattern, int angle);
};
