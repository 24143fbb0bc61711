#pragma once

#include <functional>

namespace NxaNative::Compliance {

// What the real-name check needs of its window: open it, and hear once it has closed after the
// player confirmed a valid name and number.
class IRealNameAuthWindow {
public:
    virtual ~IRealNameAuthWindow() = default;
    virtual void Init(std::function<void()> onWindowClose) = 0;
};

}  // namespace NxaNative::Compliance
