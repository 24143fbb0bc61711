#pragma once

#include <string>
#include <vector>

#include "economy/wechat/withDrawRecord.h"

namespace NxaNative::Ads {

// The wallet account, stored under "weChat_data". Loaded at start-up; no rule writes it yet.
struct WeChatData {
    bool IssiginweChat = false;
    std::string iconURL;  // avatar picture address
    std::string wechatname;
    int usercoins = 0;
    int usernumber = 0;
    std::vector<withDrawRecord> withDrawRecordList;

    template <class V>
    void Members(V& v) {
        v("IssiginweChat", IssiginweChat);
        v("iconURL", iconURL);
        v("wechatname", wechatname);
        v("usercoins", usercoins);
        v("usernumber", usernumber);
        v("withDrawRecordList", withDrawRecordList);
    }
};

}  // namespace NxaNative::Ads
