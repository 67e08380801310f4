/*
 * Gives callers constants for the strings under which sounds are looked up. SoundControl makes
 * voices for each name from EffectNames() and finds the clip in SEData by an exact match, while
 * BgmManager looks for a music name among the loaded tracks. A misspelt string still compiles: an
 * effect then throws ContentError when it is played with sound on, and a track only logs an error.
 * Prefixes do not tell the two kinds apart, as some music strings begin with s_ and the effect
 * BGM_stage_change_2 begins with BGM_.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace nocturo {

// The name of every effect and music track.
struct SEConst {
  // The effect of each clear id and of each game-over id.
  static const std::map<int, std::string> CL_SE_NameDic;
  // Both maps are const, so operator[] does not compile on them; use find(), or at(), which throws
  // std::out_of_range for an absent id. The initializer of a static object in another source file
  // must not read them, as they may not be built yet.
  static const std::map<int, std::string> GO_SE_NameDic;

  // SoundControl::OnCreate() makes its voices from this list. A name left out of it cannot be
  // played, even if SEData has the clip. One listed twice does no harm, as emplace keeps the first
  // entry.
  static std::vector<std::string> EffectNames();
  // BgmManager takes its tracks from Content().Music() and not from this list, so a name here can
  // be played only if a loaded track has it too.
  static std::vector<std::string> MusicNames();

  // Music
  static constexpr auto BGM_Main_title = "BGM_take2_192bit";
  // The string, not the constant's own name, is what is looked up, and here the two differ. Each
  // constant is a const char*, so compare them as std::string; == on two of them compares
  // addresses.
  static constexpr auto BGM_Battle1 = "s_SP_battle1";
  static constexpr auto BGM_Battle2 = "s_SP_battle2";
  static constexpr auto BGM_ending = "s_ending";

  // Effects
  static constexpr auto BGM_stage_change_2 = "BGM_stage_change_2";
  // Case counts in the lookup, so "s_ok" does not match this string.
  static constexpr auto s_ok = "s_OK";
  static constexpr auto s_locker = "s_locker";
  static constexpr auto s_open = "s_open";
  static constexpr auto s_set = "s_set";
  static constexpr auto s_get = "s_get";
  static constexpr auto s_ex = "s_ex";
  static constexpr auto s_StageStart = "s_StageStart";
  static constexpr auto s_dont_open = "s_dont_open";
  static constexpr auto s_door_open = "s_door_open";
  static constexpr auto s_bouzen = "s_bouzen";
  static constexpr auto s_copy = "s_copy";
  static constexpr auto s_put = "s_put";
  static constexpr auto s_panda = "s_panda";
  static constexpr auto s_crush = "s_crush";
  static constexpr auto s_hiyoko = "s_hiyoko";
  static constexpr auto s_thief = "s_thief";
  static constexpr auto s_move = "s_move";
  static constexpr auto s_sphinx = "s_sphinx";
  static constexpr auto s_don = "s_don";
  static constexpr auto s_hungry = "s_hungry";
  static constexpr auto s_heri = "s_heri";
  static constexpr auto s_oh = "s_oh";
  static constexpr auto s_tarai = "s_tarai";
  static constexpr auto s_boss = "s_boss";
  static constexpr auto s_warai = "s_warai";
  static constexpr auto s_crane = "s_crane";
  static constexpr auto s_damage = "s_damage";
  // Similar names share nothing: s_gong and s_gong2 have ten voices each, so quick repeats of one
  // leave those of the other free.
  static constexpr auto s_gong = "s_gong";
  static constexpr auto s_gong2 = "s_gong2";
  static constexpr auto s_mekuru = "s_mekuru";
  static constexpr auto s_tyakuti = "s_tyakuti";
  static constexpr auto s_tarai_fall = "s_tarai_fall";
  static constexpr auto s_pon = "s_pon";
  static constexpr auto s_wa = "s_wa";
  static constexpr auto s_flash = "s_flash";
  static constexpr auto s_siren = "s_siren";
  static constexpr auto s_glass_crack = "s_glass_crack";
  static constexpr auto s_zurasu = "s_zurasu";
  static constexpr auto s_sway = "s_sway";
  static constexpr auto s_unmei = "s_unmei";
  static constexpr auto s_rod = "s_rod";
  static constexpr auto s_wave = "s_wave";
  static constexpr auto s_train = "s_train";
  static constexpr auto s_bom = "s_bom";
  static constexpr auto s_nabe = "s_nabe";
  static constexpr auto s_gasagasa = "s_gasagasa";
  static constexpr auto s_saru = "s_saru";
  static constexpr auto s_scissors = "s_scissors";
  static constexpr auto s_nawa = "s_nawa";
  static constexpr auto s_ibiki = "s_ibiki";
  static constexpr auto s_zombie = "s_zombie";
  static constexpr auto s_walk = "s_walk";
  static constexpr auto s_bubble = "s_bubble";
  static constexpr auto s_kaifuku = "s_kaifuku";
  static constexpr auto s_ashioto = "s_ashioto";
  static constexpr auto s_boyon = "s_boyon";
  static constexpr auto s_mokumoku = "s_mokumoku";
  static constexpr auto s_count = "s_count";
  // The string has a hyphen, which a C++ identifier cannot hold, so the constant has an underscore
  // instead. The same goes for s_water_drop, while s_bikestop has no separator in either form.
  static constexpr auto s_bike_start = "s_bike-start";
  static constexpr auto s_mini = "s_mini";
  static constexpr auto s_water_drop = "s_water-drop";
  static constexpr auto s_hero = "s_hero";
  static constexpr auto s_meka = "s_meka";
  static constexpr auto s_transform = "s_transform";
  static constexpr auto s_kaijyu = "s_kaijyu";
  static constexpr auto s_beam = "s_beam";
  static constexpr auto s_kaijyu_beam = "s_kaijyu_beam";
  static constexpr auto s_taoreru = "s_taoreru";
  static constexpr auto s_meka_startup = "s_meka_startup";
  static constexpr auto s_full_laser = "s_full_laser";
  static constexpr auto s_rocket = "s_rocket";
  static constexpr auto s_cymbals = "s_cymbals";
  static constexpr auto s_vortand = "s_vortand";
  static constexpr auto s_hazure = "s_hazure";
  static constexpr auto s_seikai = "s_seikai";
  static constexpr auto s_god = "s_god";
  static constexpr auto s_text = "s_text";
  static constexpr auto s_suzu = "s_suzu";
  static constexpr auto s_knock = "s_knock";
  static constexpr auto s_office = "s_office";
  static constexpr auto s_typing = "s_typing";
  static constexpr auto s_toujyou = "s_toujyou";
  static constexpr auto s_uuuu = "s_uuuu";
  static constexpr auto s_united = "s_united";
  static constexpr auto s_gao = "s_gao";
  static constexpr auto s_SP_start = "s_SP_start";
  static constexpr auto s_attack = "s_attack";
  static constexpr auto s_body = "s_body";
  static constexpr auto s_disappear = "s_disappear";
  static constexpr auto s_SP_bomb = "s_SP_bomb";
  static constexpr auto s_typewriter = "s_typewriter";
  static constexpr auto s_hakai = "s_hakai";
  static constexpr auto s_pair = "s_pair";
  static constexpr auto s_bom2 = "s_bom2";
  static constexpr auto s_egypt = "s_egypt";
  static constexpr auto s_keydrop = "s_keydrop";
  static constexpr auto s_bikestop = "s_bikestop";
  static constexpr auto s_kouji = "s_kouji";
  static constexpr auto s_hakusyu = "s_hakusyu";
  // Fifteen names, from a to o. They end in a letter, while CL_SE_NameDic is keyed by number, so
  // an id has to go through the map and cannot be appended to a prefix.
  static constexpr auto s_cl_a = "s_cl_a";
  static constexpr auto s_cl_b = "s_cl_b";
  static constexpr auto s_cl_c = "s_cl_c";
  static constexpr auto s_cl_d = "s_cl_d";
  static constexpr auto s_cl_e = "s_cl_e";
  static constexpr auto s_cl_f = "s_cl_f";
  static constexpr auto s_cl_g = "s_cl_g";
  static constexpr auto s_cl_h = "s_cl_h";
  static constexpr auto s_cl_i = "s_cl_i";
  static constexpr auto s_cl_j = "s_cl_j";
  static constexpr auto s_cl_k = "s_cl_k";
  static constexpr auto s_cl_l = "s_cl_l";
  static constexpr auto s_cl_m = "s_cl_m";
  static constexpr auto s_cl_n = "s_cl_n";
  static constexpr auto s_cl_o = "s_cl_o";
  // Twelve names, from a to l, three fewer than in the s_cl_ group.
  static constexpr auto s_go_a = "s_go_a";
  static constexpr auto s_go_b = "s_go_b";
  static constexpr auto s_go_c = "s_go_c";
  static constexpr auto s_go_d = "s_go_d";
  static constexpr auto s_go_e = "s_go_e";
  static constexpr auto s_go_f = "s_go_f";
  static constexpr auto s_go_g = "s_go_g";
  static constexpr auto s_go_h = "s_go_h";
  static constexpr auto s_go_i = "s_go_i";
  static constexpr auto s_go_j = "s_go_j";
  static constexpr auto s_go_k = "s_go_k";
  static constexpr auto s_go_l = "s_go_l";
};

}  // namespace nocturo
