// The board editor as a level author meets it: drawing with the pointer, the size buttons and
// fields, saving, copying and pasting boards and whole level lines.
#include "EditorScene.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace editortest {
namespace {

// These tests drive the board editor through pointer and key input, then compare three views of
// the same level: the grid's cells, the `UIEditMain` statics holding the edited values, and the
// settings store. A stroke changes only the grid; saving, typing into a footer field or pasting a
// whole line is what moves a board on to the statics and the store. `Open()` has to come before
// the helpers here, because they work through the `main` and `drawer` pointers it finds. Settings
// meant to be read at start-up must be stored before that call.
class EditBoardTest : public EditorScene {
protected:
    // Looks the field up anew on each call, by its path below the editor panel, so a test reads
    // the text as it stands after the latest tap or paste.
    InputField& FieldAt(const std::string& path) {
        Transform* t = main->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject().GetComponent<InputField>();
    }
    // Focuses the field by a tap, types over its text and ends the edit with Return.
    void Type(const std::string& path, const std::string& text) {
        Tap(path);
        InputField& field = FieldAt(path);
        EXPECT_TRUE(field.isFocused()) << path;
        // The length is read once because the text shrinks as the loop runs: compared with the
        // live size, four characters would stop the loop after two deletions.
        for (size_t i = 0, n = field.text().size(); i < n; ++i) {
            Input::PressKey(Key::Backspace);
            // A frame between press and release lets the field see each Backspace as a key press
            // of its own.
            driver.RunFrames(1);
            Input::ReleaseKey(Key::Backspace);
        }
        Input::TypeText(text);
        // The typed characters get their own frame, so they are in the field before Return ends
        // the edit.
        driver.RunFrames(1);
        Input::PressKey(Key::Return);
        driver.RunFrames(1);
        Input::ReleaseKey(Key::Return);
        driver.RunFrames(1);
    }
    // Clears the grid with the whole-grid brush and the secondary button, then picks `shape`.
    void ClearGridAndPick(int shape) {
        Tap("BoardEdit/shape_3");
        // One press on (0,0) is enough, as the whole-grid brush ignores which cell is hit. It
        // empties the grid only while the normal tool is chosen; after `tool_empty` the secondary
        // button would fill it instead.
        Paint({{0, 0}}, PointerButton::Secondary);
        Tap("BoardEdit/shape_" + std::to_string(shape));
        // A failed ASSERT in a helper leaves the helper only; the calling test carries on.
        ASSERT_EQ(drawer->drawBlockCount, 0);
    }
    // The fallback "(none)" tells a key that was not written from one stored as an empty text.
    std::string Stored(const char* key) { return SettingsStore::Shared().GetString(key, "(none)"); }
};

TEST_F(EditBoardTest, AFreshInstallOpensWithAFullFourByFourBoardNoScriptAndFourPairs) {
    Open();
    EXPECT_EQ(FieldAt("footer/boardField").text(), "4x4:1111111111111111");
    EXPECT_EQ(FieldAt("CommandEdit/commandField").text(), "");
    EXPECT_EQ(FieldAt("footer/pairsField").text(), "4");
    EXPECT_EQ(Cells(), std::string(16, '1'));
    EXPECT_EQ(FieldAt("BoardEdit/width").text(), "4");
    EXPECT_EQ(FieldAt("BoardEdit/height").text(), "4");
    // The status line gives the number of tiles in the drawing, here 16.
    EXPECT_EQ(Status(), "当前一共有16个方块");
    EXPECT_FALSE(StatusIsRed());
    EXPECT_TRUE(main->buttonTryPlay->activeSelf());
    EXPECT_EQ(main->drawHint->text(), UIEditMain::kDrawHint) << "the grid shows the board try-play would play";
    // The defaults are written back once the editor opens.
    EXPECT_EQ(Stored(UIEditMain::kBoardKey), "4x4:1111111111111111");
    // -1 cannot be mistaken for a real pair count, so a missing key fails the check.
    EXPECT_EQ(SettingsStore::Shared().GetInt(UIEditMain::kPairsKey, -1), 4);
}

TEST_F(EditBoardTest, SavingATwoByTwoBoardWithTwoCornersGivesItsBoardString) {
    Open();
    // Each tap takes one off, so two taps bring a side from 4 to 2.
    Tap("BoardEdit/width_sub");
    Tap("BoardEdit/width_sub");
    Tap("BoardEdit/height_sub");
    Tap("BoardEdit/height_sub");
    ASSERT_EQ(Cells(), "1111") << "the cells that remain keep their values";
    ClearGridAndPick(BoardDrawer::Cell);
    // Board strings list the cells column by column, at index x * height + y: on a 2 x 2 board
    // (0,0) is character 0 and (1,1) is character 3, which gives "1001".
    Paint({{0, 0}});
    Paint({{1, 1}});
    EXPECT_EQ(Status(), "当前一共有2个方块");
    // The stroke has changed the grid but not the edited board, and the hint says so until the
    // save.
    EXPECT_EQ(main->drawHint->text(), UIEditMain::kUnsavedHint);
    Tap("BoardEdit/save");
    EXPECT_EQ(main->drawHint->text(), UIEditMain::kDrawHint);
    EXPECT_EQ(UIEditMain::LastEditBoard, "2x2:1001");
    EXPECT_EQ(FieldAt("footer/boardField").text(), "2x2:1001");
    EXPECT_EQ(Stored(UIEditMain::kBoardKey), "2x2:1001");
    // The four size taps and the save already make five, so the bound does not depend on the taps
    // that pick a brush.
    EXPECT_GE(audio->PlayCount("click"), 5);
}

TEST_F(EditBoardTest, AnOddTileCountIsRefusedInRedAndNothingIsStored) {
    Open();
    // The board starts full, so emptying one corner leaves 15 tiles, an odd count that cannot be
    // dealt in pairs.
    Paint({{3, 3}}, PointerButton::Secondary);
    ASSERT_EQ(drawer->drawBlockCount, 15);
    Tap("BoardEdit/save");
    EXPECT_EQ(Status(), "保存数据时，方块数量必须为偶数个");
    EXPECT_TRUE(StatusIsRed());
    EXPECT_EQ(UIEditMain::LastEditBoard, "4x4:1111111111111111");
    EXPECT_EQ(Stored(UIEditMain::kBoardKey), "4x4:1111111111111111");
    EXPECT_EQ(drawer->drawBlockCount, 15) << "the drawing stays";
    // Copying is held to the same rule as saving: with an odd count the clipboard receives the
    // word "error" in place of a board string.
    Tap("BoardEdit/copy");
    EXPECT_EQ(platform->GetClipboard(), "error");
    // Drawing again puts the count back in white.
    Paint({{3, 3}});
    EXPECT_EQ(Status(), "当前一共有16个方块");
    EXPECT_FALSE(StatusIsRed());
}

TEST_F(EditBoardTest, PastedBoardsAreDrawnOrRefusedWithTheirMessage) {
    Open();
    const std::string noData = BoardDrawer::kNoDataMessage;
    const std::string badFormat = BoardDrawer::kBadFormatMessage;
    struct Case {
        std::string clipboard;
        std::string message;  // empty: drawn
        std::string cells;    // what the grid shows afterwards
    };
    const std::string full(16, '1');
    // The cases run in this order on one grid, so each starts from what the one before left. Text
    // without the form of sizes, colon and cells gets the no-data message; text with that form but
    // a size that is no number, zero, negative or above 10 x 16 gets the bad-format message. 11
    // wide and 17 high lie just past the limits, and 10 x 16 is the largest board accepted.
    const std::vector<Case> cases = {
        {"2x3:110011", "", "110011"},
        // Short cell text: the missing cells are empty; '0' is empty, anything else a tile.
        {"3x2:1a", "", "110000"},
        {"4x4", noData, "110011"},
        {"", noData, "110011"},
        {"44:1111", noData, "110011"},
        {"0x4:1111", badFormat, "110011"},
        {"ax2:11", badFormat, "110011"},
        {"-2x2:1111", badFormat, "110011"},
        {"11x2:" + std::string(22, '1'), badFormat, "110011"},
        {"10x17:1", badFormat, "110011"},
        {"10x16:" + std::string(160, '1'), "", std::string(160, '1')},
    };
    std::string expected = "110011";
    for (const Case& c : cases) {
        // Only a drawn case moves `expected`, so a refused one is checked against the last board
        // drawn: after "3x2:1a" that is "110000".
        if (c.message.empty()) expected = c.cells;
        platform->SetClipboard(c.clipboard);
        Tap("BoardEdit/paste");
        EXPECT_EQ(Cells(), expected) << c.clipboard;
        if (c.message.empty()) {
            EXPECT_FALSE(StatusIsRed()) << c.clipboard;
        } else {
            EXPECT_EQ(Status(), c.message) << c.clipboard;
            EXPECT_TRUE(StatusIsRed()) << c.clipboard;
        }
    }
    // Pasting draws but does not save.
    EXPECT_EQ(UIEditMain::LastEditBoard, "4x4:1111111111111111");
    // The last case drew 10 x 16, so the grid now holds 160 cell objects.
    EXPECT_EQ(drawer->cacheChildrenCell.size(), 160u);
}

TEST_F(EditBoardTest, SizeButtonsAndFieldsStayWithinTwoToTenByTwoToSixteen) {
    Open();
    struct Case {
        const char* button;
        int presses;
        int width, height;
    };
    // Each row continues from the size the previous one reached and presses twice more than
    // needed: 4 to 10 takes six presses, and the seventh and eighth must change nothing.
    for (const Case& c : {Case{"width_add", 8, 10, 4}, Case{"height_add", 14, 10, 16}, Case{"width_sub", 10, 2, 16},
                          Case{"height_sub", 16, 2, 2}}) {
        for (int i = 0; i < c.presses; ++i) Tap(std::string("BoardEdit/") + c.button);
        // `row` holds the width and `col` the height, the x and y limits of the grid.
        EXPECT_EQ(drawer->row, c.width) << c.button;
        EXPECT_EQ(drawer->col, c.height) << c.button;
        EXPECT_EQ(FieldAt("BoardEdit/width").text(), std::to_string(c.width)) << c.button;
        EXPECT_EQ(FieldAt("BoardEdit/height").text(), std::to_string(c.height)) << c.button;
        // The cell objects must follow the size in both directions, with none left over after
        // shrinking.
        EXPECT_EQ(drawer->cacheChildrenCell.size(), static_cast<size_t>(c.width * c.height)) << c.button;
    }
    struct Typed {
        const char* field;
        const char* text;
        int width, height;
    };
    // Typed sizes are clamped, not refused. Starting from 2 x 2, height 99 becomes 16, while width
    // 1 and height 0 both become 2.
    for (const Typed& t : {Typed{"width", "7", 7, 2}, Typed{"height", "99", 7, 16}, Typed{"width", "1", 2, 16},
                           Typed{"height", "0", 2, 2}}) {
        Type(std::string("BoardEdit/") + t.field, t.text);
        EXPECT_EQ(drawer->row, t.width) << t.field << " " << t.text;
        EXPECT_EQ(drawer->col, t.height) << t.field << " " << t.text;
    }
}

TEST_F(EditBoardTest, TheGridIsCentredInItsRectangleAndItsCellsAreSquare) {
    Open();
    // Corner 0 is the lower left and corner 2 the upper right, so two corners give the whole
    // rectangle.
    const auto content = drawer->boardContent->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    for (const std::string& board :
         {"10x16:" + std::string(160, '1'), std::string("10x2:") + std::string(20, '1'), std::string("2x2:1111")}) {
        platform->SetClipboard(board);
        Tap("BoardEdit/paste");
        // The limits start inside out, so the first cell replaces them and the loop ends with the
        // box around the whole grid.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& [name, cell] : drawer->cacheChildrenCell) {
            const auto c = cell->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
            EXPECT_NEAR(c[2].x - c[0].x, c[2].y - c[0].y, 0.01f) << name;
            left = std::min(left, c[0].x), right = std::max(right, c[2].x);
            bottom = std::min(bottom, c[0].y), top = std::max(top, c[2].y);
        }
        EXPECT_GE(left, content[0].x - 0.01f) << board;
        EXPECT_LE(right, content[2].x + 0.01f) << board;
        EXPECT_GE(bottom, content[0].y - 0.01f) << board;
        EXPECT_LE(top, content[2].y + 0.01f) << board;
        // Equal margins on opposite sides mean the grid is centred; the 0.01 allows for float
        // rounding.
        EXPECT_NEAR(left - content[0].x, content[2].x - right, 0.01f) << board;
        EXPECT_NEAR(bottom - content[0].y, content[2].y - top, 0.01f) << board;
        // One side touches the rectangle: the grid is as large as it can be.
        EXPECT_TRUE(std::abs(left - content[0].x) < 0.01f || std::abs(bottom - content[0].y) < 0.01f) << board;
    }
}

