/*
 * Maps a profile index to a built-in opponent's name and avatar frame, with the length of the name
 * table as the bound for both.
 */
#include "Classes/interfaces/game-scene/nodes/PlayerProfiles.h"

#include <array>
#include <stdexcept>

namespace vesko {
namespace {
// In the order of the portraits the asset tool draws.
const std::array<std::string, 20> kNames{"Anh Tuấn", "Chị Lan", "Bác Hùng",  "Cô Mai",     "Minh Béo",
                                         "Bé Na",    "Ông Tư",  "Bà Sáu",    "Hoàng Long", "Thu Hà",
                                         "Út Nhỏ",   "Chú Ba",  "Ngọc Trâm", "Quang Hải",  "Bảo Anh",
                                         "Tí Còi",   "Dì Hai",  "Thầy Đức",  "Kim Chi",    "Anh Bảy"};
}  // namespace

std::uint64_t get_built_in_player_count() { return kNames.size(); }

std::string get_sprite_frame_name_for_player(std::uint64_t index) {
  // Building the frame name touches no array, so the bound is checked by hand; index 19 is the
  // last accepted.
  if (index >= kNames.size()) throw std::out_of_range("array::at");
  return "avatar-" + std::to_string(index + 1) + ".jpg";
}

const std::string& get_built_in_player_name(std::uint64_t index) { return kNames.at(index); }

}  // namespace vesko
