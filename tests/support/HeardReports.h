/*
 * Implements the analytics interface by writing report calls into one ordered list, so a test can
 * compare keys and order together; the other calls leave no trace.
 */
#pragma once
// Analytics that only listens: "Report key" and "ReportOnce key", in the order they arrive.
#include <string>
#include <vector>

#include "services/analytics/IAnalytics.h"

class HeardReports : public NxaNative::Analytics::IAnalytics {
public:
    std::vector<std::string> heard;

    void HighestLevel(int) override {}
    void HighestScore(int) override {}
    void LevelStart(int) override {}
    void LevelFail(int, int) override {}
    void LevelComplete(int, int) override {}
    void Report(const std::string& key) override { heard.push_back("Report " + key); }
    // The number is dropped, so the entry looks the same as one from the overload without it.
    void Report(const std::string& key, int) override { heard.push_back("Report " + key); }
    void ReportOnce(const std::string& key) override { heard.push_back("ReportOnce " + key); }
    void TimerStart(const std::string&) override {}
    void TimerEnd(const std::string&) override {}
    void SendEventWithName(const std::string&) override {}
};
