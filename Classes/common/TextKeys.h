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

// ---- languages: texts the code sets on the shell's and the table's widgets ----
// One argument: an amount of chips, formatted ("+100K").
inline constexpr char kChipAmount[] = "chip_amount";
// The developer panel of the table (debug runs).
inline constexpr char kControlPanelShow[] = "control_panel_show";
inline constexpr char kControlPanelHide[] = "control_panel_hide";
inline constexpr char kControlPanelPause[] = "control_panel_pause";
inline constexpr char kControlPanelResume[] = "control_panel_resume";
inline constexpr char kControlPanelDebugOn[] = "control_panel_debug_on";
inline constexpr char kControlPanelDebugOff[] = "control_panel_debug_off";
// The line under the honest-opponents switch, for each of its positions.
inline constexpr char kSettingsFairOn[] = "settings_dialog_fair_on_hint";
inline constexpr char kSettingsFairOff[] = "settings_dialog_fair_off_hint";
// ---- saved data (Classes/components: SavingNotice) ----
inline constexpr char kSavingNoticeFailing[] = "saving_notice_failing";
inline constexpr char kSavingNoticeAnotherCopy[] = "saving_notice_another_copy";
// ---- ads and money ----
// The simulated networks' overlay; "%" is the network's name in the title and the
// seconds left in the countdowns.
inline constexpr char kAdOverlayTitle[] = "ad_overlay_title";
inline constexpr char kAdOverlayInterstitial[] = "ad_overlay_interstitial";
inline constexpr char kAdOverlayRewarded[] = "ad_overlay_rewarded";
inline constexpr char kAdOverlayCloseIn[] = "ad_overlay_close_in";
inline constexpr char kAdOverlayCanClose[] = "ad_overlay_can_close";
inline constexpr char kAdOverlayRewardIn[] = "ad_overlay_reward_in";
inline constexpr char kAdOverlayRewardEarned[] = "ad_overlay_reward_earned";
inline constexpr char kAdOverlayClose[] = "ad_overlay_close";
// The offer after a game that left too few chips for the chosen stake (not none).
inline constexpr char kMoneyAdsLowTitle[] = "money_ads_dialog_low_title";
// One argument: the balance.
inline constexpr char kMoneyAdsLowText[] = "money_ads_dialog_low_text";
// One argument: the lower stake.
inline constexpr char kMoneyAdsLower[] = "money_ads_dialog_lower";
// One argument: what leaving costs.
inline constexpr char kAskQuitGameLoss[] = "info_dialog_ask_quit_game_loss";
// Shown by the betting dialog opened at a table during a game.
inline constexpr char kBettingNextGame[] = "betting_dialog_next_game";
// table: refusal reasons, turn markers, the result screen.
inline constexpr char kTableRefusalNotCombination[] = "table_refusal_not_combination";
inline constexpr char kTableRefusalBreaksKong[] = "table_refusal_breaks_kong";
inline constexpr char kTableRefusalBreaksPong[] = "table_refusal_breaks_pong";
inline constexpr char kTableRefusalAddsOdd[] = "table_refusal_adds_odd";
inline constexpr char kTableRefusalBreaksChow[] = "table_refusal_breaks_chow";
inline constexpr char kTableRefusalOnlyNext[] = "table_refusal_only_next";
inline constexpr char kTableRefusalClaimed[] = "table_refusal_claimed";
inline constexpr char kTableRefusalWinning[] = "table_refusal_winning";
inline constexpr char kTableRefusalSelectOne[] = "table_refusal_select_one";
inline constexpr char kTableRefusalGeneral[] = "table_refusal_general";
inline constexpr char kTableRefusalKongPlay[] = "table_refusal_kong_play";
inline constexpr char kTableYourTurn[] = "table_your_turn";
inline constexpr char kTableThinking[] = "table_thinking";
inline constexpr char kTableYou[] = "table_you";
// One argument: the piece's name.
inline constexpr char kTableYouDrew[] = "table_you_drew";
inline constexpr char kTablePiece0[] = "table_piece_0";
inline constexpr char kTablePiece1[] = "table_piece_1";
inline constexpr char kTablePiece2[] = "table_piece_2";
inline constexpr char kTablePiece3[] = "table_piece_3";
inline constexpr char kTablePiece4[] = "table_piece_4";
inline constexpr char kTablePiece5[] = "table_piece_5";
inline constexpr char kTablePiece6[] = "table_piece_6";
inline constexpr char kTableLastCards[] = "table_last_cards";
// One argument: the winner's name.
inline constexpr char kTableResultWinner[] = "table_result_winner";
inline constexpr char kTableResultYouWin[] = "table_result_you_win";
inline constexpr char kTableResultTie[] = "table_result_tie";
// One argument: the amount.
inline constexpr char kTableResultBalance[] = "table_result_balance";
inline constexpr char kTableResultWinningHand[] = "table_result_winning_hand";

// ---- saved data kept aside (Classes/components: DamagedDataNotice) ----
// One argument: the path of the damaged file's copy.
inline constexpr char kDamagedDataNotice[] = "damaged_data_notice";

}  // namespace vesko::text_key