TEST_F(EditBoardTest, EachBrushPaintsItsShapeWithEitherButton) {
    Open();
    using CellSet = std::set<std::pair<int, int>>;
    struct Case {
        int shape;
        std::pair<int, int> at;
        CellSet painted;
    };
    // The block brush covers the pressed cell and its neighbours at x - 1 and y - 1, so at (0,0)
    // only one of its four cells is on the grid. The cross at (3,3) loses the two arms that would
    // lie at 4 and keeps three cells.
    const std::vector<Case> cases = {
        {BoardDrawer::Cell, {2, 2}, {{2, 2}}},
        {BoardDrawer::Block, {2, 2}, {{2, 2}, {1, 2}, {2, 1}, {1, 1}}},
        // At the grid's corner only the cells on the grid are painted.
        {BoardDrawer::Block, {0, 0}, {{0, 0}}},
        {BoardDrawer::Cross, {2, 1}, {{2, 1}, {1, 1}, {3, 1}, {2, 0}, {2, 2}}},
        {BoardDrawer::Cross, {3, 3}, {{3, 3}, {2, 3}, {3, 2}}},
    };
    // Collects the set cells without regard to order, so a case may list its cells in the order of
    // its shape.
    auto painted = [&] {
        CellSet s;
        for (int x = 0; x < drawer->row; ++x)
            for (int y = 0; y < drawer->col; ++y)
                if (drawer->CellAt(x, y) == 1) s.insert({x, y});
        return s;
    };
    for (const Case& c : cases) {
        // `ClearGridAndPick` relies on the normal tool, which is why these cases come before
        // `tool_empty` is tapped.
        ClearGridAndPick(c.shape);
        Paint({c.at});
        EXPECT_EQ(painted(), c.painted) << "shape " << c.shape;
        EXPECT_EQ(drawer->drawBlockCount, static_cast<int>(c.painted.size()));
        // The secondary button paints the other value with the same shape.
        Paint({c.at}, PointerButton::Secondary);
        EXPECT_TRUE(painted().empty()) << "shape " << c.shape;
    }
    // With the empty-cell tool the buttons swap; the whole-grid brush fills everything.
    Tap("BoardEdit/tool_empty");
    Tap("BoardEdit/shape_3");
    Paint({{1, 2}}, PointerButton::Secondary);
    EXPECT_EQ(Cells(), std::string(16, '1'));
    Tap("BoardEdit/shape_0");
    // A drag paints every cell it passes.
    Paint({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}});
    // With the empty-cell tool the primary button erases. The drag takes y = 1 out of the four
    // columns and y = 2 out of the last, leaving "1011" three times and then "1001": 16 - 5 = 11
    // tiles.
    EXPECT_EQ(Cells(), "1011101110111001");
    EXPECT_EQ(Status(), "当前一共有11个方块");
    // A quick click, pressed and released between two frames, paints its cell.
    Input::PressButton(CellCentre(0, 1), PointerButton::Secondary);
    Input::ReleaseButton(CellCentre(0, 1), PointerButton::Secondary);
    driver.RunFrames(1);
    EXPECT_EQ(drawer->CellAt(0, 1), 1);
}

