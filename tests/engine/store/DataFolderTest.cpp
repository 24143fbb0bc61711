/*
 * Checks which source decides the data folder: the override first, then the program's own
 * variable, then XDG_DATA_HOME, then HOME. Each case sets the variables through a guard, applies
 * the override if it has one, and compares the resulting path. Environment and override belong to
 * the whole process, so the guard restores the one and clears the other when the test ends.
 */
#include "engine/store/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include "support/CaseName.h"

namespace engine {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    // A null value removes the variable, so a test does not depend on what the machine has set.
    void Set(const char* name, const char* value) {
        // Has to come before the change, or the new value would be saved as the old one.
        Remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // Clears the override even if the test failed or returned early.
        DataFolder::ClearOverride();
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // Copies the text, because a later setenv may invalidate the pointer from getenv. No value
        // means the variable was not set, which is kept apart from set but empty.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A null source is left unset; expected is the resolved path.
struct FolderCase {
    const char* override;
    const char* env;
    const char* xdg;
    const char* home;
    const char* expected;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    const std::pair<const char*, const char*> sources[] = {
        {"flag", c.override}, {"env", c.env}, {"xdg", c.xdg}, {"home", c.home}};
    for (const auto& [name, value] : sources) {
        if (value) *os << name << (*value ? "" : " empty") << ", ";
    }
    *os << "gives " << c.expected;
}

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, ResolvesInOrderOfPrecedence) {
    const auto& c = GetParam();
    EnvGuard env;
    env.Set("PAIRPATH_DATA_DIR", c.env);
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    if (c.override) DataFolder::SetOverride(c.override);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path(c.expected));
}

// Each row takes away the strongest source of an earlier one. The subfolder is appended to the XDG
// and HOME locations but not to the first two, which are used as given. A relative XDG path is
// ignored, so "relative/xdg" falls through to HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    ::testing::Values(FolderCase{"/flag", "/env", "/xdg", "/home/p", "/flag"},
                      FolderCase{nullptr, "/env", "/xdg", "/home/p", "/env"},
                      FolderCase{nullptr, "", "/xdg", "/home/p", "/xdg/pairpath"},
                      FolderCase{nullptr, nullptr, "/xdg", "/home/p", "/xdg/pairpath"},
                      FolderCase{nullptr, nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/pairpath"},
                      FolderCase{nullptr, nullptr, nullptr, "/home/p", "/home/p/.local/share/pairpath"}),
    testsupport::ReadableName());

TEST(DataFolder, ClearingTheOverrideReturnsToTheEnvironment) {
    EnvGuard env;
    env.Set("PAIRPATH_DATA_DIR", "/env");
    DataFolder::SetOverride("/flag");
    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/env"));
}

}  // namespace
}  // namespace engine
