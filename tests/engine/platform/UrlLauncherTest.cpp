/*
 * Starts a real program through the launcher and checks what arrives. A generated script stands in
 * for the system's link opener and writes its arguments to a file, which the test polls because
 * Launch does not hand back the script's output.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/UrlLauncher.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Text is returned only once the closing "end" line is there, so a half-written file is read
// again. After ten seconds the answer is empty, which fails the comparison.
std::string WaitForFile(const std::filesystem::path& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(path);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text.find("end\n") != std::string::npos) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

TEST(UrlLauncher, PassesTheLinkAsOneArgumentWithoutAShell) {
    TempFolder folder;
    const auto opener = folder / "opener.sh";
    const auto record = folder / "args.txt";
    const auto marker = folder / "marker";
    {
        // The inner scope closes the script before it is run; a file still open for writing may
        // refuse to execute.
        std::ofstream script(opener);
        script << "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$1\"; echo end; } > '" << record.string() << "'\n";
    }
    chmod(opener.c_str(), 0755);
    // Shell syntax inside the link: run through a shell, it would create the marker file.
    const std::string url =
        "https://example.com/a;touch${IFS}" + marker.string() + "&$(touch${IFS}" + marker.string() + ")";
    ASSERT_TRUE(UrlLauncher(opener.string()).Launch(url));
    EXPECT_EQ(WaitForFile(record), "1\n" + url + "\nend\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(UrlLauncher, AMissingOpenerIsReported) {
    LogCounter log;
    EXPECT_FALSE(UrlLauncher("/nonexistent/opener-program").Launch("https://example.com"));
    EXPECT_EQ(log.Errors("Could not start"), 1);
}

}  // namespace
}  // namespace engine
