#pragma once
// Stand-in for the red packet manager's part in level play until the economy lands: the ad set-up
// it guards, and the two day counters the game flow raises. Nothing here is saved.
class PlayEconomy {
public:
    // Sets up the reward service's ads, the first time only.
    static void SetupAds();
    // Saving the economy record; nothing to save yet.
    static void SaveData() {}
    static void AddPlaySecond() { ++todayPlaySeconds; }
    static void AddPassedLevel() { ++todayPassLevel; }

    static inline int todayPlaySeconds = 0;
    static inline int todayPassLevel = 0;
    static inline bool hasSetupAds = false;
};
