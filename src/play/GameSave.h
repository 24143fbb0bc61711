#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"
#include "engine/store/SettingsStore.h"
#include "foundation/singleton/Singleton.h"

// The player's progress, stored as JSON in the settings store. Loaded once per process by the
// game flow and written only at the moments the game flow and loader choose.
class GameSave : public NxaUtils::Singleton<GameSave> {
public:
    struct SaveData {
        // Part of the store key; it is the record's name in earlier installs and must not change.
        static constexpr std::string_view StoreTypeName = "GameSave+SaveData";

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
    };

    static SaveData& Data() { return Instance()._save; }
    static void Load() { Instance()._Load("game", Instance()._save); }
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

    // Replaces `data` with the stored record when there is one that parses.
    template <class T>
    void _Load(std::string_view key, T& data) {
        const std::string storeKey = StoreKey<T>(key);
        const std::string text = engine::SettingsStore::Shared().GetString(storeKey, "");
        if (text.empty()) return;
        if (auto loaded = engine::Json::FromJson<T>(text, storeKey)) data = std::move(*loaded);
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
