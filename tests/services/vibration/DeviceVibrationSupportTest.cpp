#include "services/vibration/DeviceVibrationSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include "support/CaseName.h"

using NxaNative::Vibrations::DeviceVibrationSupport;

namespace {

struct ModelCase {
    const char* model;
    bool supported;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its model.
void PrintTo(const ModelCase& c, std::ostream* os) { *os << '"' << c.model << '"'; }

class DeviceModel : public testing::TestWithParam<ModelCase> {};

TEST_P(DeviceModel, DecidesLightVibration) {
    EXPECT_EQ(DeviceVibrationSupport::SupportsLightVibration(GetParam().model), GetParam().supported);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceModel,
                         testing::Values(ModelCase{"iPhone8,1", false}, ModelCase{"iPhone9,1", true},
                                         ModelCase{"iPhone10,3", true}, ModelCase{"iPhone14,7", true},
                                         ModelCase{"iPad7,5", false}, ModelCase{"iPad13,1", false},
                                         ModelCase{"Xiaomi MI 8", true}, ModelCase{"HUAWEI P30", true},
                                         ModelCase{"", true}, ModelCase{"iPhone", false}, ModelCase{"iPhoneX,1", false},
                                         ModelCase{"iPhone99999999999,1", false}),
                         testsupport::ReadableName());

}  // namespace
