#pragma once

#include <string>

namespace NxaNative::Ads {

// One withdrawal of the wallet account.
struct withDrawRecord {
    std::string withDrawTime;
    float withDrawMoney = 0.0f;  // yuan

    template <class V>
    void Members(V& v) {
        v("withDrawTime", withDrawTime);
        v("withDrawMoney", withDrawMoney);
    }
};

}  // namespace NxaNative::Ads
