/*
 * Keeps the edited level in three shared values and copies them outwards to the input fields and
 * the settings store. Awake reads the store once per run; after that each edit or paste changes
 * the shared values first and then calls RefreshData, which shows and saves them. Board text takes
 * a longer path through TakeBoard, because the grid, or the parser when there is no grid, may
 * refuse it. Update only watches the values, to show or hide the try-play button and to choose the
 * hint.
 */
#include "play/UIEditMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "linkboard/BoardString.h"
#include "linkboard/ParseIntOrZero.h"
#include "linkboard/SplitText.h"
#include "play/editor/BoardDrawer.h"

using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;

namespace {

std::string Trimmed(std::string_view text) {
    constexpr const char* kBlank = " \t\r\n";
    const auto first = text.find_first_not_of(kBlank);
    // Text of blanks alone ends here, since there is no first character to cut from. For " ab "
    // below, first is 1 and the last is 2, which gives a length of 2.
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

}  // namespace

void UIEditMain::LoadStored() {
    // Coming back to the editor in the same run keeps the shared values instead of reading the
    // store again. A fresh PlayRunState clears the flag, so the next Awake reads it anew.
    if (firstEnter) return;
    firstEnter = true;
    const engine::SettingsStore& store = engine::SettingsStore::Shared();
    LastEditBoard = store.GetString(kBoardKey, kDefaultBoard);
    LastEditCommand = store.GetString(kCommandKey, "");
    LastEditPairs = store.GetInt(kPairsKey, kDefaultPairs);
}

// Before the board editor under this panel is enabled, so that it draws the stored board.
void UIEditMain::Awake() { LoadStored(); }

void UIEditMain::Start() { RefreshData(); }

void UIEditMain::OnEnable() {
    GlobalEvent::Addlistener(GlobalEvents::OnRefreshEditData, this, &UIEditMain::RefreshData);
}

void UIEditMain::OnDisable() {
    GlobalEvent::Removelistener(GlobalEvents::OnRefreshEditData, this, &UIEditMain::RefreshData);
}

void UIEditMain::Update() {
    engine::GameObject* button = buttonTryPlay.get();
    const bool show = CanTryPlay();
    if (button && button->activeSelf() != show) button->SetActive(show);
    if (engine::Text* hint = drawHint.get()) {
        const BoardDrawer* drawer = Drawer();
        // Only an open grid can count as unsaved; with the drawer missing or inactive the normal
        // drawing hint is shown.
        const bool unsaved = drawer && drawer->isActiveAndEnabled() && drawer->BoardText() != LastEditBoard;
        const std::string& shown = hint->text();
        // The label's own text serves as the memory of the last state, so text and colour are set
        // only when the message changes.
        if (unsaved && shown != kUnsavedHint) {
            hint->SetText(kUnsavedHint);
            hint->SetColor({1.0f, 0.6f, 0.25f, 1});
        } else if (!unsaved && shown != kDrawHint) {
            hint->SetText(kDrawHint);
            hint->SetColor({1.0f, 0.91f, 0.65f, 1});
        }
    }
}

bool UIEditMain::CanTryPlay() {
    // "4x4:1" has five characters and passes, while "4x4:" has four and does not. This is a quick
    // check of shape and does not parse the board.
    return LastEditBoard.size() > 4 && LastEditBoard.find('x') != std::string::npos &&
           LastEditBoard.find(':') != std::string::npos;
}

void UIEditMain::RefreshData() {
    if (engine::InputField* f = boardField.get()) f->SetTextWithoutNotify(LastEditBoard);
    if (engine::InputField* f = commandField.get()) f->SetTextWithoutNotify(LastEditCommand);
    if (engine::InputField* f = pairsField.get()) f->SetTextWithoutNotify(std::to_string(LastEditPairs));
    if (engine::Text* t = commandPreview.get()) t->SetText(LastEditCommand.empty() ? "（无）" : LastEditCommand);
    // Saving happens on each refresh, so whoever changes a shared value only has to call this, or
    // raise OnRefreshEditData while the panel is enabled.
    engine::SettingsStore& store = engine::SettingsStore::Shared();
    store.SetString(kBoardKey, LastEditBoard);
    store.SetString(kCommandKey, LastEditCommand);
    store.SetInt(kPairsKey, LastEditPairs);
}

BoardDrawer* UIEditMain::Drawer() const {
    engine::GameObject* root = rootBoardEdit.get();
    return root ? root->GetComponent<BoardDrawer>() : nullptr;
}

bool UIEditMain::TakeBoard(const std::string& text) {
    bool taken = false;
    if (BoardDrawer* drawer = Drawer()) {
        // Shown, so that the author sees the grid that was taken or why it was not.
        rootBoardEdit->SetActive(true);
        taken = drawer->LoadBoardData(text);
    } else {
        // With no grid to judge the text, the parser decides and its error goes to the log.
        const auto board = LinkSystem::BoardString::Parse(text);
        if (!board.ok()) engine::Log::Warning("UIEditMain: {}", board.error());
        taken = board.ok();
    }
    if (taken) LastEditBoard = text;
    return taken;
}

void UIEditMain::OnEndEditBoard(const std::string& text) {
    const std::string board = Trimmed(text);
    // Leaving the field without a change must not load the board into the grid again or open the
    // grid.
    if (board != LastEditBoard) TakeBoard(board);
    // Runs after a refusal as well, which puts the last accepted board back into the field.
    RefreshData();
}

void UIEditMain::OnEndEditCommand(const std::string& text) {
    LastEditCommand = Trimmed(text);
    RefreshData();
}

void UIEditMain::OnEndEditPairs(const std::string& text) {
    // A 0 typed here is stored as it is, unlike a pasted 0, which leaves the current count alone.
    LastEditPairs = LinkSystem::ParseIntOrZero(text);
    RefreshData();
}

void UIEditMain::OnButtonDown(const std::string& type) {
    NxaUtils::AudioManager::Instance().Play("click", 1, false);
    engine::Platform& platform = engine::Platform::Current();
    if (type == "copy_all") {
        // The order is pairs, command, board, and paste_all reads the pieces by the same
        // positions. With 6 pairs and no command the line is "6", two tabs, then the board.
        platform.SetClipboard(std::to_string(LastEditPairs) + "\t" + LastEditCommand + "\t" + LastEditBoard);
    } else if (type == "paste_all") {
        const std::string clipboard = platform.GetClipboard();
        // The next step reads pieces[0] unchecked, so it relies on SplitText giving at least one
        // piece even for an empty clipboard.
        const auto pieces = LinkSystem::SplitText(clipboard, '\t');
        // A pair count of 0 (or no number) keeps the one being edited.
        if (const int pairs = LinkSystem::ParseIntOrZero(pieces[0]); pairs != 0) LastEditPairs = pairs;
        // Columns that are absent leave their values alone: a clipboard holding just "8" changes
        // only the pair count. A column that is present but empty does clear the command.
        if (pieces.size() > 1) LastEditCommand = Trimmed(pieces[1]);
        if (pieces.size() > 2) TakeBoard(Trimmed(pieces[2]));
        RefreshData();
    } else if (type == "board") {
        if (engine::GameObject* root = rootBoardEdit.get()) root->SetActive(true);
    } else if (type == "command") {
        // This button toggles its editor, whereas "board" only ever opens one.
        if (engine::GameObject* root = rootCommandEdit.get()) root->SetActive(!root->activeSelf());
    } else if (type == "play") {
        if (LastEditBoard.empty()) return;
        // Raised before the scene is loaded, so that the game scene finds it set.
        TryPlayFlag = true;
        engine::SceneManager::LoadScene(kGameScene);
    } else if (type == "home") {
        // The home screen's edit button raised the flag; the game scene must open at home.
        TryPlayFlag = false;
        engine::SceneManager::LoadScene(kGameScene);
    } else {
        engine::Log::Warning("UIEditMain: no button \"{}\"", type);
    }
}
