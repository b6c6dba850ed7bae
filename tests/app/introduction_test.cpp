#include "hud/action_container.h"
#include "support/autoplayer.h"
#include "support/game_fixture.h"
using namespace Engine;
TEST_F(GameFixture, AutoSmoke) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch 1", {21.5, 0, 15}, 180));
    Autoplayer a(*this);
    EXPECT_TRUE(a.GetIn());
    for (Vec3 p : {Site("home") + Vec3(-20, 0, -12), Site("home") + Vec3(0, 0, 15), Site("school") + Vec3(0, 0, -20),
                   Site("racing_hall") + Vec3(-5, 0, -17), Site("mall") + Vec3(-10.5, 0, -17)}) {
        EXPECT_TRUE(a.DriveTo(p));
        printf("%f %f\n", Get<FrameTime>().Now(), a.DistanceTo(p));
    }
    EXPECT_TRUE(a.GetOut());
    EXPECT_TRUE(a.UsePad(*Scene().Find("Pip Hatch Stand")->GetInChildren<Game::UI::ActionContainer>()));
}