TEST_F(EditBoardTest, PressesOutsideTheGridOrOnTheScriptEditorPaintNothing) {
    Open();
    const auto content = drawer->boardContent->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    // Beside the grid, inside the drawer's rectangle (a 4 x 4 grid leaves margins left and right).
    Input::PressButton({content[0].x + 2, (content[0].y + content[2].y) / 2}, PointerButton::Secondary);
    driver.RunFrames(2);
    Input::ReleaseButton({content[0].x + 2, (content[0].y + content[2].y) / 2}, PointerButton::Secondary);
    driver.RunFrames(1);
    EXPECT_EQ(drawer->drawBlockCount, 16);
    Tap("footer/command");
    ASSERT_TRUE(main->rootCommandEdit->activeSelf());
    Paint({{0, 0}, {1, 1}, {2, 2}}, PointerButton::Secondary);
    EXPECT_EQ(drawer->drawBlockCount, 16) << "the script editor lies over the grid";
    Tap("footer/command");
    EXPECT_FALSE(main->rootCommandEdit->activeSelf());
    // The same kind of press now removes a tile, which shows that it was the open script editor
    // that held the earlier one back.
    Paint({{0, 0}}, PointerButton::Secondary);
    EXPECT_EQ(drawer->drawBlockCount, 15);
}

