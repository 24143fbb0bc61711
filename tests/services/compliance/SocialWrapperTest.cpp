/*
 * Checks that asking for the rating dialog through the shared instance writes one info entry to
 * the log and nothing else.
 */
#include "services/compliance/SocialWrapper.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

using NxaNative::Compliance::SocialWrapper;

TEST(SocialWrapper, RatingPromptIsOnlyLogged) {
    engine::LogCapture log;
    SocialWrapper::Instance().ShowRatingDialog();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "打开评星界面"));
    EXPECT_EQ(log.entries().size(), 1u);
}
