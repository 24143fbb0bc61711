// The editor's figures panel: the median seconds and tightness of the board as it is drawn,
// worked out over frames and worked out again when the drawing changes.
#include "EditorScene.h"

#include <chrono>
#include <string>

#include "engine/ui/Text.h"
#include "play/editor/EditFiguresPanel.h"

namespace editortest {
namespace {

class EditFiguresPanelTest : public EditorScene {
protected:
    // Frames until the panel shows figures; how many it took, or -1.
    int RunUntilShown(int most = 600) {
        for (int frame = 1; frame <= most; ++frame) {
            driver.RunFrames(1);
            if (Seconds().rfind("中位", 0) == 0) return frame;
        }
        return -1;
    }
    std::string Seconds() const { return panel()->secondsText->text(); }
    std::string Tightness() const { return panel()->tightnessText->text(); }
    EditFiguresPanel* panel() const { return FindObjectOfType<EditFiguresPanel>(); }

    // What the panel should show for a level, worked out at once.
    static std::pair<std::string, std::string> Expected(const std::string& board, int pairs) {
        BoardFigures figures;
        figures.Start(board, "", pairs);
        figures.Step(std::chrono::hours(1));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "中位 %.1f 秒", static_cast<double>(figures.MedianSeconds()));
        return {seconds, "最紧 " + std::to_string(figures.MedianTightness()) + " 对"};
    }
};

TEST_F(EditFiguresPanelTest, ShowsTheDrawnBoardsFiguresAndWorksThemOutAgainAfterAStroke) {
    Open();
    ASSERT_NE(panel(), nullptr);
    EXPECT_GT(RunUntilShown(), 0);
    const auto full = Expected("4x4:1111111111111111", 4);
    EXPECT_EQ(Seconds(), full.first);
    EXPECT_EQ(Tightness(), full.second);
    EXPECT_EQ(Seconds(), "中位 9.6 秒") << "eight matches at 1.2 s";

    // One cell off: an odd tile count deals nothing yet.
    Paint({{0, 0}}, PointerButton::Secondary);
    EXPECT_EQ(Tightness(), "方块须为偶数");
    // A second one: the drawing, not yet saved, is what the figures are for.
    Paint({{3, 3}}, PointerButton::Secondary);
    EXPECT_GT(RunUntilShown(), 0);
    const auto fourteen = Expected(drawer->BoardText(), 4);
    EXPECT_EQ(Seconds(), fourteen.first);
    EXPECT_EQ(Seconds(), "中位 8.4 秒");
    EXPECT_EQ(Tightness(), fourteen.second);
}

TEST_F(EditFiguresPanelTest, ABigBoardIsWorkedOutOverSeveralFrames) {
    Open();
    Tap("BoardEdit/shape_3");
    for (int i = 0; i < 6; ++i) Tap("BoardEdit/width_add");
    for (int i = 0; i < 12; ++i) Tap("BoardEdit/height_add");
    Paint({{0, 0}});
    ASSERT_EQ(drawer->BoardText(), "10x16:" + std::string(160, '1'));
    driver.RunFrames(1);
    EXPECT_EQ(Seconds().rfind("试算", 0), 0u) << Seconds();
    const int frames = RunUntilShown(2000);
    EXPECT_GT(frames, 2) << "a slice a frame";
    EXPECT_EQ(Seconds(), Expected(drawer->BoardText(), 4).first);
}

}  // namespace
}  // namespace editortest