TEST_F(EditBoardTest, CopyAllAndPasteAllCarryTheLevelAsOneTableLine) {
    Open();
    Tap("footer/copy_all");
    // The fields are pair count, script and board, parted by tabs; the empty script leaves two
    // tabs side by side.
    EXPECT_EQ(platform->GetClipboard(), "4\t\t4x4:1111111111111111");

    // A pair count of 0 keeps the one being edited.
    platform->SetClipboard("0\tup\t2x2:1001");
    Tap("footer/paste_all");
    EXPECT_EQ(UIEditMain::LastEditPairs, 4);
    EXPECT_EQ(UIEditMain::LastEditCommand, "up");
    EXPECT_EQ(UIEditMain::LastEditBoard, "2x2:1001");
    EXPECT_EQ(Cells(), "1001") << "the grid shows the pasted board";
    EXPECT_EQ(FieldAt("footer/boardField").text(), "2x2:1001");
    EXPECT_EQ(FieldAt("CommandEdit/commandField").text(), "up");
    EXPECT_EQ(main->commandPreview->text(), "up");
    EXPECT_EQ(Stored(UIEditMain::kCommandKey), "up");

    // A line from a spreadsheet keeps its line break; a script may hold commas.
    platform->SetClipboard("7\twait,1;left\t4x2:11110000\r\n");
    Tap("footer/paste_all");
    EXPECT_EQ(UIEditMain::LastEditPairs, 7);
    EXPECT_EQ(UIEditMain::LastEditCommand, "wait,1;left");
    EXPECT_EQ(UIEditMain::LastEditBoard, "4x2:11110000");
    EXPECT_EQ(SettingsStore::Shared().GetInt(UIEditMain::kPairsKey, -1), 7);

    // A board the grid cannot draw is refused whole: the old board stays, edited and stored.
    platform->SetClipboard("5\tdown\t12x2:111111111111111111111111");
    Tap("footer/paste_all");
    EXPECT_EQ(Status(), BoardDrawer::kBadFormatMessage);
    EXPECT_EQ(UIEditMain::LastEditBoard, "4x2:11110000");
    EXPECT_EQ(Stored(UIEditMain::kBoardKey), "4x2:11110000");
    // The refusal covers the board field only: the script and the pair count of the same line have
    // been taken over.
    EXPECT_EQ(UIEditMain::LastEditCommand, "down");
    EXPECT_EQ(UIEditMain::LastEditPairs, 5);

    // Only a pair count: nothing else changes.
    platform->SetClipboard("3");
    Tap("footer/paste_all");
    EXPECT_EQ(UIEditMain::LastEditPairs, 3);
    EXPECT_EQ(UIEditMain::LastEditCommand, "down");
    EXPECT_EQ(UIEditMain::LastEditBoard, "4x2:11110000");
}

