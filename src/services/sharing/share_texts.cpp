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

constexpr const char* snsText_jp =
    "【#ノクタリ3】\nお疲れ様でした！ステージ{0} ノクタ成功！\nやったね！みんなも会社ノクタよう！\n"
    "#ノクタリ #脱出ゲーム #noktari\n";
constexpr const char* snsTextSP_jp =
    "『#ノクタリ! 3』\nSPステージ ノクタ成功！\nやったね！全ステージクリアだ！\n"
    "#ノクタリ #脱出ゲーム #noktari #お疲れ様でした\n";
constexpr const char* snsLineText_jp =
    "【#ノクタリ3】\nお疲れ様でした！ステージ{0} ノクタ成功！\nやったね！みんなも会社ノクタよう！\n";
constexpr const char* snsLineTextSP_jp = "『#ノクタリ! 3』\nSPステージ ノクタ成功！\nやったね！全ステージクリアだ！\n";
constexpr const char* snsText_en = "App『Nocturo 3』\nStage{0} Vesk successful!\n";
constexpr const char* snsTextSP_en = "App『Nocturo 3』\nSP-Stage Vesk successful!\n";
constexpr const char* snsText_kr = "앱『녹타리 3』\n스테이지{0} 탈출 성공!\n";
constexpr const char* snsTextSP_kr = "앱『녹타리 3』\nSP스테이지 탈출 성공!\n";
constexpr const char* snsText_tw = "應用『諾塔里3』\n關卡{0} 蹺班成功！\n";
constexpr const char* snsTextSP_tw = "應用『諾塔里3』\nSP關卡 蹺班成功！\n";
constexpr const char* snsText_cn = "应用『诺塔里 3』\n关卡{0} 逃跑成功！\n";
constexpr const char* snsTextSP_cn = "应用『诺塔里 3』\nSP关卡 逃跑成功！\n";

ShareTexts ShareTextsFor(Language language, ShareChannel channel) {
  switch (language) {
    case Language::ChineseCH:
      return {snsText_cn, snsTextSP_cn, "sns_cn"};
    case Language::Korean:
      return {snsText_kr, snsTextSP_kr, "sns_kr"};
    case Language::English:
      return {snsText_en, snsTextSP_en, "sns_us"};
    case Language::ChineseTW:
      return {snsText_tw, snsTextSP_tw, "sns_tw"};
    case Language::Japanese:
      break;
  }
  if (channel == ShareChannel::MessagingApp) return {snsLineText_jp, snsLineTextSP_jp, "sns_jp"};
  return {snsText_jp, snsTextSP_jp, "sns_jp"};
}

}  // namespace

std::string ShareMessage(Language language, ShareChannel channel, int stage) {
  const ShareTexts texts = ShareTextsFor(language, channel);
  const std::string text = stage == kSpecialStage ? texts.specialStage : fmt::format(fmt::runtime(texts.stage), stage);
  return text + ServiceSettings::Get().androidAppUrl + "\n";
}

std::string SharePictureName(Language language) { return ShareTextsFor(language, ShareChannel::Dialog).picture; }

}  // namespace nocturo
