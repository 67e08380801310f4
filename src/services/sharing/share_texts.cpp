#include "services/sharing/share_texts.h"

#include <fmt/format.h>

#include "services/service_settings.h"

namespace nocturo {
namespace {

constexpr int kSpecialStage = 31;

struct ShareTexts {
  const char* stage;  // {0} is its number
  const char* specialStage;
  const char* picture;
};

constexpr ShareTexts snsText_jp{
    "【#ノクタリ3】\nお疲れ様でした！ステージ{0} ノクタ成功！\nやったね！みんなも会社ノクタよう！\n"
    "#ノクタリ #脱出ゲーム #noktari\n",
    "『#ノクタリ! 3』\nSPステージ ノクタ成功！\nやったね！全ステージクリアだ！\n"
    "#ノクタリ #脱出ゲーム #noktari #お疲れ様でした\n",
    "sns_jp"};
constexpr ShareTexts snsLineText_jp{
    "【#ノクタリ3】\nお疲れ様でした！ステージ{0} ノクタ成功！\nやったね！みんなも会社ノクタよう！\n",
    "『#ノクタリ! 3』\nSPステージ ノクタ成功！\nやったね！全ステージクリアだ！\n", "sns_jp"};
constexpr ShareTexts snsText_en{"App『Nocturo 3』\nStage{0} Vesk successful!\n",
                                "App『Nocturo 3』\nSP-Stage Vesk successful!\n", "sns_us"};
constexpr ShareTexts snsText_kr{"앱『녹타리 3』\n스테이지{0} 탈출 성공!\n", "앱『녹타리 3』\nSP스테이지 탈출 성공!\n",
                                "sns_kr"};
constexpr ShareTexts snsText_tw{"應用『諾塔里3』\n關卡{0} 蹺班成功！\n", "應用『諾塔里3』\nSP關卡 蹺班成功！\n",
                                "sns_tw"};
constexpr ShareTexts snsText_cn{"应用『诺塔里 3』\n关卡{0} 逃跑成功！\n", "应用『诺塔里 3』\nSP关卡 逃跑成功！\n",
                                "sns_cn"};

const ShareTexts& ShareTextsFor(Language language, ShareChannel channel) {
  switch (language) {
    case Language::ChineseCH:
      return snsText_cn;
    case Language::Korean:
      return snsText_kr;
    case Language::English:
      return snsText_en;
    case Language::ChineseTW:
      return snsText_tw;
    case Language::Japanese:
      break;
  }
  return channel == ShareChannel::MessagingApp ? snsLineText_jp : snsText_jp;
}

}  // namespace

std::string ShareMessage(Language language, ShareChannel channel, int stage) {
  const ShareTexts& texts = ShareTextsFor(language, channel);
  const std::string text = stage == kSpecialStage ? texts.specialStage : fmt::format(fmt::runtime(texts.stage), stage);
  return text + ServiceSettings::Get().androidAppUrl + "\n";
}

std::string SharePictureName(Language language) { return ShareTextsFor(language, ShareChannel::Dialog).picture; }

}  // namespace nocturo
