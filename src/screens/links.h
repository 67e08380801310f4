#pragma once

#include <string>

#include "engine/content/schema.h"

namespace nocturo {

// The addresses that the screens open in the browser, from settings/Links.xml.
struct Links {
  static void Describe(Schema<Links>& is);

  std::string website;
  std::string inquiryPage;
  std::string productPage;
  std::string developerAccount;
  std::string bossAccount;
  std::string firstGameStorePage;
  std::string secondGameStorePage;
};

void OpenLink(std::string Links::*address);
// A button's action: it clicks, and opens one of the addresses.
Action LinkOpener(std::string Links::*address);

}  // namespace nocturo
