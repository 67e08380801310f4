/*
 * Serves lines of text by index in the current language. Each kind of line is a small table: a
 * name stem and five pointers to members, one per language. Describe walks these tables to
 * register the 4 x 5 = 20 lists, and the getters go through LineOf, which picks a list with the
 * same pointers, so loading and lookup share one mapping.
 */
#include "core/data/msg_data.h"

#include <fmt/format.h>

#include <array>

#include "text/localize_util.h"

namespace nocturo {

namespace {

// In the order of Language.
constexpr std::array kLanguageSuffixes{"JP", "En", "Kr", "Tw", "Cn"};

// One kind of line, with its list in each language.
struct Kind {
  const char* name;
  // Must follow the order of kLanguageSuffixes. A new suffix lengthens this array, and a kind
  // without a matching entry then gets a null member pointer and no compile error.
  std::array<MsgData::Lines MsgData::*, kLanguageSuffixes.size()> lists;
};

constexpr Kind kDialogue{
    "ListMsg",
    {&MsgData::ListMsgJP, &MsgData::ListMsgEn, &MsgData::ListMsgKr, &MsgData::ListMsgTw, &MsgData::ListMsgCn}};
constexpr Kind kLeftButton{"leftBtnText",
                           {&MsgData::leftBtnTextJP, &MsgData::leftBtnTextEn, &MsgData::leftBtnTextKr,
                            &MsgData::leftBtnTextTw, &MsgData::leftBtnTextCn}};
constexpr Kind kRightButton{"rightBtnText",
                            {&MsgData::rightBtnTextJP, &MsgData::rightBtnTextEn, &MsgData::rightBtnTextKr,
                             &MsgData::rightBtnTextTw, &MsgData::rightBtnTextCn}};
constexpr Kind kBattle{"battle1stText",
                       {&MsgData::battle1stTextJP, &MsgData::battle1stTextEn, &MsgData::battle1stTextKr,
                        &MsgData::battle1stTextTw, &MsgData::battle1stTextCn}};

std::string FieldName(const Kind& kind, std::size_t language) {
  // For kDialogue and language 1 this gives "ListMsgEn".
  return std::string(kind.name) + kLanguageSuffixes[language];
}

const std::string& LineOf(const MsgData& data, const Kind& kind, int index) {
  const auto language = static_cast<std::size_t>(LocalizeUtil::Choose(kStoryOrder));
  const MsgData::Lines& lines = data.*kind.lists[language];
  if (index < 0 || index >= std::ssize(lines)) {
    throw ContentError(fmt::format("MsgData: {} has no line {}", FieldName(kind, language), index));
  }
  // The reference points into the asset's own list, so it lasts only as long as that list is left
  // unchanged.
  return lines[index];
}

}  // namespace

void MsgData::Describe(Schema<MsgData>& is) {
  for (const Kind& kind : {kDialogue, kLeftButton, kRightButton, kBattle}) {
    for (std::size_t language = 0; language < kind.lists.size(); ++language) {
      is.Field(FieldName(kind, language).c_str(), kind.lists[language]);
    }
  }
}

const std::string& MsgData::GetMsg(int index) const { return LineOf(*this, kDialogue, index); }

const std::string& MsgData::GetLeftBtnMsg(int index) const { return LineOf(*this, kLeftButton, index); }

const std::string& MsgData::GetRightBtnMsg(int index) const { return LineOf(*this, kRightButton, index); }

const std::string& MsgData::GetBattle1stMsg(int index) const { return LineOf(*this, kBattle, index); }

}  // namespace nocturo
