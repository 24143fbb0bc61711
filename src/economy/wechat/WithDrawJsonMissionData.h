#pragma once

namespace NxaNative::Ads {

// One withdrawal task as the reward service reports it.
struct WithDrawJsonMissionData {
    int CurMoney = 0;
    int NeedCount = 0;
    int Status = 0;
    int TaskType = 0;
    int TotalCount = 0;

    template <class V>
    void Members(V& v) {
        v("CurMoney", CurMoney);
        v("NeedCount", NeedCount);
        v("Status", Status);
        v("TaskType", TaskType);
        v("TotalCount", TotalCount);
    }
};

}  // namespace NxaNative::Ads
