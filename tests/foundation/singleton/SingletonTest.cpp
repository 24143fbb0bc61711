/*
 * Checks singletons made on first access without a scene: a plain class and a config record read
 * from JSON assets, along with the short type names that also appear in the config's asset path.
 * Both singletons are static and outlive a test, so Destroy has to run before a test relies on a
 * first access. For the config, that access tries the Android variant, then the plain asset, then
 * the record's own defaults, and the result is kept until Destroy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonScriptable.h"
#include "foundation/singleton/TypeName.h"
#include "support/AssetsSandbox.h"
#include "support/LogCapture.h"

namespace {

// Counts constructor runs, so a test can tell a kept object from a rebuilt one.
int constructed = 0;

class Counter : public NxaUtils::Singleton<Counter> {
public:
    int value = 0;

private:
    friend class NxaUtils::Singleton<Counter>;
    Counter() { ++constructed; }
};

TEST(SingletonTest, MadeOnFirstAccessAndAgainAfterDestroy) {
    // Clears what an earlier run in this process may have left; the count is zeroed after it.
    Counter::Destroy();
    constructed = 0;
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance().value = 4;
    EXPECT_EQ(Counter::Instance().value, 4);
    EXPECT_EQ(constructed, 1);
    Counter::Destroy();
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_EQ(constructed, 2);
    Counter::Destroy();
}

struct GameConfig {
    int pairs = 8;
    std::string title = "blank";
    template <class V>
    void Members(V& v) {
        v("pairs", pairs);
        v("title", title);
    }
};

template <class T>
struct Holder {};

TEST(TypeNameTest, ShortNamesWithoutDecorations) {
    EXPECT_EQ(NxaUtils::TypeName<GameConfig>(), "GameConfig");
    EXPECT_EQ(NxaUtils::TypeName<Counter>(), "Counter");
    EXPECT_EQ(NxaUtils::TypeName<NxaUtils::Singleton<Counter>>(), "Singleton<Counter>");
    // Namespaces go from nested arguments too, while the spaces after the comma and between
    // closing brackets stay.
    EXPECT_EQ(NxaUtils::TypeName<Holder<std::vector<int>>>(), "Holder<vector<int, allocator<int> > >");
    EXPECT_EQ(NxaUtils::TypeName<int>(), "int");
}

class SingletonScriptableTest : public testing::Test {
protected:
    void SetUp() override { NxaUtils::SingletonScriptable<GameConfig>::Destroy(); }
    void TearDown() override { NxaUtils::SingletonScriptable<GameConfig>::Destroy(); }
    // Built before SetUp and torn down after TearDown, so the config is dropped while the assets
    // still exist.
    AssetsSandbox assets;
};

TEST_F(SingletonScriptableTest, PathIsConfigAndTypeName) {
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::GetPath(), "config/GameConfig");
}

TEST_F(SingletonScriptableTest, PlainAssetWhenAlone) {
    assets.Put("config/GameConfig.json", R"({"pairs": 12, "title": "plain"})");
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::Instance().title, "plain");
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::Instance().pairs, 12);
}

TEST_F(SingletonScriptableTest, AndroidVariantFirst) {
    assets.Put("config/GameConfig.json", R"({"pairs": 12, "title": "plain"})");
    assets.Put("config/GameConfig_Android.json", R"({"title": "android"})");
    const GameConfig& config = NxaUtils::SingletonScriptable<GameConfig>::Instance();
    EXPECT_EQ(config.title, "android");
    // The variant replaces the plain asset whole: pairs is the record's default 8, not the plain
    // asset's 12.
    EXPECT_EQ(config.pairs, 8);
}

TEST_F(SingletonScriptableTest, BlankWhenNeitherExists) {
    const GameConfig& config = NxaUtils::SingletonScriptable<GameConfig>::Instance();
    EXPECT_EQ(config.title, "blank");
    EXPECT_EQ(config.pairs, 8);
}

TEST_F(SingletonScriptableTest, BrokenVariantIsLoggedAndPassedOver) {
    assets.Put("config/GameConfig.json", R"({"title": "plain"})");
    assets.Put("config/GameConfig_Android.json", "{not json");
    LogCapture log;
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::Instance().title, "plain");
    EXPECT_EQ(log.Count("error "), 1);
}

TEST_F(SingletonScriptableTest, ReadOnceThenKeptUntilDestroy) {
    assets.Put("config/GameConfig.json", R"({"title": "first"})");
    NxaUtils::SingletonScriptable<GameConfig>::Instance().pairs = 99;
    assets.Put("config/GameConfig.json", R"({"title": "second"})");
    // With an instance already there, Load changes nothing: the new text is not taken and the 99
    // written by hand stays.
    NxaUtils::SingletonScriptable<GameConfig>::Load();
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::Instance().title, "first");
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::Instance().pairs, 99);
    NxaUtils::SingletonScriptable<GameConfig>::Destroy();
    engine::Resources::Shared().Clear();
    EXPECT_EQ(NxaUtils::SingletonScriptable<GameConfig>::Instance().title, "second");
}

}  // namespace
