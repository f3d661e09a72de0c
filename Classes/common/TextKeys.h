#pragma once

// The text keys the code looks up itself; every other key comes from a scene
// file's "multilingual_key". Both string tables (resources/configs/) must hold
// every key named here or in a scene file: the app_languages suite checks it by
// reading this folder's sources and the scene files. Code that shows a text
// names its key here, or passes it as a literal to setKey / getText.
namespace vesko::text_key {

inline constexpr char kInfoDialogOk[] = "info_dialog_ok";
inline constexpr char kInfoDialogNo[] = "info_dialog_no";
inline constexpr char kInfoDialogNoAds[] = "info_dialog_no_ads";
inline constexpr char kInfoDialogQuit[] = "info_dialog_quit";
inline constexpr char kInfoDialogAskQuitGame[] = "info_dialog_ask_quit_game";
// One argument: the amount.
inline constexpr char kReceivedMoneyWithAmount[] = "received_money_with_amount";
inline constexpr char kDailyRewardHintMoney[] = "daily_reward_dialog_hint_money";
inline constexpr char kDailyRewardHintTime[] = "daily_reward_dialog_hint_time";

// ---- saved data (Classes/components: SavingNotice) ----
inline constexpr char kSavingNoticeFailing[] = "saving_notice_failing";
inline constexpr char kSavingNoticeAnotherCopy[] = "saving_notice_another_copy";

}  // namespace vesko::text_key
