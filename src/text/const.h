/*
 * Gathers, as compile-time strings and numbers, the names by which code, scenes and saved
 * preferences find each other. A pick-up runs through them: a stage hands a tag to PickUp,
 * TagToImageDic gives the picture belonging to that tag, and Holds, Spend and OnUse later refer to
 * the item by the same tag. The strings are pointers to literals, valid for the whole run, and one
 * side must be a std::string for == to compare their content. The two maps are filled at start-up,
 * so initialisers of statics in other source files must not read them. Tags and keys are
 * independent of the language; only the inherited texts depend on it.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "text/text_table.h"

namespace nocturo {

// The names that tie the code to scenes, pictures and stored progress, and the Japanese texts.
struct Const : TextsOf<Language::Japanese> {
  // Several scenes belong to this one number: SCENE_SP, SCENE_SP_B, SCENE_SP_C and SCENE_SP_Battle
  // all begin with "stage31". The number is written out again in those strings, so changing it
  // here alone would part the two.
  static constexpr int STAGE_SP = 31;
  // Smaller than the number of tags below, so it is a goal to compare a count with and cannot size
  // a table of items.
  static constexpr int ITEM_MAX = 32;  // first pick-ups that count as a complete collection

  // From an item's tag to the picture of its pop-up and its slot.
  static const std::map<std::string, std::string> TagToImageDic;
  // From an item-library index to the entry's picture.
  static const std::map<int, std::string> ItemDicToName;
  // The stage that each album hint belongs to.
  static constexpr std::array AlbumHintStageNo{4,  6,  7,  9,  10, 12, 13, 13, 14, 16, 16, 19, 20,
                                               20, 20, 21, 23, 24, 24, 25, 27, 27, 28, 28, 30};

  // Every picture that is named here.
  static std::vector<std::string> PictureNames();

  // Scenes
  static constexpr auto SCENE_TITLE = "title";
  static constexpr auto SCENE_SELECT = "select";
  // A whole scene name, but also the beginning of "stage30" and "stage31b". Scene names have to be
  // compared in full, as a test on the beginning alone would take those scenes for this one.
  static constexpr auto SCENE_STAGE = "stage";
  static constexpr auto SCENE_ITEMS = "items";
  static constexpr auto SCENE_ALBUM = "album";
  static constexpr auto SCENE_ENDING = "ending";
  static constexpr auto SCENE_RETRY30 = "stage30";
  // Differs from SCENE_RETRY30 by its last letter alone. HandOver takes a scene as plain text, so
  // the compiler cannot tell when the wrong one of the two is passed.
  static constexpr auto SCENE_STAGE_30b = "stage30b";
  static constexpr auto SCENE_SP = "stage31";
  static constexpr auto SCENE_SP_B = "stage31b";
  static constexpr auto SCENE_SP_C = "stage31c";
  static constexpr auto SCENE_SP_Battle = "stage31battle";

  // Preference keys; a value that ends in "_" is a prefix
  static constexpr auto CLEARED_SCENE_ = "CLEARED_SCENE_";
  // Progress is stored under the text, not under the constant's name. Renaming a constant changes
  // nothing for the player, but changing its text leaves what was saved before under a key that is
  // no longer read.
  static constexpr auto SHOWED_CL_ = "SHOWED_CL_";
  static constexpr auto SHOWED_GO_ = "SHOWED_GO_";
  static constexpr auto SHOWED_ED = "SHOWED_ED";
  // The text is "ITEM_OWN_", longer than the constant's name suggests. That keeps the keys built
  // from it apart from ITEM_COUNT and from those built on "ITEM_VIEW_", which also begin with
  // "ITEM_".
  static constexpr auto ITEM_ = "ITEM_OWN_";
  static constexpr auto ITEM_COUNT = "ITEM_COUNT";
  static constexpr auto ITEM_VIEW = "ITEM_VIEW_";
  // Takes a suffix, while HINT_SHOWED_SP is complete as it stands. No suffix can make the two
  // meet, because they already differ after "HINT_SHOWED_S".
  static constexpr auto HINT_SHOWED_STAGE_ = "HINT_SHOWED_STAGE_";
  static constexpr auto HINT_SHOWED_SP = "HINT_SHOWED_SP";
  static constexpr auto SOUND_CONFIG = "SOUND_CONFIG";
  static constexpr auto SHOW_HOWTO = "SHOW_HOWTO";
  // This text and the next are in lower case, unlike the other preference keys, and have to be
  // searched for in that form.
  static constexpr auto RETRY_ST30 = "retry_st30";
  static constexpr auto RETRY_SP_BATTLE = "retry_sp_battle";
  // The number stands in the middle of the text, so these four are whole keys and not one prefix.
  // A loop over them needs a list of the constants.
  static constexpr auto SP1_ALBUM_RELEASED = "SP1_ALBUM_RELEASED";
  static constexpr auto SP2_ALBUM_RELEASED = "SP2_ALBUM_RELEASED";
  static constexpr auto SP3_ALBUM_RELEASED = "SP3_ALBUM_RELEASED";
  static constexpr auto SP4_ALBUM_RELEASED = "SP4_ALBUM_RELEASED";

  // Reserved keys and paths
  static constexpr auto END_REVIEWED = "END_REVIEWED";
  static constexpr auto SHOWED_AD = "SHOWED_AD";
  static constexpr auto SHOW_ALBUM_SP3 = "SHOW_ALBUM_SP3";
  static constexpr auto SHOW_ALBUM_SP4 = "SHOW_ALBUM_SP4";
  static constexpr auto ALBUM_VIEW = "ALBUM_VIEW_";
  // Neither this prefix nor "ALBUM_VIEW_" is the beginning of the other, so the same suffix on
  // both gives two different keys.
  static constexpr auto ALBUM_HINT_VIEW = "ALBUM_HINT_VIEW_";
  static constexpr auto FROM_SCENE = "FROM_SCENE";
  static constexpr auto FROM_GO = "FROM_GO";
  static constexpr auto FROM_CL = "FROM_CL";
  static constexpr auto FROM_MENU = "FROM_MENU";
  static constexpr auto ENDING_IMAGE_PATH = "ClearScene/";
  // The closing slash lets a picture name follow directly: this path and PopItemKey join to
  // "Item/m03_key_pop". Dropping it would run folder and name together.
  static constexpr auto POP_ITEM_IMAGE_PATH = "Item/";
  static constexpr auto SHARE_IMAGE_PATH = "newimages/share/";
  static constexpr auto ICON_CLASS = "iconlinks";
  static constexpr auto ICON_NAME = "iconname";
  static constexpr auto ICON_URL = "url";

  // Item-library entries that are granted rather than picked up
  static constexpr auto ItemLibCopyMachine = "m25_copymachine1";
  // The number in front does not identify a picture. This one shares m28 with PopItemCopy1,
  // "m28_copypaper1_pop", and ItemLibHorumika shares m199 with PopItemDollClover, so only the
  // whole name may be compared.
  static constexpr auto ItemLibCopyPapers = "m28_copypaperset";
  static constexpr auto ItemLibPanda = "m34_panda";
  static constexpr auto ItemLibHiyoko = "m41_hiyoko";
  static constexpr auto ItemLibAkabeko = "m56_akabeko1";
  static constexpr auto ItemLibPosterKrell = "m88_posta_krellsan";
  static constexpr auto ItemLibTokyoStation = "m116_tokyostation";
  static constexpr auto ItemLibTrainSet = "m118_densyaset";
  static constexpr auto ItemLibKaba = "m136_kaba";
  static constexpr auto ItemLibGorira = "m137_gorira";
  static constexpr auto ItemLibQuetzal = "m138_quetzal";
  static constexpr auto ItemLibOtatidai = "m151_otachidai";
  static constexpr auto ItemLibMirrorball = "m152_mirror_ball";
  static constexpr auto ItemLibAirCleaner = "m162_aircleaner1";
  static constexpr auto ItemLibHorumika = "m199_horumikatai";
  static constexpr auto ItemLibStatue = "m223_statue";
  // Has the same text as PopItemKey, while the entries above carry no "_pop". Comparing the two
  // constants with == compares pointers and need not answer true, although the texts are equal.
  static constexpr auto ItemLibKey = "m03_key_pop";
  static constexpr auto ItemLibPhoto = "photo";

  // An empty place in the bar, or something in a container that is no item
  static constexpr auto ITEM_NONE = "ITEM_NONE";

  // Items of several stages
  static constexpr auto TAG_Key = "item/key";
  // Tag and picture are two independent strings that the language does not tie together, so a new
  // item needs an entry in TagToImageDic besides its two constants. The map is const, which rules
  // out operator[]; for a tag without an entry, find returns end() and at throws.
  static constexpr auto PopItemKey = "m03_key_pop";
  // StageAction itself passes this tag when obj_drink is tapped, as it passes TAG_Key for obj_key.
  // A stage that uses HasDrink or HasKeyAndDoor therefore has to name exactly these tags in its
  // drop rows.
  static constexpr auto TAG_Drink = "item/drink";
  static constexpr auto PopItemDrink = "m09_drink_pop";

  // Stage 2
  static constexpr auto TAG_Paper1 = "item/paper1";
  // The five sheets have five tags but one picture constant, PopItemPaper. The separate tags are
  // what lets Combine wait for all the parts: with one tag for all, a single sheet would answer
  // for five.
  static constexpr auto TAG_Paper2 = "item/paper2";
  static constexpr auto TAG_Paper3 = "item/paper3";
  static constexpr auto TAG_Paper4 = "item/paper4";
  static constexpr auto TAG_Paper5 = "item/paper5";
  static constexpr auto PopItemPaper = "m11_paper_pop";
  // In a drop row the stem "item/paper*" takes in the five sheets, but also this tag and
  // "item/paperbag" of stage 31. Since the first matching row runs, a row for the set has to stand
  // before such a stem.
  static constexpr auto TAG_PaperSet = "item/paperset";
  static constexpr auto PopItemPaperSet = "m13_paperset1_pop";

  // Stage 3
  static constexpr auto TAG_Rope = "item/rope";
  static constexpr auto PopItemRope = "m24_rope_pop";
  static constexpr auto TAG_Copy1 = "item/copy1";
  static constexpr auto PopItemCopy1 = "m28_copypaper1_pop";
  static constexpr auto TAG_Copy2 = "item/copy2";
  static constexpr auto PopItemCopy2 = "m29_copypaper2_pop";
  static constexpr auto TAG_Copy3 = "item/copy3";
  static constexpr auto PopItemCopy3 = "m30_copypaper3_pop";

  // Stage 4
  static constexpr auto TAG_Sasa = "item/sasa";
  static constexpr auto PopItemSasa = "m33_bambooleaf_pop";
  static constexpr auto TAG_Tire = "item/tire";
  static constexpr auto PopItemTire = "m32_tire_pop";

  // Stage 5
  static constexpr auto TAG_Egg = "item/egg";
  static constexpr auto PopItemEgg = "m38_egg_pop";
  static constexpr auto TAG_ChickenMask = "item/chickenmask";
  static constexpr auto PopItemChickenMask = "m37_niwatorimask_pop";

  // Stage 6
  static constexpr auto TAG_Sphinx = "item/sphinx";
  static constexpr auto PopItemSphinx = "m47_sphinx1_pop";
  static constexpr auto TAG_Boss10 = "item/boss10";
  // The leading c is the form that ConstImage uses for characters, while most items have an m. The
  // first letter therefore does not tell whether a picture belongs to an item.
  static constexpr auto PopItemBoss10 = "c10_boss10_pop";
  static constexpr auto TAG_Hashigo = "item/hashigo";
  static constexpr auto PopItemHashigo = "m44_hashigo_pop";

  // Stage 7
  static constexpr auto TAG_MatadorCostume = "item/matadorcostume";
  static constexpr auto PopItemMatadorCostume = "m50_bullfighterset_pop";
  static constexpr auto TAG_Kobosi = "item/kobosi";
  static constexpr auto PopItemKobosi = "m51_koboshi_pop";
  static constexpr auto TAG_Knife = "item/knife";
  static constexpr auto PopItemKnife = "m52_knife_pop";
  static constexpr auto TAG_Fork = "item/fork";
  static constexpr auto PopItemFork = "m53_fork_pop";
  // The whole of "item/knife" is the beginning of this tag. A row for "item/knife*" reacts to both
  // items, a row for "item/knife" to the knife alone.
  static constexpr auto TAG_KnifeFork = "item/knifefork";
  static constexpr auto PopItemKnifeFork = "m54_knife_fork_set_pop";

  // Stage 8
  static constexpr auto TAG_Controller = "item/controller";
  static constexpr auto PopItemController = "m61_drawncontroller_pop";
  static constexpr auto TAG_Drone = "item/drone";
  static constexpr auto PopItemDrone = "m59_drawn1_pop";

  // Stage 9
  static constexpr auto TAG_BlackRimGlass = "item/blackrimglass";
  static constexpr auto PopItemBlackRimGlass = "m66_blackglasses_pop";
  static constexpr auto TAG_Megaphone = "item/megaphone";
  static constexpr auto PopItemMegaphone = "m63_megahon_pop";
  static constexpr auto TAG_Boss19 = "item/boss19";
  static constexpr auto PopItemBoss19 = "c19_boss19_pop";
  static constexpr auto TAG_KaminariWig = "item/kaminariwig";
  static constexpr auto PopItemKaminariWig = "m64_kaminariwig_pop";
  static constexpr auto TAG_KaminariSet = "item/kaminariset";
  static constexpr auto PopItemKaminariSet = "m67_kaminariset_pop";

  // Stage 10
  static constexpr auto TAG_Hira1 = "item/hira1";
  static constexpr auto PopItemHira1 = "c66_2_hira_c1_2_pop";
  static constexpr auto TAG_Thinker = "item/thinker";
  static constexpr auto PopItemThinker = "m68_kangaeru1_pop";
  static constexpr auto TAG_Crane = "item/crane";
  static constexpr auto PopItemCrane = "m71_crane_pop";

  // Stage 11
  static constexpr auto TAG_Supporter = "item/supporter";
  static constexpr auto PopItemSupporter = "m77_supporter_pop";

  // Stage 12
  static constexpr auto TAG_SportsWear = "item/sportswear";
  static constexpr auto PopItemSportsWear = "m78_gymsuit_pop";
  // A stem compares from the front, so "item/hammer*" does not reach this tag although it contains
  // the word; "item/big*" does.
  static constexpr auto TAG_BigHammer = "item/bighammer";
  static constexpr auto PopItemBigHammer = "m85_bighammer_pop";

  // Stage 13
  static constexpr auto TAG_Ball = "item/ball";
  static constexpr auto PopItemBall = "m87_ball_pop";
  static constexpr auto TAG_Glove = "item/glove";
  static constexpr auto PopItemGlove = "m89_glove_pop";

  // Stage 14
  static constexpr auto TAG_Hammer = "item/hammer";
  static constexpr auto PopItemHammer = "m91_hummer_pop";
  static constexpr auto TAG_Ticket = "item/ticket";
  static constexpr auto PopItemTicket = "m95_ticket_pop";

  // Stage 16
  static constexpr auto TAG_Donuts = "item/donuts";
  static constexpr auto PopItemDonuts = "m103_donutset_pop";
  static constexpr auto TAG_Kyuka1 = "item/kyuka1";
  static constexpr auto PopItemKyuka1 = "m101_kyuka1_pop";
  // Differs from TAG_Kyuka1 in the last character only. Where either item will do, the stem
  // "item/kyuka*" covers both; where the order or the choice matters, each needs a row of its own.
  static constexpr auto TAG_Kyuka2 = "item/kyuka2";
  static constexpr auto PopItemKyuka2 = "m102_kyuka2_pop";
  static constexpr auto TAG_SecretBook = "item/secretbook";
  static constexpr auto PopItemSecretBook = "m104_secretbook_pop";

  // Stage 17
  static constexpr auto TAG_GoldenRod = "item/goldenrod";
  static constexpr auto PopItemGoldenRod = "m106_goldenrod1_pop";
  static constexpr auto TAG_OldRod = "item/oldrod";
  static constexpr auto PopItemOldRod = "m108_bororod1_pop";
  static constexpr auto TAG_Koiking = "item/koiking";
  static constexpr auto PopItemKoiKing = "m110_koiking_pop";
  static constexpr auto TAG_Turibaka = "item/turibaka";
  // The tag says turibaka and the picture tsuribaka2, with a number in front. A picture name
  // cannot be built from its tag by rule, which is why the pairs have to be listed in a map.
  static constexpr auto PopItemTuribaka = "c103_tsuribaka2_pop";

  // Stage 18
  static constexpr auto TAG_TrainOrange = "item/trainorange";
  static constexpr auto PopItemTrainOrange = "m119_train2_pop";
  static constexpr auto TAG_TrainOrangeGreen = "item/trainorangegreen";
  static constexpr auto PopItemTrainOrangeGreen = "m121_train4_pop";
  static constexpr auto TAG_TrainYellow = "item/trainoyellow";
  static constexpr auto PopItemTrainYellow = "m122_train5_pop";

  // Stage 19
  static constexpr auto TAG_Lighter = "item/lighter";
  static constexpr auto PopItemLighter = "m127_lighter_pop";

  // Stage 20
  static constexpr auto TAG_Scissors = "item/scissors";
  static constexpr auto PopItemScissors = "m130_scissors_pop";
  static constexpr auto TAG_Ivy = "item/ivy";
  static constexpr auto PopItemIvy = "m132_tsuru_pop";
  static constexpr auto TAG_Suit = "item/suit";
  static constexpr auto PopItemSuit = "m139_sute_pop";

  // Stage 21
  static constexpr auto TAG_Camera = "item/camera";
  static constexpr auto PopItemCamera = "m141_camera_pop";
  static constexpr auto TAG_Pipe = "item/pipe";
  static constexpr auto PopItemPipe = "m144_pipe_pop";
  static constexpr auto TAG_WaterPet = "item/waterpet";
  static constexpr auto PopItemWaterPet = "m143_mineralwater_pop";
  static constexpr auto TAG_Makeset = "item/makeset";
  static constexpr auto PopItemMakeset = "m145_makeupset_pop";
  // The stem "item/boss*" would match this tag as well as TAG_Boss10 and TAG_Boss19. Each stage
  // object has its own drop table, so a stem used in one stage has no effect on the rows of
  // another.
  static constexpr auto TAG_BossZomb = "item/bosszomb";
  static constexpr auto PopItemBossZomb = "c38_boss38_pop";
  static constexpr auto TAG_EyeMask = "item/eyemask";
  static constexpr auto PopItemEyeMask = "m227_eyemask_pop";

  // Stage 22
  static constexpr auto TAG_Jurisen1 = "item/jurisen1";
  static constexpr auto PopItemJurisen1 = "m147_jyuriana1_pop";
  static constexpr auto TAG_Jurisen2 = "item/jurisen2";
  static constexpr auto PopItemJurisen2 = "m148_jyuriana2_pop";
  static constexpr auto TAG_GreenWig = "item/greenwig";
  static constexpr auto PopItemGreenWig = "m149_bubblewig1_pop";
  static constexpr auto TAG_RedWig = "item/redwig";
  static constexpr auto PopItemRedWig = "m150_bubblewig2_pop";

  // Stage 23
  static constexpr auto TAG_VR = "item/vr";
  static constexpr auto PopItemVR = "m156_vr_pop";
  static constexpr auto TAG_Superdrink = "item/superdrink";
  static constexpr auto PopItemSuperdrink = "m155_superdrink_pop";

  // Stage 24
  static constexpr auto TAG_Lavender = "item/lavender";
  static constexpr auto PopItemLavender = "m165_lavender_pop";
  static constexpr auto TAG_Wara = "item/wara";
  static constexpr auto PopItemWara = "m166_wara_pop";
  static constexpr auto TAG_Milk = "item/milk";
  static constexpr auto PopItemMilk = "m167_milk_pop";
  static constexpr auto TAG_Kama = "item/kama";
  static constexpr auto PopItemKama = "m168_kama_pop";

  // Stage 25
  static constexpr auto TAG_Cub = "item/cub";
  static constexpr auto PopItemCub = "m169_kabu1_pop";
  static constexpr auto TAG_TunagiOrange = "item/tunagiorange";
  static constexpr auto PopItemTunagiOrange = "m173_tsunagi1_pop";
  static constexpr auto TAG_TunagiGreen = "item/tunagigreen";
  static constexpr auto PopItemTunagiGreen = "m174_tsunagi2_pop";
  static constexpr auto TAG_Daruma = "item/daruma";
  static constexpr auto PopItemDaruma = "m175_daruma_pop";

  // Stage 26
  static constexpr auto TAG_Beer = "item/beer";
  static constexpr auto PopItemBeer = "m178_beer_pop";
  static constexpr auto TAG_Flask = "item/flask";
  static constexpr auto PopItemFlask = "m179_flask_pop";

  // Stage 27
  static constexpr auto TAG_Hero = "item/hero";
  static constexpr auto PopItemHero = "c149_hero_pop";
  static constexpr auto TAG_MechKaiju = "item/mechkaiju";
  static constexpr auto PopItemMechKaiju = "m184_mekakaijyu1_pop";
  static constexpr auto TAG_Spoon = "item/spoon";
  static constexpr auto PopItemSpoon = "m188_spoon_pop";
  static constexpr auto TAG_HeroGlass = "item/heroglass";
  static constexpr auto PopItemHeroGlass = "m189_glasses_pop";

  // Stage 28
  static constexpr auto TAG_Banana = "item/banana";
  static constexpr auto PopItemBanana = "m190_banana_pop";
  static constexpr auto TAG_MonkeySet = "item/monkeyset";
  static constexpr auto PopItemMonkeySet = "m191_monkeykingset_pop";
  static constexpr auto TAG_Hat = "item/hat";
  static constexpr auto PopItemHat = "m194_hat_pop";

  // Stage 29
  static constexpr auto TAG_DollClover = "item/dollclover";
  static constexpr auto PopItemDollClover = "m199_quobi_pop";
  static constexpr auto TAG_DollDia = "item/dolldia";
  static constexpr auto PopItemDollDia = "m200_zanth_pop";
  static constexpr auto TAG_DollHeart = "item/dollheart";
  static constexpr auto PopItemDollHeart = "m201_plimo_pop";
  static constexpr auto TAG_DollSpade = "item/dollspade";
  // Does not follow from the picture in the room by adding "_pop": ConstImage::m_doll_spade is
  // "m202_dorvu", while the number here is 211. The other three dolls do keep their number.
  static constexpr auto PopItemDollSpade = "m211_dorvu_pop";

  // Stage 30
  static constexpr auto TAG_Mado1_Ye = "item/mado1_ye";
  static constexpr auto PopItemMado1_Ye = "m218_mado1_pop";
  // The letters after the number belong to the tag. A row for "item/mado2" without a star does not
  // match it; "item/mado2*" does, and "item/mado*" matches all four.
  static constexpr auto TAG_Mado2_Pu = "item/mado2_pu";
  static constexpr auto PopItemMado2_Pu = "m219_mado2_pop";
  static constexpr auto TAG_Mado3_Gr = "item/mado3_gr";
  static constexpr auto PopItemMado3_Gr = "m220_mado3_pop";
  static constexpr auto TAG_Mado4_Pi = "item/mado4_pi";
  static constexpr auto PopItemMado4_Pi = "m221_mado4_pop";
  static constexpr auto TAG_Rireki = "item/rireki";
  static constexpr auto PopItemRireki = "m222_resume_pop";

  // Stage 31
  static constexpr auto TAG_PaperBag = "item/paperbag";
  // Has "sp" between the m and the number, so code that expects digits directly after the first
  // letter would fail on this name.
  static constexpr auto PopItemPaperBag = "m_sp05_paperbag_pop";

  // In no stage
  static constexpr auto TAG_Sake = "item/sake";
  static constexpr auto PopItemSake = "m142_shobottle_pop";
};

// These four structs add nothing to the texts they inherit, so tags, scenes and keys are still
// taken from Const when another language is shown. A name added to Const needs no counterpart
// here, whereas a new text concerns the tables of all five languages.
struct Const_En : TextsOf<Language::English> {};
struct Const_Kr : TextsOf<Language::Korean> {};
struct Const_Tw : TextsOf<Language::ChineseTW> {};
struct Const_Cn : TextsOf<Language::ChineseCH> {};

}  // namespace nocturo
