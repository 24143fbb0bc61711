#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "linkboard/ChessItemType.h"

// Draws link paths under the board, in the board root's local frame: the brief match path (which
// also raises "get-coin" at each point), the lasting hint path and the hammer's flight.
class PathDrawer : public engine::Component {
public:
    // Scene settings. The line's pivot is at its left end, vertically centred.
    engine::Template lineTemplate;
    engine::Template dotTemplate;
    engine::Template hammerTemplate;  // carries AnimationHammer
    float speed = 0.35f;              // timing base of the fading
    // The pieces of the hint path on show.
    std::vector<engine::Handle<engine::Transform>> transFadeWhenTryMatch;

    void DrawPath(std::vector<engine::Vector2> rootPath, bool showPoints);
    void DrawTipsPath(std::vector<engine::Vector2> paths);
    // World positions: from rootPath[0] to rootPath[1] and rootPath[2].
    void DrawItem(LinkSystem::ChessItemType itemType, const std::vector<engine::Vector3>& rootPath);
    // x into the drawer's own rectangle; y is left alone.
    void ClampPathInScreen(std::vector<engine::Vector2>& rootPath) const;
    engine::Transform* CreatePath(engine::Vector3 start, engine::Vector3 end, bool autoFade, bool isError = false);
    engine::Transform* CreatePoint(engine::Vector3 localPos, bool autoFade, bool isError = false);
    void FlyToPointPos(engine::Vector3 localPos, float delay);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(std::vector<engine::Vector2> points, bool autoFade, bool showPoints);
    void OnHideTipsState();
    // Fades a piece out after `delay` and destroys it at the end.
    void FadeAndDestroy(engine::GameObject& piece, float delay, float duration);
};
