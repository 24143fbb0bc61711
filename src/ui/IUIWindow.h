/*
 * Pure interface for a window that can be opened, closed and refreshed.
 */
#pragma once
class IUIWindow {
public:
    virtual ~IUIWindow() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Refresh() = 0;
};
