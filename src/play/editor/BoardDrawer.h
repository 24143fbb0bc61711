#pragma once
// The board editor's drawable grid: reads and writes a board string ("WxH:" then one digit per
// cell in the order x*H + y), paints cells with the pointer while a button is held (the primary
// button paints the chosen value, the secondary one the other), and shows the tile count or what
// was wrong in its status line.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Vector2.h"
#include "foundation/random/Vector2Int.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class BoardDrawer : public engine::Component {
public:
    static constexpr int kMinWidth = 2, kMaxWidth = 10;
    static constexpr int kMinHeight = 2, kMaxHeight = 16;
    static constexpr float kTileGrey = 0.7f;
    static constexpr float kEmptyGrey = 0.14f;
    static constexpr const char* kOddCountMessage = "保存数据时，方块数量必须为偶数个";
    static constexpr const char* kNoDataMessage = "解析失败，没有发现数据";
    static constexpr const char* kBadFormatMessage = "粘贴的数据不合法，格式应为:2x2:010100100100....";
    static constexpr const char* kSaveFailed = "error";

    // Brushes: the cell; the 2 x 2 block of the cell with its left, lower and lower-left
    // neighbours; the cell and its four neighbours; the whole grid.
    enum Shape { Cell = 0, Block = 1, Cross = 2, All = 3 };

    // Scene settings.
    engine::Handle<engine::Transform> boardContent;  // the drawer's own transform when not set
    engine::Handle<engine::Text> blockInfoText;
    engine::Template cellTemplate;  // one cell; its first child carries the image

    int row = 4;  // width: counts columns
    int col = 4;  // height
    int drawTool = 1;
    int drawShape = Cell;
    int drawBlockCount = 0;

    void SetDrawTool(int id);
    void SetDrawShape(int id);
    // False (the status line says why, the grid stays) when the text is not a board string or
    // claims a size the editor cannot draw.
    bool LoadBoardData(const std::string& boardData);
    // The board string, or "error" with a red status line while the tile count is odd.
    std::string SaveBoardData();
    // The board string of the grid as drawn, whatever its tile count.
    std::string BoardText() const;
    void RefreshBoardState();
    // "width_add", "width_sub", "height_add", "height_sub", "save", "copy", "paste", "close".
    void OnButtonDown(const std::string& type);
    void OnEditBoardWidth(const std::string& value);
    void OnEditBoardHeight(const std::string& value);
    void SetOneBlock(NxaUtils::Vector2Int pos, int slot);
    void SetBoardSize(int width, int height);

    // 1 tile, 0 empty; -1 outside the grid.
    int CellAt(int x, int y) const;
    // The cell under a screen point, if it is on the grid.
    bool CellUnder(engine::Vector2 screen, NxaUtils::Vector2Int& cell) const;

    engine::Vector2 boardSize;         // the content rectangle, measured when first shown
    engine::Vector2 boardOriginPos;    // its lower-left corner, local
    engine::Vector2 _leftMinPosition;  // the grid's lower-left corner, local
    float cellSize = 0;
    std::string _curBoardData;
    std::vector<std::vector<int>> slotList;                                      // [x][y]: 1 tile, 0 empty
    std::map<std::string, engine::Handle<engine::Transform>> cacheChildrenCell;  // by "XxY"
    bool _updateFlag = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void TakeContentRect();
    void Paint(NxaUtils::Vector2Int at, int value);
    void ShowStatus(const std::string& text, bool error);
    // The pointer is over the grid itself, not over a control drawn above it.
    bool PointerOnGrid(engine::Vector2 screen) const;
    engine::RectTransform* Content() const;

    bool measured_ = false;
    bool drawn_ = false;  // the stored board was drawn once; later shows keep the drawing
};
