#pragma once
// A whole number drawn with one image per digit. The first child is the digit slot template;
// enough copies of it are made for the digits of maxNumber.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

class UIImageNumber : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;  // index = digit
    int maxNumber = 99999;

    int Value() const { return _value; }
    // Clamped to 0..maxNumber.
    void SetValue(int value);
    void RefreshNumber();

protected:
    void Awake() override;

private:
    int _value = 0;
    int _oldValue = 0;
};
