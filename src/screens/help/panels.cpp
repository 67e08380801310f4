/*
 * Wires the buttons of the help panel, the settings panel and the three-page guide to their
 * actions. Each component connects its buttons in OnEnable through WhileEnabled, so the
 * connections are made again at every opening. Buttons either open a link, switch the sound or
 * change which panel is visible.
 */
#include "screens/help/panels.h"

#include "screens/click.h"
#include "screens/links.h"

namespace nocturo {

void HelpMenuAction::Describe(Schema<HelpMenuAction>& is) {
  is.Field("howtoButton", &HelpMenuAction::howtoButton);
  is.Field("inquiryButton", &HelpMenuAction::inquiryButton);
  is.Field("twitterButton", &HelpMenuAction::twitterButton);
  is.Field("recommendButton", &HelpMenuAction::recommendButton);
  is.Field("cancelButton", &HelpMenuAction::cancelButton);
  is.Field("howToPanel", &HelpMenuAction::howToPanel);
}

void HelpMenuAction::OnEnable() {
  // Closes without the click sound, unlike the cancel button of the settings panel.
  WhileEnabled(cancelButton->onClick, [this] { Owner().Hide(); });
  WhileEnabled(howtoButton->onClick, WithClick([this] { OpenGuide(); }));
  WhileEnabled(recommendButton->onClick, LinkOpener(&Links::website));
  WhileEnabled(twitterButton->onClick, LinkOpener(&Links::developerAccount));
  WhileEnabled(inquiryButton->onClick, LinkOpener(&Links::inquiryPage));
}

void HelpMenuAction::OpenGuide() {
  // The guide takes the place of this panel, so closing the guide does not lead back here.
  Owner().Hide();
  howToPanel->Show();
}

void ConfigMenuAction::Describe(Schema<ConfigMenuAction>& is) {
  is.Field("cancelButton", &ConfigMenuAction::cancelButton);
  is.Field("recommendButton", &ConfigMenuAction::recommendButton);
  is.Field("soundButton", &ConfigMenuAction::soundButton);
  is.Field("infoButton", &ConfigMenuAction::infoButton);
  is.Field("logoButton", &ConfigMenuAction::logoButton);
  is.Field("bossButton", &ConfigMenuAction::bossButton);
  is.Field("soundOn", &ConfigMenuAction::soundOn);
  is.Field("soundOff", &ConfigMenuAction::soundOff);
}

void ConfigMenuAction::OnEnable() {
  // The setting is kept by SoundControl and not in this component, so the picture is brought up to
  // date at each opening.
  ShowSoundSetting();
  WhileEnabled(cancelButton->onClick, WithClick([this] { Owner().Hide(); }));
  WhileEnabled(soundButton->onClick, [this] { SwitchSound(); });
  WhileEnabled(recommendButton->onClick, LinkOpener(&Links::website));
  WhileEnabled(infoButton->onClick, LinkOpener(&Links::productPage));
  WhileEnabled(logoButton->onClick, LinkOpener(&Links::developerAccount));
  WhileEnabled(bossButton->onClick, LinkOpener(&Links::bossAccount));
}

void ConfigMenuAction::SwitchSound() {
  // Asks SoundControl for the current state instead of tracking its own, so the switch cannot
  // drift from the real setting.
  if (SoundControl::isSoundEnabled()) {
    SoundControl::disableSoundConfig();
  } else {
    SoundControl::enableSoundConfig();
  }
  ShowSoundSetting();
}

void ConfigMenuAction::ShowSoundSetting() {
  // The picture changed is the Image on the button's own object, so that object must carry one.
  soundButton->Owner().Require<Image>().picture = SoundControl::isSoundEnabled() ? soundOn : soundOff;
}

void HowToAction::Describe(Schema<HowToAction>& is) {
  is.Field("nextButton1", &HowToAction::nextButton1);
  is.Field("nextButton2", &HowToAction::nextButton2);
  is.Field("okButton", &HowToAction::okButton);
  is.Field("panel1", &HowToAction::panel1);
  is.Field("panel2", &HowToAction::panel2);
  is.Field("panel3", &HowToAction::panel3);
}

// Does not choose a page itself; it relies on Close having gone back to the first.
void HowToAction::OnEnable() {
  WhileEnabled(nextButton1->onClick, WithClick([this] { ShowPage(panel2); }));
  WhileEnabled(nextButton2->onClick, WithClick([this] { ShowPage(panel3); }));
  WhileEnabled(okButton->onClick, WithClick([this] { Close(); }));
}

void HowToAction::ShowPage(const Ref<Object>& page) {
  // Compares the objects themselves, so exactly the given page is shown and the others are hidden.
  // An object that is none of the three would leave the guide blank.
  for (const Ref<Object>& panel : {panel1, panel2, panel3}) panel->SetShown(panel.Get() == page.Get());
}

void HowToAction::Close() {
  // Done before hiding, so that the next opening starts on the first page and not on the last.
  ShowPage(panel1);
  Owner().Hide();
}

}  // namespace nocturo