TEST_F(EditBoardTest, TypedFieldsBecomeTheEditedValuesAndTryPlayNeedsABoard) {
    Open();
    Type("footer/pairsField", "6");
    EXPECT_EQ(UIEditMain::LastEditPairs, 6);
    // Opens the script editor first, since `Type` has to reach the script field with a tap; the
    // second tap on this button closes it again.
    Tap("footer/command");
    // Spaces around the text are dropped, here and for the board below, before the value is kept.
    Type("CommandEdit/commandField", "  flip;mirror ");
    EXPECT_EQ(UIEditMain::LastEditCommand, "flip;mirror");
    EXPECT_EQ(main->commandPreview->text(), "flip;mirror");
    Tap("footer/command");
    Type("footer/boardField", " 3x2:110110 ");
    EXPECT_EQ(UIEditMain::LastEditBoard, "3x2:110110");
    EXPECT_EQ(Cells(), "110110");
    // A typed board the grid refuses goes back to the edited one.
    Type("footer/boardField", "3x2");
    EXPECT_EQ(Status(), BoardDrawer::kNoDataMessage);
    EXPECT_EQ(UIEditMain::LastEditBoard, "3x2:110110");
    EXPECT_EQ(FieldAt("footer/boardField").text(), "3x2:110110");
    EXPECT_EQ(Stored(UIEditMain::kBoardKey), "3x2:110110");
    EXPECT_EQ(SettingsStore::Shared().GetInt(UIEditMain::kPairsKey, -1), 6);
    EXPECT_EQ(Stored(UIEditMain::kCommandKey), "flip;mirror");

    EXPECT_TRUE(main->buttonTryPlay->activeSelf());
    // Shown only for a text that can be a board string.
    for (const char* board : {"2x2:", "22:11", "2x211"}) {
        UIEditMain::LastEditBoard = board;
        // The button follows the edited board from frame to frame, so one frame must pass before
        // it is checked.
        driver.RunFrames(1);
        EXPECT_FALSE(main->buttonTryPlay->activeSelf()) << board;
    }
}

