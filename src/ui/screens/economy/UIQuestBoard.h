#pragma once
// The daily quest list over its rules: one cell per quest made from `layoutCell` under `layout`
// (children "TextTitle", "TextProgress", "TextReward", "BarProgress", "Button" with a frame
// switcher and a label, and a scale pulse on the button). Shown cells stack down from the top.
#include <string>
#include <vector>

#include "economy/windows/QuestBoardLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace NxaNative::RedPacket {

class UIQuestBoard : public engine::Component {
public:
    engine::Handle<engine::Transform> layout;
    engine::Template layoutCell;
    // Distance between the tops of two shown cells.
    float cellSpacing = 150.0f;

    void Init();
    void Refresh();
    void OnTouchCell(int index);
    void Close();
    // "close"; "skip" does nothing.
    void OnButtonDown(const std::string& type);

    const QuestBoardLogic& logic() const { return logic_; }

protected:
    void Awake() override;
    void OnDisable() override;
    // A claim video answers later; the cells follow the rules' state every frame.
    void LateUpdate() override { Show(); }

private:
    void MakeCells();
    void Show();

    QuestBoardLogic logic_;
    std::vector<bool> pulsing_;
};

}  // namespace NxaNative::RedPacket
