/*
 * Gives compile-time names to the pictures that a stage puts in place of those its scene starts
 * with, so that one object can change its look. A stage passes a name to SetObjectPicture,
 * SetCharaPicture or CaughtByBoss together with the object. These take plain text, so the compiler
 * does not notice a name from the wrong group. The text names the picture, not the constant, whose
 * spelling may differ. A new constant has to be made known to PictureNames separately, since
 * static members do not list themselves.
 */
#pragma once

#include <string>
#include <vector>

namespace nocturo {

// The pictures that scripts swap into a scene's images.
struct ConstImage {
  // Every picture that is named here.
  static std::vector<std::string> PictureNames();

  // Objects
  static constexpr auto count1 = "count1";
  static constexpr auto count2 = "count2";
  static constexpr auto count3 = "count3";
  static constexpr auto count4 = "count4";
  static constexpr auto m04_close_loker = "m04_locker1";
  static constexpr auto m05_open_locker = "m05_locker2";
  static constexpr auto m02_open_door = "m02_door2";
  // Neither this door nor m02_open_door has a closed picture among these names, unlike the
  // unlocked and the white door below. A stage that shuts one again needs a further constant.
  static constexpr auto m02_black_open_door = "m02-2_door2-2";
  static constexpr auto m15_close_unlocked_door = "m15_door3";
  static constexpr auto m16_open_unlocked_door = "m16_door4";
  static constexpr auto close_white_door = "m_sp02door_sp1";
  static constexpr auto open_white_door = "m_sp03door_sp2";
  static constexpr auto m43_door_open_egypt2 = "m43_door_egypt2";
  static constexpr auto m17_1_window_close = "m17-1_window1";
  static constexpr auto m17_2_window_open = "m17-2_window2";
  static constexpr auto m36_window_niwatori = "m36_window_niwatori";
  static constexpr auto m75_window_tiger = "m75_window_tiger";
  static constexpr auto m204_window_otsu = "m204_mado_otsu";
  static constexpr auto m18_close_sink = "m18_sink1";
  static constexpr auto m19_open_sink = "m19_sink2";
  static constexpr auto m20_close_freezerUp = "m20_freezer1";
  static constexpr auto m21_open_freezerUp = "m21_freezer2";
  // The upper door's pictures say freezer and the lower door's say refrigerator, though the
  // constants call both freezer. A search for the picture files has to use the text.
  static constexpr auto m22_close_freezerDown = "m22_refrigerator1";
  static constexpr auto m23_open_freezerDown = "m23_refrigerator2";
  static constexpr auto m26_copy_end = "m26_copymachine2";
  static constexpr auto m27_copy_playerset = "m27_copymachine3";
  // The text of m27_copy_playerset, "m27_copymachine3", is the beginning of this one, so the two
  // can be told apart only by comparing whole names.
  static constexpr auto m27_copy_now = "m27_copymachine3_2";
  static constexpr auto m28_copypaper1 = "m28_copypaper1";
  static constexpr auto m29_copypaper2 = "m29_copypaper2";
  static constexpr auto m30_copypaper3 = "m30_copypaper3";
  static constexpr auto m49_sphinx3 = "m49_sphinx3";
  static constexpr auto m81_mat_left_open = "m81_mat2";
  static constexpr auto m82_mat_right_open = "m82_mat3";
  // Stands for both sides open, whichever was opened first. A stage has to remember the side
  // already open to choose between this picture and the two above.
  static constexpr auto m83_mat_full_open = "m83_mat4";
  static constexpr auto m_train_orange = "m119_train2";
  static constexpr auto m_train_orangegreen = "m121_train4";
  static constexpr auto m_train_yellow = "m122_train5";
  static constexpr auto m129_grassland2 = "m129_grassland2";
  static constexpr auto m153_clockjyuriana1 = "m153_clockjyuriana1";
  static constexpr auto m160_kaigi2 = "m160_kaigi2";
  static constexpr auto m161_kaigi3 = "m161_kaigi3";
  static constexpr auto m196_toilet2 = "m196_toilet2";
  static constexpr auto m193_posta_plovik2 = "m193_posta_plovik2";
  static constexpr auto m_doll_clover = "m199_quobi";
  static constexpr auto m_doll_dia = "m200_zanth";
  static constexpr auto m_doll_heart = "m201_plimo";
  // The dolls' pop-up pictures are separate names in Const. For this one even the number differs,
  // 202 here and 211 there, so each has to be taken from its own constant.
  static constexpr auto m_doll_spade = "m202_dorvu";
  static constexpr auto m198_locker4 = "m198_locker4";
  static constexpr auto m218_mado1 = "m218_mado1";
  static constexpr auto m219_mado2 = "m219_mado2";
  static constexpr auto m220_mado3 = "m220_mado3";
  static constexpr auto m221_mado4 = "m221_mado4";

  // Characters
  static constexpr auto c02_boss = "c02_boss2";
  static constexpr auto c04_boss = "c04_boss4";
  static constexpr auto c08_boss = "c08_boss8";
  static constexpr auto c12_boss = "c12_boss12";
  static constexpr auto c14_boss = "c14_boss14";
  static constexpr auto c15_boss = "c15_boss15";
  static constexpr auto c16_boss = "c16_boss16";
  static constexpr auto c78_thief2 = "c78_thief2";
  static constexpr auto c80_client2 = "c80_client2";
  static constexpr auto c81_client3 = "c81_client3";
  static constexpr auto c83_bonbon2 = "c83_bonbon2";
  static constexpr auto c93_mass1 = "c93_masseur1";
  static constexpr auto c95_mass3 = "c95_masseur3";
  static constexpr auto c27_boss = "c27_boss27";
  // Repeats the number that the text ends in, whereas c27_boss above leaves it out of
  // "c27_boss27". The constant's name is therefore no guide to the text.
  static constexpr auto c37_boss37 = "c37_boss37";
  static constexpr auto c44_boss44 = "c44_boss44";
  static constexpr auto c_sp18_boss_hima2 = "c_sp18_boss_hima2";
  static constexpr auto c46_otsu1 = "c46_otsu1";
  static constexpr auto c47_otsu2 = "c47_otsu2";
  static constexpr auto c51_otsu6 = "c51_otsu6";
  static constexpr auto c52_otsu7 = "c52_otsu7";
  static constexpr auto c99_ol_a2 = "c99_ol_a2";
  static constexpr auto c101_ol_b2 = "c101_ol_b2";
  static constexpr auto c137_goro2 = "c137_goro2";
  static constexpr auto a03_player1 = "a03_player1";
  // The five player pictures share the lead a03 and differ only in the last digit, so the lead
  // alone does not select one.
  static constexpr auto a03_player2 = "a03_player2";
  static constexpr auto a03_player3 = "a03_player3";
  static constexpr auto a03_player4 = "a03_player4";
  static constexpr auto a03_player5 = "a03_player5";
};

}  // namespace nocturo
