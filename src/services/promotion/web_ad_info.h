#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nocturo {

// The cross-promotion server's reply.
struct WebAdInfo {
  struct AdItem {
    std::string Link;
    std::string Image;
  };

  // cfg_show_rate as a number, or 0 if it is none.
  int ShowRate() const;

  std::vector<AdItem> Items;
  std::string Layout = "layout_normal";
  std::string cfg_show_rate = "0";  // the interval between interstitials
};

class TavrelAdMsgParser {
 public:
  // Text that does not begin with '{' gives the default record. Text that does, and is no such record, throws.
  static WebAdInfo ParseJson(const std::string& msg);
  // Reads a list of links around pictures, whose paths start at the server's root.
  static WebAdInfo ParseHtml(const std::string& msg);
};

}  // namespace nocturo
