/*
 * Gives callers the real-name window opener now in the seam slot, falling back to one that asks
 * the scene's window manager.
 */
#include "services/compliance/RealNameAuthWindows.h"

#include "engine/core/Seam.h"
#include "services/compliance/UIPopRealNameAuth.h"
#include "ui/UIManager.h"

namespace NxaNative::Compliance {
namespace {

class ManagerWindows : public IRealNameAuthWindows {
public:
    IRealNameAuthWindow* Open() override {
        // The manager is looked up on each call; callers must handle nullptr when no scene has
        // one.
        return UIManager::Instance ? UIManager::Instance->OpenWindow<UIPopRealNameAuth>() : nullptr;
    }
};

using Slot = engine::Seam<IRealNameAuthWindows, ManagerWindows>;

}  // namespace

IRealNameAuthWindows& RealNameAuthWindows::Instance() { return Slot::Current(); }

std::unique_ptr<IRealNameAuthWindows> RealNameAuthWindows::Install(std::unique_ptr<IRealNameAuthWindows> windows) {
    return Slot::Install(std::move(windows));
}

}  // namespace NxaNative::Compliance
