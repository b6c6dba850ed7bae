/*
 * Shows popups through the PopupManager and follows what becomes of them. The fixture registers
 * templates whose recipes build each object in code, then injects and initialises the manager and
 * subscribes to its announcements. ShowPopup() takes the template filed under "Popups/" and the
 * name of the class. Announcements go into events as "+Name" and "-Name", to which tests add words
 * from their own callbacks, so one list shows the order of everything. The last test drives the
 * loader on its own.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/popups/async_popup_loader.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popup_slot_presenter.h"
#include "foundation/popups/popup_view.h"
#include "support/canvas_fixture.h"

namespace Common::Popups {
namespace {

using Base::Popup;
using Data::PopupAnimationType;
using Data::PopupOrder;
using Managers::Interfaces::IPopupManager;
using Settings::PopupSettings;
using testing::ElementsAre;

// Adds nothing to Popup, as the class alone tells the manager which template to use and which
// popup is meant.
struct Offer : Popup {
    using Popup::Popup;
};
struct Notice : Popup {
    using Popup::Popup;
};

PopupSettings Ordered(PopupOrder order) {
    PopupSettings settings;
    settings.PopupOrder = order;
    return settings;
}

/// An Offer has a dimmer and a Notice has none. Neither is animated.
class PopupManagement : public CanvasFixture {
protected:
    PopupManagement() {
        // The recipe leaves the dimmer's address in the fixture, so dimmer stays null, and
        // IsDimmed() must not be called, until the view has been built.
        resources.Add("PopupView",
                      Template{"PopupView", [this](GameObject& object) {
                                   object.Add<Canvas>();
                                   dimmer = &object.AddChild("Dimmer").Add<Image>(Image::Setup{});
                                   object.Add<Views::PopupView>(Views::PopupView::Setup{
                                       object.Add<Camera>(Camera::Setup{}), RectTransform::Of(object), *dimmer});
                               }});
        AddTemplate<Offer>("Offer", {.dimmerAlpha = 0.5f});
        AddTemplate<Notice>("Notice", {.hasDimmer = false, .dimmerAlpha = 0.25f});
        manager.Inject(services);
        manager.Initialize();
        manager.OnPopupShow().Subscribe(lifetime, [this](Popup* popup) { events.push_back("+" + popup->Name()); });
        manager.OnPopupHide().Subscribe(lifetime, [this](Popup* popup) { events.push_back("-" + popup->Name()); });
    }

    template <class T>
    void AddTemplate(const std::string& name, Popup::Setup setup) {
        // The setup is captured by value because the recipe runs long after AddTemplate() has
        // returned. It is mutable because each run writes the new object's own CanvasGroup and
        // Button into that copy.
        const auto recipe = [setup](GameObject& object) mutable {
            setup.canvasGroup = &object.Add<CanvasGroup>();
            setup.closeButton = &object.Add<Button>();
            // A scale other than 1 lets the animation test tell a return to the template's scale
            // from a return to 1.
            object.Transform().SetLocalScale(Vec3(2));
            object.Add<T>(setup);
        };
        resources.Add("Popups/" + name, Template{name, recipe});
    }

    bool IsDimmed() const { return dimmer->Object().IsActive(); }

    Resources& resources = services.Resolve<Resources>();
    Managers::PopupManager manager;
    // The same manager seen through its interface.
    IPopupManager& popups = manager;
    Image* dimmer = nullptr;
    std::vector<std::string> events;
};

TEST_F(PopupManagement, PopupsStackAndAnUncoveredOneGetsItsDimmerBackButIsNotActive) {
    popups.ShowPopup<Offer>();
    EXPECT_TRUE(IsDimmed());
    popups.ShowPopup<Notice>();
    const Handle<Popup> notice = popups.GetPopup<Notice>();
    EXPECT_EQ(manager.ActivePopup(), notice.Get());
    // The lookup goes by the exact class: Offer and Notice derive from Popup, but asking for Popup
    // finds neither.
    EXPECT_EQ(popups.GetPopup<Popup>(), nullptr);
    EXPECT_FALSE(IsDimmed());

    // The tap reaches the close button of the Notice, which lies on top, and leaves the Offer
    // beneath it open.
    Tap({270, 540});
    EXPECT_THAT(events, ElementsAre("+Offer", "+Notice", "-Notice"));
    EXPECT_TRUE(IsDimmed());
    // The Notice has set its own alpha of 0.25 although it shows no dimmer. Uncovering the Offer
    // switches the dimmer on again without going back to the Offer's 0.5.
    EXPECT_EQ(dimmer->Alpha(), 0.25f);
    EXPECT_FALSE(manager.IsActivePopup());
    // The object is destroyed once a frame has run, and then the handle reads as empty.
    StepFrames(1);
    EXPECT_FALSE(notice);

    // Works although the Offer is listed but is not the active popup.
    popups.HidePopup<Offer>();
    EXPECT_FALSE(IsDimmed());
    EXPECT_FALSE(popups.IsWaitingPopup());
}

TEST_F(PopupManagement, AQueuedPopupWaitsAndIsShownUnannounced) {
    // Nothing is open yet, so this one is shown at once despite its place in the queue.
    popups.ShowPopup<Offer>(Ordered(PopupOrder::BehindOfOpenPopup));
    popups.ShowPopup<Notice>(Ordered(PopupOrder::BehindOfOpenPopup));
    // A waiting popup has been built already and is merely inactive.
    const GameObject& notice = popups.GetPopup<Notice>()->Object();
    EXPECT_FALSE(notice.IsActive());
    EXPECT_TRUE(IsDimmed());

    manager.HideActivePopup();
    EXPECT_TRUE(notice.IsActive());
    EXPECT_FALSE(IsDimmed());
    // There is no "+Notice": a popup that moves up from the queue is shown without being
    // announced.
    EXPECT_THAT(events, ElementsAre("+Offer", "-Offer"));
}

TEST_F(PopupManagement, ASeparatePopupIsNotListedAndCanClearTheOthers) {
    popups.ShowPopup<Offer>();
    popups.ShowPopup<Offer>(Ordered(PopupOrder::BehindOfOpenPopup));
    PopupSettings settings = Ordered(PopupOrder::SeparatePopup);
    settings.HideOtherPopups = true;
    popups.ShowPopup<Notice>(settings);
    // The second "-Offer" belongs to the queued one, which is announced as hidden though it was
    // never announced as shown. Both go before the Notice appears.
    EXPECT_THAT(events, ElementsAre("+Offer", "-Offer", "-Offer", "+Notice"));
    // The two questions differ here: the Notice is active but stands outside the list of waiting
    // popups.
    EXPECT_FALSE(popups.IsWaitingPopup());
    EXPECT_TRUE(manager.IsActivePopup());
}

TEST_F(PopupManagement, APresenterHoldsAPopupBackUnlessItIsBypassed) {
    std::function<void()> release;
    // The presenter keeps the show function instead of calling it, so the popup is loaded but
    // stays back until release() is called.
    popups.SetPresenter(std::make_shared<Presenters::PopupSlotPresenter>([&](Popup&, auto show) { release = show; }));
    PopupSettings held;
    held.OnLoaded = [this](Popup&) { events.push_back("loaded"); };
    held.OnShow = [this] { events.push_back("showing"); };
    // Takes effect when the popup is shown, not when it is asked for: the Notice opened in the
    // meantime is the one that gets hidden.
    held.HideActivePopup = true;
    popups.ShowPopup<Offer>(held);
    EXPECT_FALSE(popups.IsWaitingPopup<Offer>());

    PopupSettings urgent;
    urgent.ForceDefaultPresenter = true;
    urgent.OnHide = [this] { events.push_back("hidden"); };
    popups.ShowPopup<Notice>(urgent);
    release();
    // A popup's own callback runs before the manager's announcement, as in "hidden" before
    // "-Notice" and "showing" before "+Offer".
    EXPECT_THAT(events, ElementsAre("loaded", "+Notice", "hidden", "-Notice", "showing", "+Offer"));
}

TEST_F(PopupManagement, AnAnimatedPopupStaysListedUntilItHasHidden) {
    // Takes the place of the Offer template that the fixture registered under this name.
    AddTemplate<Offer>("Offer", {.showAnimation = {PopupAnimationType::Scale, 0.5f},
                                 .hideAnimation = {PopupAnimationType::Fade, 0.5f},
                                 .destroyAfterHide = false});
    popups.ShowPopup<Offer>();
    // The reference stays valid to the end of the test because destroyAfterHide is false.
    Popup& offer = *popups.GetPopup<Offer>();
    EXPECT_EQ(offer.Transform().LocalScale(), kZero);
    // Slightly longer than the animation's 0.5 seconds, so it has surely ended.
    StepSeconds(0.6f);
    EXPECT_EQ(offer.Transform().LocalScale(), Vec3(2));

    popups.HideAll();
    // Half of the fade: the popup is already paler but still listed. The next step brings the
    // total to 0.75 seconds, past its end.
    StepSeconds(0.25f);
    EXPECT_TRUE(popups.IsWaitingPopup());
    EXPECT_LT(offer.Object().Get<CanvasGroup>()->Alpha(), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(popups.IsWaitingPopup());
    EXPECT_FALSE(offer.Object().IsActive());
}

TEST_F(PopupManagement, APopupDestroyedWithoutHidingHoldsUpNeitherTheQueueNorTheDimmer) {
    popups.ShowPopup<Offer>();
    manager.SetDimmerActive(false);
    EXPECT_TRUE(IsDimmed()) << "the active popup still wants it";

    // Destroys the object behind the manager's back, with no hide and so no "-Offer" in the list
    // at the end.
    scene.Destroy(manager.ActivePopup()->Object());
    StepFrames(1);
    manager.HideActivePopup();
    EXPECT_FALSE(manager.IsActivePopup());
    EXPECT_FALSE(popups.IsWaitingPopup());
    // The same call had no effect while the Offer lived. With its popup gone, the dimmer obeys
    // again.
    manager.SetDimmerActive(false);
    EXPECT_FALSE(IsDimmed());
    manager.SetDimmerActive(true);
    EXPECT_TRUE(IsDimmed());

    // Queued behind open popups, yet shown and announced at once, so the destroyed Offer no longer
    // counts as open.
    popups.ShowPopup<Notice>(Ordered(PopupOrder::BehindOfOpenPopup));
    EXPECT_THAT(events, ElementsAre("+Offer", "+Notice"));
}

TEST_F(PopupManagement, ThePopupsCameraIsStackedOnTheMainOneOnce) {
    Camera& main = scene.Create("Main").Add<Camera>(Camera::Setup{});
    popups.SetMainCamera(main);
    // Several frames, so that a camera stacked anew in each would show up as more than one entry.
    StepFrames(3);
    ASSERT_EQ(main.Stack().size(), 1u);
    EXPECT_EQ(main.Stack().front()->Name(), "PopupView");
}

TEST_F(PopupManagement, AClassWithoutATemplateIsNamed) {
    // Popup itself has no template here, and the error must name the path that was looked up.
    EXPECT_THAT([this] { popups.ShowPopup<Popup>(); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("Popups/Popup")));
}

TEST_F(PopupManagement, CancellingOneOfTwoSlowLoadsDropsTheLaterOne) {
    Loaders::AsyncPopupLoader loader;
    loader.Inject(services);
    loader.Load<Offer>([this](const Template* loaded) { events.push_back(loaded->name); });
    loader.Load<Offer>([this](const Template*) { events.push_back("second"); });
    // One call cancels one load. The earlier callback still gets its template, while "second" is
    // not heard from.
    loader.Cancel(typeid(Offer));
    // Neither callback runs inside Load() itself. The template arrives with the frames below.
    EXPECT_TRUE(events.empty());
    StepFrames(2);
    EXPECT_THAT(events, ElementsAre("Offer"));
    EXPECT_TRUE(loader.LoadingPopups().empty());
}

}  // namespace
}  // namespace Common::Popups
