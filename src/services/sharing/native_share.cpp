#include "services/sharing/native_share.h"

#include "kit/utils/ov_core_utils.h"
#include "services/current_host.h"
#include "services/sharing/share_file.h"

namespace nocturo {
namespace {

std::string JpegOf(const Picture& texture) {
  Renderer& renderer = CurrentHost().GetRenderer();
  const Bitmap bitmap = texture ? texture.ReadPixels() : renderer.Capture(Engine::Current().BuildFrame());
  return renderer.Encode(bitmap, ImageFormat::Jpeg);
}

}  // namespace

void OrvaneNativeShare::ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url) {
  ShareTexture(title, desc, url, Picture());
}

void OrvaneNativeShare::ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                                     const Picture& texture) {
  Start(SaveAndShare(title, desc, url, texture));
}

void OrvaneNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
  if (!CurrentDevice().IsEditor()) OVCoreUtils::SocialShare(title, desc, url, imagePath);
}

Routine OrvaneNativeShare::SaveAndShare(std::string title, std::string desc, std::string url, Picture texture) {
  if (!CurrentHost().GetStorage().Exists("datas")) Log("create temp screenshot directory");
  co_await EndOfFrame();
  const std::optional<std::filesystem::path> file = WriteShareFile("datas/screencapture.jpg", JpegOf(texture));
  if (!file) co_return;
  co_await NextFrame();
  co_await Seconds(0.2f);
  Share(title, desc, url, file->string());
}

}  // namespace nocturo
