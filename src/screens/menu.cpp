#include "screens/menu.h"

#include "platform/Engine.h"
#include "screens/OwnAudio.h"

namespace zv {

void menu::started() {
  setTimeScale(1);
  ads().showBanner(BannerPosition::Bottom, BannerSize::Smart);
}

void menu::menus() {
  loadScreen("Menu");
  ownAudio(*this).playOnce(btnclic);
}

void menu::stage() {
  loadScreen("Stage");
  ownAudio(*this).playOnce(btnclic);
}

void menu::rate() {
  ownAudio(*this).playOnce(btnclic);
  engine().openUrl(engine().settings.storeUrl);
}

void menu::PrivacyPolicy() {
  ownAudio(*this).playOnce(btnclic);
  engine().openUrl(engine().settings.privacyUrl);
}

void menu::resetPoint() {
  // The reset goes on at once; it does not wait for the interstitial to close.
  if (ads().isInterstitialReady()) ads().showInterstitial();
  ownAudio(*this).playOnce(btnclic);
  prefs().deleteAll();
  loadScreen("Menu");
}

void menu::doExitGame() {
  engine().quit();
}

void menu::reflect(Reflector& r) {
  r.field("btnclic", btnclic);
  r.op("menus", [this] { menus(); });
  r.op("stage", [this] { stage(); });
  r.op("rate", [this] { rate(); });
  r.op("PrivacyPolicy", [this] { PrivacyPolicy(); });
  r.op("resetPoint", [this] { resetPoint(); });
  r.op("doExitGame", [this] { doExitGame(); });
}

}  // namespace zv
