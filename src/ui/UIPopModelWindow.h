#pragma once
// The message box: a title, a text, one button that closes it and a callback run at that moment.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class UIPopModelWindow : public engine::Component {
public:
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> contentText;
    std::function<void()> onWindowClose;

    void Init(std::function<void()> callback, const std::string& title, const std::string& content);
    // Starts the closing animation and runs the callback at once, not when the animation ends.
    void Close();
};
