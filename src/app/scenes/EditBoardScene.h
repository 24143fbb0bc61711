#pragma once
// The board editor's scene "EditBoard": the editor panel on a canvas scaled from 720 x 1280.
namespace engine {
class Scene;
}

class EditBoardScene {
public:
    static constexpr const char* kName = "EditBoard";

    static void Register();
    static void Build(engine::Scene& scene);
};
