/*
 * Turns a text pattern into child positions. LoadFromData parses and rotates the text, centres the
 * filled cells, adds children until there are enough, and lets UpdateDisplay place them.
 * UpdateDisplay works from the stored patternPos, so it does not notice a changed pattern or angle
 * by itself.
 */
#include "ui/widgets/UIGridPattern.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/random/ArrayTool.h"

using namespace engine;

std::vector<std::vector<int>> UIGridPattern::GetArrayData(std::string_view pattern, int angle) {
    std::vector<std::vector<int>> rows;
    std::vector<int> row;
    bool open = false;
    for (char c : pattern) {
        if (c == ',') {
            rows.push_back(std::move(row));
            // A moved-from vector has no guaranteed content, so it is cleared before reuse.
            row.clear();
            open = false;
            continue;
        }
        // Any character other than a digit or comma, a space included, still takes up a cell, with
        // value 0.
        row.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
        open = true;
    }
    // A comma at the end adds no empty row: "11,11," gives two rows.
    if (open) rows.push_back(std::move(row));
    if (angle != 0 && !rows.empty()) rows = NxaUtils::ArrayTool::Rotate2D(rows, angle);
    return rows;
}

std::vector<Vector2> UIGridPattern::GetArrayPos(std::string_view pattern, int angle) {
    const auto grid = GetArrayData(pattern, angle);
    std::vector<Vector2> out;
    if (grid.empty()) return out;
    // The size is taken after rotation, and the first row sets the width.
    const float w = static_cast<float>(grid[0].size());
    const float h = static_cast<float>(grid.size());
    // For 3 columns and 2 rows the centre is (1, -0.5), so the top left cell lands at (-1, 0.5).
    const Vector2 centre{w * 0.5f - 0.5f, -(h * 0.5f - 0.5f)};
    for (size_t i = 0; i < grid.size(); ++i)
        for (size_t j = 0; j < grid[i].size(); ++j)
            if (grid[i][j] > 0) out.push_back(Vector2{static_cast<float>(j), -static_cast<float>(i)} - centre);
    return out;
}

void UIGridPattern::LoadFromData(const std::string& newPattern, int newAngle) {
    pattern = newPattern;
    angle = newAngle;
    patternPos = GetArrayPos(pattern, angle);
    Transform& t = transform();
    if (t.childCount() == 0) {
        if (!patternPos.empty()) Log::Warning("UIGridPattern {}: no child to copy for the cells", name());
    } else {
        const GameObject& first = t.GetChild(0)->gameObject();
        // Children are added but never removed; the surplus stays for a later, larger pattern.
        while (t.childCount() < static_cast<int>(patternPos.size())) {
            GameObject* copy = Instantiate(first, &t);
            copy->SetName(first.name());
            copy->transform().SetLocalScale(Vector3::one());
        }
    }
    UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() {
    Vector3 e = transform().eulerAngles();
    // The angle is already worked into patternPos, so a z rotation left here would turn the layout
    // twice.
    e.z = 0;
    transform().SetEulerAngles(e);
    const auto children = transform().GetChildren();
    for (size_t k = 0; k < children.size(); ++k) {
        const bool on = k < patternPos.size();
        children[k]->gameObject().SetActive(on);
        if (on) children[k]->SetLocalPosition(Vector3{patternPos[k].x * gridSize, patternPos[k].y * gridSize, 0});
    }
}
