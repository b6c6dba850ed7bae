/*
 * Turns the store's reports on whether the save is kept into message popups. Initialize reads all
 * the words up front and subscribes to the store; each report after the first picks one pair of
 * texts and puts off Tell to the next frame. Both subscriptions hang on _lifetime.
 */
#include "foundation/services/saving_notice.h"

#include "engine/core/assets.h"
#include "engine/platform/preference_store.h"
#include "engine/reactive/scheduler.h"
#include "foundation/popups/i_popup_manager.h"
#include "foundation/popups/message_popup.h"

namespace Services {

void SavingNotice::Inject(Container& container) {
    container.Fill(_store, _popupManager, _assets, _timers);
}

void SavingNotice::Initialize() {
    const DataNode texts = _assets->Load("hud.json")["saving"];
    const std::string button = texts["button"].AsText();
    const std::string notKept[] = {texts["notKeptTitle"].AsText(), texts["notKept"].AsText()};
    const std::string keptAgain[] = {texts["keptAgainTitle"].AsText(), texts["keptAgain"].AsText()};
    _store->IsKept().Skip(1).Subscribe(_lifetime, [=, this](bool isKept) {
        // The inner [=] copies the whole array that `told` refers to, not the reference, so the
        // words are still there when the next frame comes.
        const std::string(&told)[2] = isKept ? keptAgain : notKept;
        // In a frame of its own, since the store finds out between a frame's steps and its drawing.
        _timers->NextFrame().Subscribe(_lifetime, [=, this] { Tell(told[0], told[1], button); });
    });
}

void SavingNotice::Tell(const std::string& title, const std::string& message, const std::string& button) {
    using Common::Popups::Popups::MessagePopup;
    MessagePopup::Settings settings;
    settings.Title = title;
    settings.Message = message;
    settings.ButtonText = button;
    _popupManager->ShowPopup<MessagePopup>(std::move(settings));
}

}  // namespace Services
