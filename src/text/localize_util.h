#pragma once

#include <array>
#include <string>

#include "engine/scene/singleton.h"
#include "text/text_table.h"

namespace nocturo {

class Text;

// The order in which a reader tries the languages. It takes Japanese when none of them is current.
using LanguageOrder = std::array<Language, 4>;

// Dialogue, item library, album, battle and ending.
inline constexpr LanguageOrder kStoryOrder{Language::English, Language::Korean, Language::ChineseTW,
                                           Language::ChineseCH};
// Hints, title cards, the menu's caption and the guide.
inline constexpr LanguageOrder kPanelOrder{Language::ChineseTW, Language::ChineseCH, Language::Korean,
                                           Language::English};
// The stage number in the menu.
inline constexpr LanguageOrder kStageNumberOrder{Language::ChineseCH, Language::ChineseTW, Language::Korean,
                                                 Language::English};
// Share texts.
inline constexpr LanguageOrder kShareOrder{Language::ChineseCH, Language::Korean, Language::English,
                                           Language::ChineseTW};

// Answers which language is current. This edition is fixed to Simplified Chinese: only the English and Korean tests
// ask the localization manager.
class LocalizeUtil : public SceneSingleton<LocalizeUtil> {
 public:
  static constexpr auto LANG_ZN = "Chinese";
  static constexpr auto LANG_ZH_TW = "Chinese (Traditional)";
  static constexpr auto LANG_ZH_CH = "Chinese (Simplified)";
  static constexpr auto LANG_JP = "Japanese";
  static constexpr auto LANG_KO = "Korean";
  static constexpr auto LANG_EN = "English";

  static void Describe(Schema<LocalizeUtil>& is);

  // The instance, made without fonts if no scene has brought one.
  static LocalizeUtil& Ensure();
  static Language Choose(const LanguageOrder& order);
  static const TextTable& Texts(const LanguageOrder& order) { return TextTable::Of(Choose(order)); }
  // The word that stands before a stage's number.
  static const std::string& StageWord(const LanguageOrder& order) { return Texts(order).stageCaption; }
  // Sets words in the font of running text.
  static void WriteBody(Text& view, const std::string& words);

  bool isEnglish() const { return IsSelected(LANG_EN); }
  bool isKorea() const { return IsSelected(LANG_KO); }
  bool isChineseCH() const { return true; }
  bool isChinese() const { return true; }
  bool isJapanese() const { return false; }
  bool isChineseTW() const { return false; }

  void setChiniseCH();
  void setChiniseTW();

  Font getFontJiyucho() const { return font_zh; }
  Font getFontMplusBold() const { return font_zh; }
  std::string getSystemLang() const;
  std::string getLang() const;

  void OnCreate() override;

 private:
  static bool IsSelected(const std::string& languageName);
  bool IsCurrent(Language language) const;

  Font font_jp_jiyucho;
  Font font_jp_rounded_mplus_bold;
  Font font_jp_rounded_mplus_medium;
  Font font_en;
  Font font_ko;
  Font font_zh;
};

}  // namespace nocturo
