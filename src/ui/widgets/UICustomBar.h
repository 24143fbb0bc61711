#pragma once
// A bar drawn by its width: progress x maxWidth.
#include "engine/core/Component.h"

class UICustomBar : public engine::Component {
public:
    float maxWidth = 400;

    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }
    // Clamps the progress and sizes the rectangle, keeping its height.
    void Refresh();

private:
    float progress_ = 1;
};
