#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <climits>

#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoredRecord.h"
#include "foundation/singleton/Singleton.h"

// The player's progress, stored as JSON in the settings store. Loaded once per process by the
// game flow and written only at the moments the game flow and loader choose.
class GameSave : public NxaUtils::Singleton<GameSave> {
public:
    struct SaveData {
        // Part of the store key; it is the record's name in earlier installs and must not change.
        static constexpr std::string_view StoreTypeName = "GameSave+SaveData";
        // The highest level kept: the level shown to the player, level + 1, must still be an int.
        static constexpr int MaxLevel = INT_MAX - 1;

        int level = 0;
        bool firstPlayFlag = false;
        int gold = 0;
        float money = 0.0f;
        int playCount = 0;
        int itemSkin = 9999;
        int itemShuffle = 999;
        std::vector<int> firstEnterLevels;
        std::vector<int> firstFinishLevels;

        template <class V>
        void Members(V& v) {
            v("level", level);
            v("firstPlayFlag", firstPlayFlag);
            v("gold", gold);
            v("money", money);
            v("playCount", playCount);
            v("itemSkin", itemSkin);
            v("itemShuffle", itemShuffle);
            v("firstEnterLevels", firstEnterLevels);
            v("firstFinishLevels", firstFinishLevels);
        }

        // The saved level nearest `level` that the game can hold: 0 to MaxLevel.
        static int FitLevel(long long level) { return static_cast<int>(std::clamp<long long>(level, 0, MaxLevel)); }

        // Brings a loaded record into range: no counter below 0, level at most MaxLevel. Each
        // change is one warning naming `key`, the member and the value read.
        void KeepInRange(std::string_view key);
    };

    static SaveData& Data() { return Instance()._save; }
    static void Load();
    static void Save() { Instance()._Save("game", Instance()._save); }
    // Deletes every key of the settings store, not only this record.
    static void Init();

    // Milliseconds since 1970-01-01 00:00, both ends in local time.
    static int64_t GetTimeStamp();
    static int64_t GetTimeStampOffsetNow(int64_t timeStamp) { return GetTimeStamp() - timeStamp; }

    // The store key of a record type: `key` followed by the record's type name.
    template <class T>
    static std::string StoreKey(std::string_view key) {
        // Appended rather than string + string: GCC 12 at -O2 reports a false array-bounds error
        // on the inlined concatenation of two temporaries.
        std::string storeKey(key);
        storeKey += T::StoreTypeName;
        return storeKey;
    }

    // Replaces `data` with the stored record when there is one that parses; a stored value that
    // cannot be read is kept aside under a backup key (see StoredRecord) and `data` stays.
    template <class T>
    void _Load(std::string_view key, T& data) {
        auto& store = engine::SettingsStore::Shared();
        if (auto loaded = engine::StoredRecord::Load<T>(store, StoreKey<T>(key))) data = std::move(*loaded);
    }

    template <class T>
    void _Save(std::string_view key, const T& data) {
        engine::SettingsStore::Shared().SetString(StoreKey<T>(key), engine::Json::ToJson(data));
    }

private:
    friend class NxaUtils::Singleton<GameSave>;
    GameSave() = default;

    SaveData _save;
};
