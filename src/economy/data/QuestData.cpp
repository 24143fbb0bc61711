#include "economy/data/QuestData.h"

#include <string_view>
#include <utility>

namespace NxaNative::RedPacket {

QuestData::QuestData(int id, bool refreshNextDay, std::vector<int> total, std::string description,
                     std::string rewardString, bool show)
    : enableQuest(show),
      id(id),
      total(std::move(total)),
      description(std::move(description)),
      rewardString(std::move(rewardString)),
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