TEST_F(EditBoardTest, AnUnsavedDrawingOutlivesClosingTheDrawerUntilABoardIsLoaded) {
    Open();
    Paint({{0, 0}, {0, 1}}, PointerButton::Secondary);
    ASSERT_EQ(drawer->drawBlockCount, 14);
    Tap("BoardEdit/close");
    // Closing only deactivates the drawer's object, so `drawer` stays valid and can still be read.
    EXPECT_FALSE(drawer->gameObject().activeSelf());
    Tap("footer/board");
    EXPECT_TRUE(drawer->gameObject().activeSelf());
    EXPECT_EQ(drawer->drawBlockCount, 14) << "the unsaved drawing is still there";
    EXPECT_EQ(main->drawHint->text(), UIEditMain::kUnsavedHint);
    EXPECT_EQ(UIEditMain::LastEditBoard, "4x4:1111111111111111") << "nothing was saved by closing";
    // A paste is an explicit load: it replaces the drawing.
    platform->SetClipboard("2x2:1111");
    Tap("BoardEdit/paste");
    EXPECT_EQ(Cells(), "1111");
}

TEST_F(EditBoardTest, StoredValuesComeBackInALaterRun) {
    // The values go in before `Open()`, because the editor reads them as it starts. 2x4 is two
    // columns of four, "1100" and "0011", so swapping the sides would not go unnoticed.
    SettingsStore::Shared().SetString(UIEditMain::kBoardKey, "2x4:11000011");
    SettingsStore::Shared().SetString(UIEditMain::kCommandKey, "left");
    SettingsStore::Shared().SetInt(UIEditMain::kPairsKey, 2);
    Open();
    EXPECT_EQ(Cells(), "11000011");
    EXPECT_EQ(FieldAt("footer/boardField").text(), "2x4:11000011");
    EXPECT_EQ(FieldAt("footer/pairsField").text(), "2");
    EXPECT_EQ(main->commandPreview->text(), "left");
}

}  // namespace
}  // namespace editortest
