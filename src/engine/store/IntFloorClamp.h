#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Visits a record's members (see JsonRecord) and brings every int member, and every int of an int
// list, below `low` up to it: stored counters and levels never count below zero, and a value that
// wrapped past the int range must not stop the game. Each change is one warning naming the key,
// the member and the value read.
class IntFloorClamp {
public:
    explicit IntFloorClamp(std::string_view key, int low = 0) : key_(key), low_(low) {}

    void operator()(const char* name, int& value);
    void operator()(const char* name, std::vector<int>& values);
    template <class T>
    void operator()(const char*, T&) {}

    int Changes() const { return changes_; }

private:
    std::string key_;
    int low_;
    int changes_ = 0;
};

}  // namespace engine
