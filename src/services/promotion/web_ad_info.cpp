/*
 * Turns a server reply, written as JSON or as HTML, into a list of games. JSON goes through the
 * from_json functions, HTML through a plain text search for anchors. An object that cannot be read
 * as a list throws, while a page without usable anchors gives an empty list.
 */
#include "services/promotion/web_ad_info.h"

#include "engine/base/number.h"
#include "engine/base/strings.h"
#include "services/json_members.h"
#include "services/service_settings.h"

namespace nocturo {
namespace {

// What stands between the next opening and the closing after it. The text is left to begin after both.
std::optional<std::string_view> TakeBetween(std::string_view& text, std::string_view opening,
                                            std::string_view closing) {
  const std::size_t start = text.find(opening);
  if (start == text.npos) return std::nullopt;
  const std::string_view rest = text.substr(start + opening.size());
  const std::size_t end = rest.find(closing);
  // The text moves on only after both marks are found, so a failed search leaves it unchanged.
  if (end == rest.npos) return std::nullopt;
  text = rest.substr(end + closing.size());
  return rest.substr(0, end);
}

}  // namespace

void from_json(const Json& json, WebAdInfo::AdItem& item) {
  // An entry without a link or image is kept, with an empty text in its place.
  item.Link = FindText(json, "Link").value_or("");
  item.Image = FindText(json, "Image").value_or("");
}

void from_json(const Json& json, WebAdInfo& info) {
  ReadMember(json, "Items", info.Items);
  info.Layout = FindText(json, "Layout").value_or(info.Layout);
  info.cfg_show_rate = FindText(json, "cfg_show_rate").value_or(info.cfg_show_rate);
}

int WebAdInfo::ShowRate() const {
  const std::vector<std::string> words = SplitWords(cfg_show_rate);
  // "+5" gives 5; no word at all, or more than one, gives 0.
  if (words.size() != 1) return 0;
  // Points into words, which must therefore live until the number is parsed.
  std::string_view digits = words.front();
  if (digits.starts_with('+')) digits.remove_prefix(1);
  return ParseNumber<int>(digits).value_or(0);
}

WebAdInfo TavrelAdMsgParser::ParseJson(const std::string& msg) {
  // A text that does not begin as an object gives an empty list without an error.
  if (!msg.starts_with('{')) return {};
  std::optional<WebAdInfo> info = FrameworkUtils::JsonDeserialize<WebAdInfo>(msg);
  if (!info) throw std::runtime_error("The reply is no list of games");
  return std::move(*info);
}

WebAdInfo TavrelAdMsgParser::ParseHtml(const std::string& msg) {
  WebAdInfo info;
  std::string_view rest = msg;
  // Each round moves rest past one anchor, and the loop ends when no complete one is left.
  while (std::optional<std::string_view> anchor = TakeBetween(rest, "<a ", "</a>")) {
    const auto link = TakeBetween(*anchor, "href=\"", "\"");
    // The search goes on behind the link, so src is found only after href, and only where its
    // closing quote also ends the tag.
    const auto image = TakeBetween(*anchor, "src=\"", "\">");
    if (!link || !image) continue;
    // The image is joined to the server's address, while the link is taken as it stands.
    info.Items.push_back({std::string(*link), ServiceSettings::Get().promotionBaseAddress + std::string(*image)});
  }
  return info;
}

}  // namespace nocturo
