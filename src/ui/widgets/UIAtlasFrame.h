#pragma once
// Shows a sprite of an atlas by name, or by a number put into a name template ("coin_*").
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/media/SpriteAtlas.h"

class UIAtlasFrame : public engine::Component {
public:
    std::shared_ptr<const engine::SpriteAtlas> atlas;
    std::shared_ptr<const engine::Sprite> defaultSprite;
    std::string atlasNameTemplate = "*";
    bool indexMode = false;
    bool afterAwake = false;
    int indexMax = 99999;

    int index() const { return _index; }
    void SetIndex(int index);
    const std::string& frameName() const { return _frameName; }
    void SetFrameName(const std::string& name);
    // A uniform whole number from min up to but not including max.
    void SetRandomIndex(int min, int max);
    void SetRandomFrameName();

protected:
    void Awake() override { afterAwake = true; }

private:
    // The name of the sprite shown, empty when none.
    std::string ShowFrame(const std::string& name);

    int _index = 0;
    std::string _frameName;
};
