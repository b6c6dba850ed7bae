#pragma once

#include "foundation/services/prefs_service.h"
#include "support/platform_fixture.h"

/// The platform and a container that holds the gateway, for a test to bind the services under test in.
class ServicesFixture : public PlatformFixture {
protected:
    using IPrefsService = Services::Interfaces::IPrefsService;

    ServicesFixture() { container.BindSingle<Services::PrefsService, IPrefsService>(); }
    ~ServicesFixture() override { scene.Clear(); }

    IPrefsService& Prefs() { return container.Resolve<IPrefsService>(); }

    Engine::Container container{&services};
};
