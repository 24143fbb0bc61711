#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/media/SpriteAtlas.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/random/Vector2Int.h"
#include "linkboard/LinkBoard.h"
#include "play/PlayRunState.h"
#include "play/SpritePackageCfg.h"

class Chess;
class PathDrawer;

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// Runs one level on the board of the game scene: builds the board model and one tile per occupied
// cell, turns taps into matches, applies tile items, runs the movement script after matches,
// keeps the board solvable, shows the hint after a pause in play and, once the board is empty,
// plays the win effects and raises "game-clear" and "game-complete".
class BoardManager : public engine::Component {
public:
    static inline BoardManager* Instance = nullptr;

    PathDrawer* pathDrawer = nullptr;  // found among the board's children

    // Scene settings.
    engine::Template tileTemplate;  // its root carries Chess
    engine::Transform* boardRoot = nullptr;
    engine::Transform* particlesRoot = nullptr;
    SpritePackageCfg gameResData;
    engine::GameObject* blockedMask = nullptr;
    engine::GameObject* bubbleRedpacket = nullptr;
    engine::GameObject* bubbleButton = nullptr;  // the bubble's button
    engine::Image* bgImage = nullptr;
    // Room kept above and below the ring of outer cells (a path there and its corner dots):
    // cells are sized so that tiles and ring fit the board's height. 0: tiles fill it.
    float ringMargin = 0;

    std::shared_ptr<const engine::SpriteAtlas> curSpriteAtlas;
    LinkSystem::LinkBoard board;
    engine::Handle<Chess> lastTouchCell;
    int matchedCount = 0;
    float noCtrlTime = 0;
    bool hasShowTipsPath = false;
    bool hasCurMatchCell = false;
    std::optional<LinkSystem::LinkBoard::SlotPair> lastTipsMatchableSlots;
    bool hasShowRedpacket = false;
    engine::Vector3 lastSelectCellPos;
    int _testSkinIndex = 0;
    int curSkinIndex = 0;  // index of curSpriteAtlas in gameResData.atlasArr

    // Pacing that carries over from level to level for the life of the process.
    static inline int& RedpacketCDCount = PlayRunState::current.redpacketCDCount;
    static inline bool& _LastShowHammer = PlayRunState::current.lastShowHammer;
    static inline int& _LastShowHammerLevel = PlayRunState::current.lastShowHammerLevel;

    void InitBoardData(const std::string& boardData, const std::string& commandList, int idPairsCount);
    void ClearBoard();
    void OnSelectCell(Chess* blockCell);
    void OnUseItem(std::string itemName);
    void AddGameItem(LinkSystem::ChessItemType itemType);
    void RefreshBoard();
    void SetAllBlockSkin(bool useFlipAnimation, int skinId);
    void ShakeBoard();
    void FinishGame();
    void UnlockBlockMask();

    bool Paused() const;
    float LevelProgress() const;
    // The board was cleared and its finish sequence has begun.
    bool IsFinishing() const { return finishing_; }
    // The tile is bound to a slot it still occupies: removed or stale tiles are not.
    static bool IsOnBoard(const Chess* chess);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task RefreshSequence();
    engine::Task FinishSequence();
    void ShowMatchPath(const std::vector<NxaUtils::Vector2Int>& gridPath, Chess* chess1, Chess* chess2);
    void ApplyItem(LinkSystem::ChessItemType item, engine::Vector3 origin);
    void TryShowRedpacket();
    void ShowTipsPath();
    void ResetTipState();
    // Stops what the level left running: its sequences, delayed item effects and the blocker.
    void StopLevelSequences();
    void CheckSolutionIfAny();
    std::vector<engine::Vector2> LocalPath(const std::vector<NxaUtils::Vector2Int>& gridPath) const;
    void ShowBlockMask();
    // The board's own UI rectangle; null when the board was not made as UI.
    engine::RectTransform* BoardRect() const;
    int SavedLevel() const;

    bool finishing_ = false;
    engine::TweenHandle shake_;
};
