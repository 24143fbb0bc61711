/*
 * Keeps the sequences together with the timer, frame counter and selection that the update reads.
 * Both setters lead to SetAnimation(int), the one place where current_ changes.
 */
#pragma once
// Plays named sprite sequences on an image; every sequence wraps around.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

class UIFrameAnimate : public engine::Component {
public:
    struct AniData {
        std::string name;
        std::vector<std::shared_ptr<const engine::Sprite>> sprites;
        float speed = 1;  // seconds per frame
        bool loop = true;
    };

    std::vector<AniData> aniDataList;
    float timer = 0;
    int curFrameIndex = 0;

    // The pointer goes into aniDataList, so changing that vector can invalidate it. The list must
    // not shrink below current_ while a sequence is selected.
    const AniData* curAniData() const { return current_ >= 0 ? &aniDataList[static_cast<size_t>(current_)] : nullptr; }
    int aniIndex() const { return _aniIndex; }
    void SetAniIndex(int index);
    const std::string& aniName() const { return _aniName; }
    void SetAniName(const std::string& name) { SetAnimation(name); }
    void SetAnimation(int index);
    void SetAnimation(const std::string& name);

protected:
    void Update() override;

private:
    void ShowFrame();

    // Stays -1 until a sequence is first selected.
    int current_ = -1;
    int _aniIndex = 0;
    std::string _aniName;
};
