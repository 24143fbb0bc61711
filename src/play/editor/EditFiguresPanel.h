#pragma once
// The editor's small figures panel: the bot's median seconds and the median of the fewest linkable
// pairs over a few deals of the board as it is being drawn (or the saved one while the drawer is
// closed), with the script and pair count being edited. The deals are played a slice per frame.
#include <chrono>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "play/editor/BoardFigures.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class EditFiguresPanel : public engine::Component {
public:
    // Work done in one frame, well inside a phone's frame.
    static constexpr std::chrono::microseconds kSliceBudget{1500};

    // Scene settings.
    engine::Handle<engine::Text> secondsText, tightnessText;
    engine::Handle<engine::GameObject> drawerRoot;  // carries the BoardDrawer

    const BoardFigures& figures() const { return figures_; }
    // The level the figures are for: board, script and pair count, tab-separated.
    const std::string& level() const { return level_; }

protected:
    void Update() override;

private:
    std::string EditedBoard() const;
    void Show();

    BoardFigures figures_;
    std::string level_;
    bool valid_ = false;
    bool shownDone_ = false;
};
