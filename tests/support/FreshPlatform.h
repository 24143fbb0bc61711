#pragma once
// Tests run on a headless platform of their own: installed fresh, handed back for the test to
// set up (screen size, clock, device). Platform::Install(nullptr) in a tear-down drops it again.
#include <memory>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"

namespace testsupport {

inline engine::HeadlessPlatform* FreshHeadlessPlatform() {
    auto p = std::make_unique<engine::HeadlessPlatform>();
    engine::HeadlessPlatform* raw = p.get();
    engine::Platform::Install(std::move(p));
    return raw;
}

}  // namespace testsupport
