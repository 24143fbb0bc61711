/*
 * Forwards ad set-up to the reward service while hasSetupAds is still false.
 */
#include "play/standin/PlayEconomy.h"

#include "play/standin/PlayServices.h"

void PlayEconomy::SetupAds() {
    if (hasSetupAds) return;
    hasSetupAds = true;
    PlayServices::Rewards().SetupAds();
}
