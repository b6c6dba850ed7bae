/*
 * Binds the shop's configuration and then one service class after another, most of them under an
 * interface, in the order in which they start.
 */
#include "app/global_di_installer.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/managers/balance_manager.h"
#include "foundation/managers/game_manager.h"
#include "foundation/managers/kestrune_manager.h"
#include "foundation/managers/settings_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/prefs_service.h"
#include "foundation/services/saving_notice.h"
#include "progression/shop/shop_manager.h"

namespace Common::DI {

using namespace Popups::Managers::Interfaces;

void GlobalDIInstaller::InstallBindings(Container& container) const {
    // The one value handed in from outside. It is bound ahead of ShopManager, so it is there
    // before the shop starts.
    container.BindValue(_shopConfig);
    // A single PopupManager stands behind all four interfaces, so code that holds different ones
    // still shares the same state.
    container.BindSingle<Popups::Managers::PopupManager, IPopupManager, IActivePopup, IPopupVisibilityEvents,
                         IPopupDimmer>();
    container.BindSingle<Managers::GameManager>();
    container.BindSingle<Shop::ShopManager, Shop::IShopManager>();
    container.BindSingle<Services::PrefsService, Services::Interfaces::IPrefsService>();
    container.BindSingle<Managers::BalanceManager, Managers::Interfaces::IBalanceManager>();
    container.BindSingle<Managers::SettingsManager, Managers::ISettingsManager>();
    container.BindSingle<Audio::AudioManager, Audio::IAudioManager>();
    container.BindSingle<Managers::KestruneManager, Managers::IKestruneManager>();
    container.BindSingle<Services::SavingNotice>();
}

}  // namespace Common::DI
