#pragma once
// A headless game scene for level-play tests: the board with its tiles, path drawer, blocker,
// bubble and effects, the game flow and the level table, plus recorders for what leaves play
// (sounds, windows, analytics, bus events). Driven by pointer input and a fixed 1/60 s clock.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "services/ads/BaseRPAdManager.h"
#include "services/analytics/IAnalytics.h"
#include "support/AssetsSandbox.h"
#include "support/SharedStoreSandbox.h"

class BoardManager;
class Chess;
class ConfigManager;
class GameManager;

namespace playtest {

// Analytics calls as text: "LevelStart 1", "LevelComplete 4 0".
class RecordingAnalytics : public NxaNative::Analytics::IAnalytics {
public:
    std::vector<std::string> calls;

    void HighestLevel(int) override {}
    void HighestScore(int) override {}
    void LevelStart(int level) override { calls.push_back("LevelStart " + std::to_string(level)); }
    void LevelFail(int level, int score) override {
        calls.push_back("LevelFail " + std::to_string(level) + " " + std::to_string(score));
    }
    void LevelComplete(int level, int score) override {
        calls.push_back("LevelComplete " + std::to_string(level) + " " + std::to_string(score));
    }
    void Report(const std::string&) override {}
    void Report(const std::string&, int) override {}
    void ReportOnce(const std::string&) override {}
    void TimerStart(const std::string&) override {}
    void TimerEnd(const std::string&) override {}
    void SendEventWithName(const std::string&) override {}
};

// The local reward service with a play-time answer chosen by the test.
class ScriptedRewards : public NxaNative::Ads::BaseRPAdManager {
public:
    bool antiAddiction = false;
    int hours = 0;
    int setupAdsCalls = 0;

    void SetupAds() override { ++setupAdsCalls; }
    bool CheckAntiAddiction(int& hasPlayTimeHour) override {
        hasPlayTimeHour = hours;
        return std::exchange(antiAddiction, false);
    }
};

class PlayWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    // Where the board sits on the 720 x 1280 screen and how large its rectangle is.
    static constexpr float kBoardX = 360, kBoardY = 600, kBoardW = 700, kBoardH = 900;

    PlayWorld();
    ~PlayWorld();
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    // The level table as CSV text: a header row, a type row, then "id,level,pairs,command,board".
    ConfigManager& MakeConfig(const std::string& csv);
    static std::string Table(const std::vector<std::string>& rows);
    BoardManager& MakeBoard();
    // Board, table and game flow; `useGameSave` as the scene sets it.
    GameManager& MakeGame(const std::string& csv, bool useGameSave = true);

    void Frames(int n);
    void Seconds(float s);
    // A press and a release at a screen position, then one frame.
    void TapAt(float x, float y);
    void Tap(const Chess* tile);

    BoardManager& board() const { return *board_; }
    // The tiles still on the board, in board walk order.
    std::vector<Chess*> Tiles() const;
    // Two tiles of one picture that the board links (or cannot link), or nulls.
    std::pair<Chess*, Chess*> Pair(bool linkable) const;
    // Pieces (lines and dots) the path drawer shows.
    int PathPieces() const;
    engine::GameObject& blocker() const { return *blocker_; }
    engine::GameObject& bubble() const { return *bubble_; }
    // Win effects under the particles root that are playing.
    int ParticlesPlaying() const;

    // Sound effects heard, in order ("select", "link_success", ...), and the volume of the last
    // play of one (-1 when it never played).
    std::vector<std::string> Sounds() const;
    float Volume(const std::string& sound) const;
    // The music playing, as the audio manager names it ("" when stopped).
    static std::string Music();
    // Window requests, in order: "TopState", "Home", "GameMain", "Result:0", "Tips", "Pop:<title>|<text>"...
    std::vector<std::string> windows;
    bool tipsWindowExists = true;
    bool popWindowExists = true;
    std::function<void()> closeTips;
    std::function<void()> closePop;

    // Times (Time::time) at which a bus event was raised since the world was made.
    std::vector<float> EventTimes(const std::string& name) const;
    int EventCount(const std::string& name) const { return static_cast<int>(EventTimes(name).size()); }
    std::vector<std::pair<engine::Vector3, float>> coins;  // "get-coin" arguments

    // In place while the world lasts; the seams own them.
    RecordingAnalytics& analytics;
    ScriptedRewards& rewards;
    SharedStoreSandbox store;
    AssetsSandbox assets;  // the sounds the game asks for

private:
    void Listen(const std::string& name);

    BoardManager* board_ = nullptr;
    engine::GameObject* blocker_ = nullptr;
    engine::GameObject* bubble_ = nullptr;
    engine::GameObject* particles_ = nullptr;
    engine::GameObject* drawer_ = nullptr;
    std::map<std::string, std::vector<float>> events_;
};

}  // namespace playtest
