#pragma once
// The HUD over the board: level name, countdown, progress bar, combo counter, the two item buttons
// with their stock, the level banner, the winner banner and the stars that fly from each matched
// path to the gold icon.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace NxaUtils {
class BhvEasyPool;
}
namespace engine {
class Image;
class Text;
}  // namespace engine
class UIButtonGroup;
class UIComboNumber;

class UIGameMain : public engine::Component {
public:
    static constexpr float kRedSeconds = 10.0f;

    engine::Handle<NxaUtils::BhvEasyPool> starPool;
    engine::Handle<UIComboNumber> comboNumber;
    engine::Handle<engine::Transform> goldIcon;
    engine::Handle<UIButtonGroup> buttonGroup;          // child 0 the skin item, child 1 the shuffle item
    engine::Handle<engine::Transform> levelNumberTips;  // may be absent
    engine::Handle<engine::Text> timerText;
    // The countdown's digits, and in its last seconds: a warm light gold that stays readable on
    // the red timer pill (red on red all but vanished).
    engine::Color timerColour = engine::Color::white();
    engine::Color timerWarningColour{1.0f, 0.914f, 0.651f, 1.0f};
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> levelProgressBar;
    float _gameProgress = 0;
    float _gameProgressTarget = 0;
    engine::Handle<engine::Transform> winnerBoard;
    engine::Vector3 winnerBoardStartPos;

    void Init();
    void Close();
    void RefreshGameState();
    void RefreshItemState();
    // "skin" or "shuffle"; any other word only redraws the stock.
    void OnUseItem(const std::string& type);
    void OnButtonDown(const std::string& type);
    void ShowWinnerBoard();
    // The "第N关" banner is still on its way across the board.
    bool LevelBannerShowing() const;
    void OnAnyChessMatched();
    void OnGetProgress(engine::Vector3 pos, float delay);

    // m:ss of the time left, minutes unpadded.
    static std::string CountdownText(float gameTimeLeft);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetFill(float amount);
};
