#pragma once

#include <string>
#include <vector>

#include "engine/content/library.h"

namespace nocturo {

// The lines of stage 30's conversation and of the final battle's introduction. Each lookup answers in the current
// language, and throws ContentError for a line that the asset lacks.
struct MsgData {
  using Lines = std::vector<std::string>;

  static void Describe(Schema<MsgData>& is);

  const std::string& GetMsg(int index) const;
  const std::string& GetLeftBtnMsg(int index) const;
  const std::string& GetRightBtnMsg(int index) const;
  const std::string& GetBattle1stMsg(int index) const;

  Lines ListMsgJP, ListMsgEn, ListMsgKr, ListMsgTw, ListMsgCn;
  Lines leftBtnTextJP, leftBtnTextEn, leftBtnTextKr, leftBtnTextTw, leftBtnTextCn;
  Lines rightBtnTextJP, rightBtnTextEn, rightBtnTextKr, rightBtnTextTw, rightBtnTextCn;
  Lines battle1stTextJP, battle1stTextEn, battle1stTextKr, battle1stTextTw, battle1stTextCn;
};

}  // namespace nocturo
