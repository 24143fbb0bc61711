#pragma once

#include <vector>

#include "economy/wechat/WithDrawJsonMissionData.h"

namespace NxaNative::Ads {

// The withdrawal tasks, in the form {"datas":[…]}.
struct WithDrawMissionData {
    std::vector<WithDrawJsonMissionData> datas;

    template <class V>
    void Members(V& v) {
        v("datas", datas);
    }
};

}  // namespace NxaNative::Ads
