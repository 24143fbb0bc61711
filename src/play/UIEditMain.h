#pragma once
// The board editor's panel: the level's three values (board string, movement script, pair count)
// in their fields and in the settings store, copying and pasting them as one level-table line,
// the board and script editors, and try-play in the game scene. The shared values outlive scene
// switches: the game flow reads them to play the edited level and the editor finds them again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "play/PlayRunState.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
class BoardDrawer;

class UIEditMain : public engine::Component {
public:
    static constexpr const char* kBoardKey = "edit-board";
    static constexpr const char* kCommandKey = "edit-command";
    static constexpr const char* kPairsKey = "edit-pairs";
    static constexpr const char* kDefaultBoard = "4x4:1111111111111111";
    static constexpr int kDefaultPairs = 4;
    static constexpr const char* kGameScene = "Game";

    static inline bool& TryPlayFlag = PlayRunState::current.tryPlayFlag;
    static inline std::string& LastEditBoard = PlayRunState::current.lastEditBoard;
    static inline std::string& LastEditCommand = PlayRunState::current.lastEditCommand;
    static inline int& LastEditPairs = PlayRunState::current.lastEditPairs;
    // The stored values have been read in this run.
    static inline bool& firstEnter = PlayRunState::current.editFirstEnter;

    // Scene settings.
    engine::Handle<engine::GameObject> buttonTryPlay;
    engine::Handle<engine::InputField> boardField, commandField, pairsField;
    engine::Handle<engine::GameObject> rootBoardEdit, rootCommandEdit;
    // The script as one line, seen while the script editor is closed.
    engine::Handle<engine::Text> commandPreview;
    // Says how to draw, or that the drawing differs from the board that try-play would play.
    engine::Handle<engine::Text> drawHint;
    static constexpr const char* kDrawHint = "左键画格子，右键画另一种；画好后点「保存」";
    static constexpr const char* kUnsavedHint = "有改动未保存：试玩的还是上次保存的棋盘";

    // The values into the fields and the store.
    void RefreshData();
    // "copy_all", "paste_all", "board", "command", "play", "home".
    void OnButtonDown(const std::string& type);
    // The end of an edit in a field.
    void OnEndEditBoard(const std::string& text);
    void OnEndEditCommand(const std::string& text);
    void OnEndEditPairs(const std::string& text);

    // Try-play has a board to play: longer than 4 characters with an 'x' and a ':'.
    static bool CanTryPlay();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static void LoadStored();
    BoardDrawer* Drawer() const;
    // A board string from a field or the clipboard becomes the edited one only if the grid takes
    // it; otherwise the grid shows why and nothing changes.
    bool TakeBoard(const std::string& text);
};
