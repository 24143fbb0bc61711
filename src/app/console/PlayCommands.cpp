/*
 * Registers the console words and carries each one out on whatever scene is up, found through the
 * static Instance pointers at the moment of the call. A typed command reaches a lambda held by
 * ConsoleCommands, which checks or parses the arguments and then calls the matching static method.
 * The string that method returns is the whole answer, for a refusal as much as for a success. Win
 * and Lose declare no result themselves: they change the board or the timer and leave the outcome
 * to the play code.
 */
#include "app/console/PlayCommands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/dev/DevWindows.h"
#include "engine/console/ConsoleCommands.h"
#include "foundation/random/MyRandom.h"
#include "play/BoardManager.h"
#include "play/Chess.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "ui/UIManager.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGameResult.h"

namespace app {
namespace {

using engine::ConsoleCommands;

constexpr const char* kOwner = "PlayCommands";

// Accepts exactly one argument that is a whole int from end to end. "12x" fails because parsing
// stops before the x, and a value too big for int fails with an error code. "-3" does parse, so
// each command has to check its own range.
std::optional<int> Number(const ConsoleCommands::Args& args) {
    if (args.size() != 1) return std::nullopt;
    int value = 0;
    const std::string& s = args.front();
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Closes the window of type T when it is up; GetWindow() would switch on a hidden one.
template <class T>
void CloseIfShown() {
    if (!UIManager::Instance) return;
    for (engine::Transform* child : UIManager::Instance->transform().GetChildren()) {
        if (!child->gameObject().activeSelf()) continue;
        if (T* window = child->gameObject().GetComponent<T>()) window->Close();
    }
}

// The usage text is moved into the returned lambda because the lambda is kept by the registry and
// outlives this call. It becomes the answer whenever the arguments are not one number, and run is
// then not called.
ConsoleCommands::Method WithNumber(std::string usage, std::string (*run)(int)) {
    return [usage = std::move(usage), run](const ConsoleCommands::Args& args) {
        const auto n = Number(args);
        return n ? run(*n) : usage;
    };
}

}  // namespace

void PlayCommands::OnEnable() {
    // OnEnable can run again each time the object is switched back on; the flag limits this
    // component to one registration. It is a member, so another PlayCommands instance registers
    // again.
    if (registered_) return;
    registered_ = true;
    ConsoleCommands::Register("level", "Level", kOwner,
                              "level N: makes N the saved level (0 is the first) and starts it",
                              WithNumber("usage: level N, N the saved level from 0 (the HUD shows N + 1)", &Level));
    ConsoleCommands::Register("win", "Win", kOwner, "clears the board; the level finishes as a cleared level does",
                              [](const ConsoleCommands::Args&) { return Win(); });
    ConsoleCommands::Register("lose", "Lose", kOwner, "runs the level timer out",
                              [](const ConsoleCommands::Args&) { return Lose(); });
    ConsoleCommands::Register(ConsoleCommands::Command{
        "open", "Open", kOwner, "open NAME: opens a window by the names of --open",
        [](const ConsoleCommands::Args& args) {
            if (args.size() != 1)
                return fmt::format("usage: open NAME, one of {}", fmt::join(DevWindows::Names(), ", "));
            return Open(args.front());
        },
        &DevWindows::Names});
    ConsoleCommands::Register("skin", "Skin", kOwner, "skin N: draws the tiles with skin N",
                              WithNumber("usage: skin N, N a skin number from 0", &Skin));
    ConsoleCommands::Register("seed", "Seed", kOwner, "seed S: seeds the shared random source with S",
                              WithNumber("usage: seed S, S a whole number", &Seed));
}

std::string PlayCommands::Level(int savedLevel) {
    // Refusals come before anything is closed or saved, so a bad number or a scene without a game
    // leaves the save as it was.
    if (savedLevel < 0) return "level: the saved level is 0 or more";
    GameManager* game = GameManager::Instance;
    if (!game) return "level: no game in this scene";
    CloseIfShown<UIGameHome>();
    CloseIfShown<UIGameResult>();
    // FitLevel may give back a different level than the one typed. The fitted one is what gets
    // saved, started and reported; the typed one is kept only to tell whether the "past the last
    // level" note is due. Typing 4, if it fits, answers level 4 with the HUD at 5.
    const int level = GameSave::SaveData::FitLevel(savedLevel);
    GameSave::Data().level = level;
    GameSave::Save();
    game->ResumeGame();
    game->StartGame();
    const std::string beyond = level != savedLevel ? fmt::format(" ({} is past the last level)", savedLevel) : "";
    return fmt::format("level {}: saved and started (the HUD shows level {}){}", level, level + 1, beyond);
}

std::string PlayCommands::Win() {
    BoardManager* board = BoardManager::Instance;
    if (!board || !GameManager::Instance) return "win: no board in this scene";
    if (board->IsFinishing()) return "win: the board is already cleared";
    int removed = 0;
    for (LinkSystem::ILinkSlot* slot : board->board.GetSlots(false)) {
        // The cast gives null for a slot without a cell and for a cell that is not a Chess, so
        // just the tiles are removed and counted.
        if (auto* chess = dynamic_cast<Chess*>(slot->GetCell())) {
            chess->RemoveSelf(0);
            ++removed;
        }
    }
    // Checked before the refresh, so that a board with no tiles on it is not put through the
    // finish of a cleared level.
    if (removed == 0) return "win: no level is being played";
    // One refresh after the loop, when the last tile has been removed, rather than one per tile on
    // a half-cleared board.
    board->RefreshBoard();
    return fmt::format("win: {} tiles taken off; the level finishes", removed);
}

std::string PlayCommands::Lose() {
    GameManager* game = GameManager::Instance;
    if (!game || !game->isTimerRun) return "lose: no level timer is running";
    // The next tick of the timer is its last: the level fails the way a run-out clock fails it.
    game->gameTimeLeft = 1;
    game->_timer = 1.0f;
    return "lose: the level timer runs out";
}

std::string PlayCommands::Open(const std::string& name) {
    const auto names = DevWindows::Names();
    // An unknown name is answered here with the list of valid ones, so a false from
    // DevWindows::Open below means a known window that did not come up.
    if (std::find(names.begin(), names.end(), name) == names.end())
        return fmt::format("open: no window \"{}\"; one of {}", name, fmt::join(names, ", "));
    return DevWindows::Open(name) ? fmt::format("open {}: opened", name)
                                  : fmt::format("open {}: not opened (no window manager in this scene?)", name);
}

std::string PlayCommands::Skin(int skin) {
    BoardManager* board = BoardManager::Instance;
    if (!board) return "skin: no board in this scene";
    // Cast to int so that the comparison with skin stays signed. With 3 skins, 2 is accepted and 3
    // is refused.
    const int count = static_cast<int>(board->gameResData.atlasArr.size());
    if (skin < 0 || count == 0 || skin >= count)
        return fmt::format("skin: {} is not a skin; there are {} (0 to {})", skin, count, std::max(0, count - 1));
    board->SetAllBlockSkin(true, skin);
    return fmt::format("skin {}: the tiles turn to it", skin);
}

// Needs no scene, and takes negative seeds as they are.
std::string PlayCommands::Seed(int seed) {
    NxaUtils::MyRandom::SetSeed(seed);
    return fmt::format("seed {}: the shared random source starts again from it (a level start seeds it anew)", seed);
}

}  // namespace app
