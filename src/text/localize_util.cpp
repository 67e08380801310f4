/*
 * Decides which language a reader gets and sets the font of running text. Choose walks an order of
 * languages, asking IsCurrent about each, and Ensure supplies the instance that answers, creating
 * it when there is none. OnCreate gives the localization manager the list of names that IsSelected
 * checks against.
 */
#include "text/localize_util.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace nocturo {

void LocalizeUtil::Describe(Schema<LocalizeUtil>& is) {
  is.Field("font_jp_jiyucho", &LocalizeUtil::font_jp_jiyucho);
  is.Field("font_jp_rounded_mplus_bold", &LocalizeUtil::font_jp_rounded_mplus_bold);
  is.Field("font_jp_rounded_mplus_medium", &LocalizeUtil::font_jp_rounded_mplus_medium);
  is.Field("font_en", &LocalizeUtil::font_en);
  is.Field("font_ko", &LocalizeUtil::font_ko);
  is.Field("font_zh", &LocalizeUtil::font_zh);
}

LocalizeUtil& LocalizeUtil::Ensure() {
  LocalizeUtil* existing = Instance();
  return existing ? *existing : CreateObject("Localize").Add<LocalizeUtil>();
}

void LocalizeUtil::WriteBody(Text& view, const std::string& words) {
  view.text = words;
  view.font = Ensure().getFontMplusBold();
}

// With kStoryOrder and "Korean" selected, English is refused and Korean returned. With "Japanese"
// selected both are refused, ChineseTW is constantly false, and ChineseCH, constantly true, is
// returned. An order that starts with ChineseCH therefore never asks the manager.
Language LocalizeUtil::Choose(const LanguageOrder& order) {
  const LocalizeUtil& service = Ensure();
  for (const Language language : order) {
    if (service.IsCurrent(language)) return language;
  }
  return Language::Japanese;
}

void LocalizeUtil::OnCreate() {
  // A duplicate stops here, so it is not kept across loads and does not set the language list
  // again.
  if (!IsInstance()) return;
  Owner().KeepAcrossLoads();
  Localization().languages = {LANG_JP, LANG_EN, LANG_KO, LANG_ZH_TW, LANG_ZH_CH};
}

void LocalizeUtil::setChiniseCH() { Localization().currentLanguage = LANG_ZH_CH; }

void LocalizeUtil::setChiniseTW() { Localization().currentLanguage = LANG_ZH_TW; }

std::string LocalizeUtil::getSystemLang() const { return Engine::Current().host.GetDevice().SystemLanguage(); }

std::string LocalizeUtil::getLang() const { return Localization().currentLanguage; }

// A current language that is absent from the manager's list does not count as selected.
bool LocalizeUtil::IsSelected(const std::string& languageName) {
  return Localization().HasLanguage(languageName) && Localization().currentLanguage == languageName;
}

bool LocalizeUtil::IsCurrent(Language language) const {
  switch (language) {
    case Language::Japanese:
      return isJapanese();
    case Language::English:
      return isEnglish();
    case Language::Korean:
      return isKorea();
    case Language::ChineseTW:
      return isChineseTW();
    case Language::ChineseCH:
      return isChineseCH();
  }
  return false;
}

}  // namespace nocturo
