#include "services/sharing/social_manager.h"

#include "engine/plugins/share_plugins.h"
#include "services/current_host.h"
#include "services/sharing/share_file.h"
#include "services/sharing/share_texts.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

std::string ReadSharePicture(Language language) {
  const std::string path = "pictures/" + SharePictureName(language) + ".png";
  std::optional<std::string> bytes = CurrentHost().GetStorage().ReadContent(path);
  if (!bytes) throw ContentError(path + ": the share picture is missing");
  return std::move(*bytes);
}

}  // namespace

void SocialManager::OnCreate() {
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void SocialManager::shareTwitterAtClear(int id) { Start(SharePicture(id)); }

void SocialManager::shareLineAtClear(int id) {
  const std::string message = ShareMessage(LocalizeUtil::Choose(kShareOrder), ShareChannel::MessagingApp, id);
  if (SharePlugins* plugins = CurrentHost().GetSharePlugins()) plugins->PostToMessagingApp(message, {});
}

Routine SocialManager::SharePicture(int id) {
  const Language language = LocalizeUtil::Choose(kShareOrder);
  const std::string message = ShareMessage(language, ShareChannel::Dialog, id);
  Log(message);
  const std::optional<std::filesystem::path> picture = WriteShareFile("CL.png", ReadSharePicture(language));
  if (!picture) co_return;
  co_await Seconds(1);
  if (SharePlugins* plugins = CurrentHost().GetSharePlugins()) plugins->OpenShareDialog(message, "", *picture);
}

}  // namespace nocturo
