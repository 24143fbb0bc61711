#pragma once
// Window contracts. The game's windows follow them by name rather than by deriving.
class IUIBase {
public:
    virtual ~IUIBase() = default;
    virtual void Init() = 0;
    virtual void Close() = 0;
    virtual void Refresh() = 0;
};
