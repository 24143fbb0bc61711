#pragma once
// The lottery wheel over its rules: eight segment highlights, the spin button's two looks, the
// cash and phone-fragment bars with their redeem buttons, the coin counter and the two-line
// winners ticker.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class UIFrameIndex;
class UIImageFlyTo;
class UIRollNumber;

namespace NxaNative::RedPacket {

class RollWndLogic;

class UIRollWnd : public engine::Component {
public:
    // Where the ticker label rests and where one scroll takes it (anchored y).
    static constexpr float kTickerRestY = -35.65785f;
    static constexpr float kTickerScrolledY = 20.51f;

    engine::Handle<UIRollNumber> uiRollNumber;
    engine::Handle<engine::Text> HB_Txt, Phone_Txt;
    engine::Handle<engine::Image> HB_img, Phone_img;
    engine::Handle<UIImageFlyTo> Fly_Coin, Fly_HB, Fly_Phone;
    engine::Handle<engine::Text> GetTxtBar;
    engine::Handle<engine::Text> CanClickIndex;
    engine::Handle<UIFrameIndex> ClickRollImg;
    // The spin button's caption for each look.
    engine::Handle<engine::Text> clickRollText;
    // The eight segments (parents of the highlights), by prize value: where prizes fly from.
    std::vector<engine::Handle<engine::Transform>> segments;

    void Init(std::function<void()> closeCallback);
    void OnClickLottery();
    void OnClickTx();
    void OnClickShouHuo();
    // "close"; "skip" does nothing.
    void OnButtonDown(const std::string& type);

    RollWndLogic& logic();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fly(UIImageFlyTo* emitter, int segment);

    int shownCoins_ = -1;
};

}  // namespace NxaNative::RedPacket
