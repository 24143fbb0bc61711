/*
 * Turns three virtual interfaces (game flow, economy, play windows) into objects whose behaviour a
 * test sets by assigning std::function members. Every override does the same thing: it passes its
 * matching member and its arguments to Answer, which calls the function or falls back to a
 * default. The objects keep no state beyond those functions, so calls affect one another only
 * through what the test's lambdas capture.
 */
#pragma once
// Stand-ins for the game's seams that answer with the test's functions. A call left unset does
// nothing and answers no (0, false), as a window, flow or economy that is not there would; what
// no test scripts (the player's gold, the economy's flags and settings) stays the real one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/manager/RedpacketEconomy.h"
#include "play/GameManagerFlow.h"
#include "play/IPlayWindows.h"
#include "ui/screens/GameSeams.h"

namespace testsupport {

// R and A come from the stored function's signature, while P is deduced separately from the
// arguments, so a moved callback or a const string need not match A exactly.
template <class R, class... A, class... P>
R Answer(const std::function<R(A...)>& f, P&&... args) {
    // Calling an empty std::function would throw std::bad_function_call. f refers to the member
    // itself, so a script must not reassign its own member while it runs.
    if (f) return f(std::forward<P>(args)...);
    // R{} gives false, 0 or 0.0f; for a void R the branch is discarded and the function just ends.
    if constexpr (!std::is_void_v<R>) return R{};
}

struct ScriptedGameFlow : GameManagerFlow {
    std::function<void()> startGame, restartGame, nextLevel, resumeGame, goHome, startEditor;
    // Independent of isGamePaused: after PauseGame(true), IsGamePaused() still answers false
    // unless the test's functions share a variable.
    std::function<void(bool showPauseWindow)> pauseGame;
    std::function<bool()> isGamePaused, isTimerRun;
    std::function<float()> gameTimeLeft;

    void StartGame() override { Answer(startGame); }
    void RestartGame() override { Answer(restartGame); }
    void NextLevel() override { Answer(nextLevel); }
    void ResumeGame() override { Answer(resumeGame); }
    void GoHome() override { Answer(goHome); }
    void StartEditor() override { Answer(startEditor); }
    void PauseGame(bool show) override { Answer(pauseGame, show); }
    bool IsGamePaused() override { return Answer(isGamePaused); }
    bool IsTimerRun() override { return Answer(isTimerRun); }
    float GameTimeLeft() override { return Answer(gameTimeLeft); }
};

struct ScriptedEconomy : NxaNative::RedPacket::RedpacketEconomy {
    std::function<bool()> canDailySign, checkQuestTips;
    std::function<int()> redpacketCount;
    // Not linked to redpacketCount: with both unset, SetRedpacketCount(5) followed by
    // RedpacketCount() gives 0.
    std::function<void(int)> setRedpacketCount;
    std::function<float()> rollAmount, money;
    std::function<bool()> hasGetFirstBigRedpacket;
    std::function<void()> addTodayOpenRedpacket;
    // When unset, the callback is destroyed without being run, so a test whose code continues on
    // close must set a function that calls it.
    std::function<void(std::function<void(bool)>)> showMoneyVideo;
    std::function<bool(Done)> showDrawPhone, showWithdraw;
    std::function<void()> openDailyBoard, openQuestBoard;

    bool CanDailySign() override { return Answer(canDailySign); }
    bool CheckQuestTips() override { return Answer(checkQuestTips); }
    int RedpacketCount() override { return Answer(redpacketCount); }
    void SetRedpacketCount(int count) override { Answer(setRedpacketCount, count); }
    float RollAmount() override { return Answer(rollAmount); }
    float Money() override { return Answer(money); }
    bool HasGetFirstBigRedpacket() override { return Answer(hasGetFirstBigRedpacket); }
    void AddTodayOpenRedpacket() override { Answer(addTodayOpenRedpacket); }
    void ShowMoneyVideo(std::function<void(bool)> onClose) override { Answer(showMoneyVideo, std::move(onClose)); }
    bool ShowDrawPhone(Done onClose) override { return Answer(showDrawPhone, std::move(onClose)); }
    bool ShowWithdraw(Done onClose) override { return Answer(showWithdraw, std::move(onClose)); }
    void OpenDailyBoard() override { Answer(openDailyBoard); }
    void OpenQuestBoard() override { Answer(openQuestBoard); }
};

struct ScriptedPlayWindows : IPlayWindows {
    std::function<bool()> openTopState, openHome, openGameMain;
    std::function<void()> closeGameMain;
    std::function<bool()> openGamePause;
    std::function<bool(bool isWinner)> openGameResult;
    std::function<bool(std::function<void()> onClose)> openTutorialTips;
    std::function<bool(std::function<void()> onClose, const std::string& title, const std::string& content)>
        openPopModel;

    bool OpenTopState() override { return Answer(openTopState); }
    bool OpenHome() override { return Answer(openHome); }
    bool OpenGameMain() override { return Answer(openGameMain); }
    void CloseGameMain() override { Answer(closeGameMain); }
    bool OpenGamePause() override { return Answer(openGamePause); }
    bool OpenGameResult(bool isWinner) override { return Answer(openGameResult, isWinner); }
    bool OpenTutorialTips(std::function<void()> onClose) override {
        return Answer(openTutorialTips, std::move(onClose));
    }
    // The title and content are passed on by reference, so a script that keeps them past the call
    // needs its own copies.
    bool OpenPopModel(std::function<void()> onClose, const std::string& title, const std::string& content) override {
        return Answer(openPopModel, std::move(onClose), title, content);
    }
};

// The real seams in place before the first test, as the game's start-up puts them.
class GameSeamsEnvironment : public ::testing::Environment {
public:
    // Googletest runs this once ahead of the tests, not before each one, so a test that swaps a
    // seam has to restore it itself.
    void SetUp() override { GameSeams::InstallReal(); }
};

}  // namespace testsupport
