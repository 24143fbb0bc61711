/*
 * Gives the event names as compile-time constants, so senders and listeners share one spelling.
 * What identifies an event is the text, not the member name, and the two can differ widely. The
 * views point at string literals, which live as long as the program, so they can be stored freely.
 */
#pragma once

#include <string_view>

namespace NxaEvents {

// The well-known event names. Argument lists are fixed per name (see the handlers).
struct GlobalEvents {
    static constexpr std::string_view GameStart = "game-start";
    static constexpr std::string_view GameClear = "game-clear";
    static constexpr std::string_view GameComplete = "game-complete";
    static constexpr std::string_view OnBackHome = "on-back-home";
    // The argument list in the note is part of the contract: sender and handler have to agree on
    // it.
    static constexpr std::string_view OnUseItem = "on-use-item";  // (std::string item)
    static constexpr std::string_view GameFailed = "game-failed";
    static constexpr std::string_view SelectBlockCell = "select-block-cell";  // (the tile)
    // A listener that is configured by text has to use "get-coin" here.
    static constexpr std::string_view GetFlyPoint = "get-coin";               // (position, float delay)
    static constexpr std::string_view TryBoardMatchTwo = "try-match-chess";
    static constexpr std::string_view RefreshChessSkin = "on-change-skin";  // (bool useFlipAnimation)
    static constexpr std::string_view OnRefreshBoard = "on-refresh-board";
    static constexpr std::string_view OnRefreshEditData = "on-refresh-edit-data";
    static constexpr std::string_view HideTipsState = "on-hide-tips";
    static constexpr std::string_view RedPacketRefresh = "on-redpacket-refresh";
    // The spelling style changes here; text comparison is case-sensitive, so copy the value
    // exactly.
    static constexpr std::string_view GiveUpRedpacket = "GiveUpRedpacket";
    static constexpr std::string_view OnSetPauseState = "on-set-game-pause";
    static constexpr std::string_view ClickCloseHb = "ClickCloseHb";
    static constexpr std::string_view OnQuestRefresh = "OnQuestRefresh";
    static constexpr std::string_view OnWindowClose = "OnWindowClose";
};

}  // namespace NxaEvents
