#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// The remote values, each stored under its number as decimal text.
ENUM(RemoteConfigKey, ab_profile, tutorial_enable, start_level_show_interstitial = 10, interstitial_time_gap,
     show_banner_enable, display_list_view_ads, level_show_cross_app, app_sku_ignore_list, cross_app_data,
     replace_level, game_play_level_pass_to_rate = 19, game_play_level_log_event_name_value, notifications_value,
     notify_day_title_value, notify_day_content_value, notify_week_title_value, notify_week_content_value,
     af_level_log_by_10, af_log_until_level, policy_url = 100, more_game_url, fan_page_url);

}  // namespace hearthline
