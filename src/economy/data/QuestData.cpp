#include "economy/data/QuestData.h"

#include <string_view>
#include <utility>

namespace NxaNative::RedPacket {

QuestData::QuestData(int questId, bool refreshNextDay, std::vector<int> targets, std::string text, std::string reward,
                     bool show)
    : enableQuest(show),
      id(questId),
      total(std::move(targets)),
      description(std::move(text)),
      rewardString(std::move(reward)),
      nextDayRefresh(refreshNextDay) {}

std::string QuestData::Title(int target) const {
    static constexpr std::string_view kPlaceholder = "{x}";
    std::string title = description;
    const std::string value = std::to_string(target);
    for (size_t at = title.find(kPlaceholder); at != std::string::npos; at = title.find(kPlaceholder, at)) {
        title.replace(at, kPlaceholder.size(), value);
        at += value.size();
    }
    return title;
}

}  // namespace NxaNative::RedPacket
