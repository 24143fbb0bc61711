#pragma once

#include <string>

namespace ZOR {

// A big red packet task as the publisher reports it. Read only; no rule uses it yet.
class BigHbTask {
public:
    BigHbTask() = default;
    BigHbTask(std::string taskMsg, int cur, int total) : mTaskMsg(std::move(taskMsg)), mCur(cur), mTotal(total) {}

    const std::string& getTaskMsg() const { return mTaskMsg; }
    int getCur() const { return mCur; }
    int getTotal() const { return mTotal; }

private:
    std::string mTaskMsg;
    int mCur = 0;
    int mTotal = 0;
};

}  // namespace ZOR
