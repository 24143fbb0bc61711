// pairpath-level report and sheet on a table of three fixture rows: a small board, one with four
// times its matches (a planted jump) and the small board again under a script that never moves
// a tile (a planted dead script).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/RunReset.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/store/SettingsStore.h"
#include "level/BoardPicture.h"
#include "level/ContactSheet.h"
#include "level/ProgressBar.h"
#include "level/SimulatedScene.h"
#include "support/SharedStoreSandbox.h"
#include "support/TempFolder.h"
#include "tools/LevelToolRun.h"
#include "tools/assets/AssetFolder.h"

namespace fs = std::filesystem;
using leveltool::Tool;

namespace {

const std::string kTable =
    "id,level,pairs,command,board\r\nint,int,int,string,string\r\n"
    "0,1,3,,4x4:1111111111111111\r\n"
    "1,2,8,,8x8:" +
    std::string(64, '1') +
    "\r\n"
    "2,3,3,\"wait,3\",4x4:1111111111111111\r\n";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's table row of an id, from its <tr> to its </tr>.
std::string RowHtml(const std::string& page, int id) {
    const std::string open = "<tr id=\"row-" + std::to_string(id) + "\"";
    const size_t at = page.find(open);
    if (at == std::string::npos) return "";
    return page.substr(at, page.find("</tr>", at) - at);
}

// The median seconds the row shows.
double MedianSeconds(const std::string& row) {
    std::smatch m;
    if (!std::regex_search(row, m, std::regex("<td class=\"num\">([0-9.]+) \\[([0-9.]+)&ndash;([0-9.]+)\\]")))
        return -1;
    return std::stod(m[1]);
}

class LevelReportTool : public testing::Test {
protected:
    void SetUp() override {
        table = (folder / "levels.csv").string();
        std::ofstream(table, std::ios::binary) << kTable;
    }
    TempFolder folder;
    std::string table;
    SharedStoreSandbox store;
};

TEST_F(LevelReportTool, ThreeRowsArePicturedAndPlayedAndThePlantedJumpAndDeadScriptAreFlagged) {
    const fs::path out = folder / "report";
    const auto r = Tool({"report", table, "--out", out.string(), "--seeds", "6", "--jobs", "2", "--beyond", "30"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string page = ReadText(out / "index.html");
    ASSERT_FALSE(page.empty());

    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        const std::string row = RowHtml(page, id);
        ASSERT_FALSE(row.empty());
        const std::string picture = "row-" + std::to_string(id) + ".png";
        EXPECT_NE(row.find("src=\"" + picture + "\""), std::string::npos);
        const auto png = pptest::LoadPng(out / picture);
        EXPECT_GT(png.w, 100);
        EXPECT_GT(png.h, 100);
        EXPECT_GT(MedianSeconds(row), 0);
        EXPECT_NE(row.find("0 of 6"), std::string::npos) << "every deal cleared";
    }
    // Four times the matches at the same pace: about four times the seconds.
    const double small = MedianSeconds(RowHtml(page, 0)), big = MedianSeconds(RowHtml(page, 1));
    EXPECT_NEAR(big / small, 4.0, 0.5);
    EXPECT_EQ(RowHtml(page, 0).find("class=\"flagged\""), std::string::npos);
    EXPECT_NE(RowHtml(page, 1).find("class=\"flagged\""), std::string::npos);

    // The flags at the top, each linking to its row; the small rows are not flagged for the jump.
    const size_t list = page.find("<ul id=\"flag-list\">");
    ASSERT_NE(list, std::string::npos);
    const std::string flags = page.substr(list, page.find("</ul>", list) - list);
    EXPECT_NE(flags.find("<a href=\"#row-1\">id 1</a> jump:"), std::string::npos) << flags;
    EXPECT_NE(flags.find("<a href=\"#row-2\">id 2</a> dead script"), std::string::npos) << flags;
    EXPECT_EQ(flags.find("#row-0"), std::string::npos) << flags;
    EXPECT_EQ(flags.find("#row-2\">id 2</a> jump"), std::string::npos) << flags;
    EXPECT_LT(page.find("id=\"flags\""), page.find("id=\"plots\""));

    // Four plots, drawn by gnuplot into the page.
    size_t plots = 0;
    for (size_t at = page.find("<svg"); at != std::string::npos; at = page.find("<svg", at + 1)) ++plots;
    EXPECT_EQ(plots, 4u);
    EXPECT_NE(r.out.find("id 2: dead script"), std::string::npos) << r.out;
}

TEST_F(LevelReportTool, AScriptThatMovesOnceIsWorthALookButNoFlag) {
    const std::string once = (folder / "once.csv").string();
    std::ofstream(once, std::ios::binary) << "id,level,pairs,command,board\r\nint,int,int,string,string\r\n"
                                          << "0,1,6,down,6x6:" << std::string(36, '1') << "\r\n"
                                          << "1,2,6,\"down;keep,3\",6x6:" << std::string(36, '1') << "\r\n";
    const fs::path out = folder / "once";
    const auto r = Tool({"report", once, "--out", out.string(), "--seeds", "2", "--beyond", "0"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string page = ReadText(out / "index.html");
    EXPECT_EQ(page.find("id=\"flag-list\""), std::string::npos);
    const size_t list = page.find("<ul id=\"note-list\">");
    ASSERT_NE(list, std::string::npos);
    const std::string notes = page.substr(list, page.find("</ul>", list) - list);
    EXPECT_NE(notes.find("<a href=\"#row-0\">id 0</a> script barely moves"), std::string::npos) << notes;
    EXPECT_EQ(notes.find("#row-1"), std::string::npos) << "kept on, it moves after every match";
}

TEST_F(LevelReportTool, BadInputIsOneLineAndNoPage) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"report", (folder / "missing.csv").string(), "--out", (folder / "r").string()}, 2},
        {{"report", table, "--out", (folder / "r").string(), "--seeds", "0"}, 2},
        {{"report", table}, 2},
        {{"sheet", table}, 2},
        {{"sheet", table, (folder / "s.png").string(), "--shrink", "0"}, 2},
    };
    for (const auto& c : cases) {
        const auto r = Tool(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_TRUE(leveltool::OneLine(r.err)) << r.err;
    }
    EXPECT_FALSE(fs::exists(folder / "r" / "index.html"));
}

TEST(ProgressBarLine, ShowsRowsDoneAndTimeLeft) {
    const struct {
        int done, total;
        double elapsed;
        const char* line;
    } cases[] = {
        {0, 10, 0.0, "[..............................] 0/10 rows"},
        {5, 10, 20.0, "[###############...............] 5/10 rows, 20 s left"},
        {9, 12, 9.0, "[######################........] 9/12 rows, 3 s left"},
        {12, 12, 41.4, "[##############################] 12/12 rows, 41 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgressBar::Line(c.done, c.total, c.elapsed, "rows"), c.line);
}

// Debian's chromium, or empty.
std::string Chromium() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (access(path, X_OK) == 0) return path;
    return "";
}

// Headless chromium on a page, its log on `log`; the exit status.
int RunChromium(const std::string& chromium, const std::vector<std::string>& flags, const fs::path& page,
                const fs::path& log) {
    std::vector<std::string> args = {"timeout",
                                     "120",
                                     chromium,
                                     "--headless",
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--hide-scrollbars",
                                     "--enable-logging=stderr",
                                     "--v=0"};
    args.insert(args.end(), flags.begin(), flags.end());
    args.push_back("file://" + page.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        FILE* f = std::fopen(log.c_str(), "w");
        if (f) dup2(fileno(f), 2);
        if (FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), 1);
        execvp("timeout", argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lines the page wrote to the browser's console.
std::vector<std::string> ConsoleLines(const fs::path& log) {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(log));
    for (std::string line; std::getline(in, line);)
        if (line.find(":CONSOLE") != std::string::npos) lines.push_back(line);
    return lines;
}

// Pixels within 12 of a colour in each channel.
size_t PixelsNear(const pptest::Picture& p, int r, int g, int b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        n += std::abs(p.rgba[i] - r) <= 12 && std::abs(p.rgba[i + 1] - g) <= 12 && std::abs(p.rgba[i + 2] - b) <= 12;
    return n;
}

TEST_F(LevelReportTool, ThePageOpensInHeadlessChromiumWithoutConsoleErrorsAndShowsItsPlots) {
    const std::string chromium = Chromium();
    if (chromium.empty()) GTEST_SKIP() << "Debian's chromium is not installed";
    const fs::path out = folder / "report";
    const auto r = Tool({"report", table, "--out", out.string(), "--seeds", "3", "--beyond", "20"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;

    // The check sees what a page writes to its console.
    const fs::path noisy = folder / "noisy.html";
    std::ofstream(noisy) << "<!DOCTYPE html><html><body><script>console.error('planted')</script></body></html>";
    ASSERT_EQ(RunChromium(chromium, {"--dump-dom"}, noisy, folder / "noisy.log"), 0);
    ASSERT_EQ(ConsoleLines(folder / "noisy.log").size(), 1u) << ReadText(folder / "noisy.log");

    const fs::path shot = folder / "page.png";
    ASSERT_EQ(RunChromium(chromium, {"--window-size=1000,3200", "--screenshot=" + shot.string()}, out / "index.html",
                          folder / "page.log"),
              0)
        << ReadText(folder / "page.log");
    EXPECT_TRUE(ConsoleLines(folder / "page.log").empty()) << ReadText(folder / "page.log");
    const auto page = pptest::LoadPng(shot);
    ASSERT_EQ(page.w, 1000);
    // The flagged rows' marks on the difficulty curve, the size histogram's bars, the median bars.
    EXPECT_GT(PixelsNear(page, 0xe6, 0x7e, 0x22), 100u);
    EXPECT_GT(PixelsNear(page, 230, 204, 161), 1000u);  // 35% of #b9770e over the page
    EXPECT_GT(PixelsNear(page, 0x64, 0x1e, 0x16), 100u);
}

// An assets folder with the generated assets and one tile skin and one background, so that the
// cosmetic picks of any two runs agree; the table is the fixture.
fs::path OneSkinAssets(const fs::path& where, const std::string& table) {
    const fs::path generated = pptest::GeneratedAssets();
    fs::create_directories(where / "config");
    // Copied: the resources refuse files that lie outside the folder through a link.
    for (const auto& entry : fs::directory_iterator(generated)) {
        if (entry.path().filename() != "config")
            fs::copy(entry.path(), where / entry.path().filename(), fs::copy_options::recursive);
    }
    auto config = pptest::LoadJson(generated / "config" / "SpritePackageCfg.json");
    config["atlasArr"] = nlohmann::json::array({config["atlasArr"][0]});
    config["backgrounds"] = nlohmann::json::array({config["backgrounds"][0]});
    std::ofstream(where / "config" / "SpritePackageCfg.json") << config.dump(2);
    std::ofstream(where / "config" / "levels.csv", std::ios::binary) << table;
    return where;
}

TEST_F(LevelReportTool, TheSheetsPictureOfARowIsTheGamesOwnScreenshotOfThatBoard) {
    const fs::path assets = OneSkinAssets(folder / "assets", kTable);
    const fs::path sheetFile = folder / "sheet.png";
    const auto r = Tool({"sheet", (assets / "config" / "levels.csv").string(), sheetFile.string(), "--shrink", "1",
                         "--jobs", "1", "--assets", assets.string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const auto sheet = pptest::LoadPng(sheetFile);
    // The same picture, byte for byte, however many workers drew it: fit for a commit diff.
    const fs::path again = folder / "again.png";
    ASSERT_EQ(Tool({"sheet", (assets / "config" / "levels.csv").string(), again.string(), "--shrink", "1", "--jobs",
                    "3", "--assets", assets.string()})
                  .status,
              0);
    EXPECT_EQ(ReadText(again), ReadText(sheetFile));

    BoardPicture::Area area;
    {
        engine::AssetsFolder::SetOverride(assets);
        SimulatedScene scene(kTable);
        area = BoardPicture::BoardArea();
        engine::AssetsFolder::ClearOverride();
    }
    ASSERT_GT(area.width, 100);
    ASSERT_GT(area.height, 100);
    EXPECT_EQ(sheet.w, ContactSheet::kGap + 3 * (area.width + ContactSheet::kGap));

    // The game, as a player who passed the first-run checks starts level 1 from the console.
    const fs::path data = folder / "data";
    fs::create_directories(data);
    {
        engine::SettingsStore player(data / engine::SettingsStore::kFileName);
        player.SetInt("agree", 1);
        player.SetInt("RealNameAuth", 1);
    }
    app::RunReset();
    engine::SettingsStore::ResetShared();
    app::AppOptions o;
    o.headless = true;
    o.dataDir = data.string();
    o.assetsDir = assets.string();
    o.scene = "Game";
    o.console = {"level 1"};
    // Inside the stretch in which the level stands still: after its banner, before its hint.
    o.shots = {{(folder / "game.png").string(), BoardPicture::kShotSeconds + 0.5f}};
    std::ostringstream log;
    {
        // The game's level starts seed the unseeded generator as the sheet's did.
        const BoardPicture::StartSeed seeded;
        ASSERT_EQ(app::Application(o, log).Run(), 0);
    }
    engine::SettingsStore::ResetShared();
    const auto shot = pptest::LoadPng(folder / "game.png").Crop(area.x, area.y, area.width, area.height);

    int x = 0, y = 0;
    ContactSheet::CellOrigin(1, area.width, area.height, x, y);
    const auto cell = sheet.Crop(x, y, area.width, area.height);
    ASSERT_EQ(cell.rgba.size(), shot.rgba.size());
    // Tiles with their pictures, not an empty backdrop.
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < cell.rgba.size(); i += 4)
        colours.insert(cell.rgba[i] | cell.rgba[i + 1] << 8 | static_cast<std::uint32_t>(cell.rgba[i + 2]) << 16);
    EXPECT_GT(colours.size(), 2000u);
    size_t same = 0;
    for (size_t i = 0; i < cell.rgba.size(); i += 4) {
        bool close = true;
        for (int c = 0; c < 3; ++c) close = close && std::abs(cell.rgba[i + c] - shot.rgba[i + c]) <= 2;
        same += close;
    }
    const double share = static_cast<double>(same) / static_cast<double>(cell.rgba.size() / 4);
    EXPECT_GT(share, 0.995) << "of the board area's pixels agree";
    // Another row's picture is another board.
    ContactSheet::CellOrigin(0, area.width, area.height, x, y);
    EXPECT_NE(sheet.Crop(x, y, area.width, area.height).rgba, cell.rgba);
}

}  // namespace
