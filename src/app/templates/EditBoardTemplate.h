#pragma once
// The board editor's screen on the 720 x 1280 canvas: a header with the way home, the drawable
// grid with its status line, size fields and brushes, the script editor drawn over the grid when
// open, and the level's fields and buttons at the bottom.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace templates {

class EditBoardTemplate {
public:
    static constexpr float kGridWidth = 680;
    static constexpr float kGridHeight = 560;

    // The UIEditMain panel, its BoardDrawer on the child "BoardEdit".
    static engine::GameObject* Make(engine::Transform* parent);
    // One drawable cell: a rim with the cell's colour as its first child.
    static engine::GameObject* MakeCell(engine::Transform* parent);
};

}  // namespace templates
