#pragma once
// The built-in opponents: an avatar frame and a display name each.

#include <cstdint>
#include <string>

namespace vesko {

std::uint64_t get_built_in_player_count();
// "avatar-1.jpg" for profile 0 ... "avatar-20.jpg"; 20 or more is std::out_of_range.
std::string get_sprite_frame_name_for_player(std::uint64_t index);
const std::string& get_built_in_player_name(std::uint64_t index);

}  // namespace vesko
