#pragma once

#include "engine/platform/platform.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

/// The engine on a headless platform, with an empty save folder.
class PlatformFixture : public EngineFixture {
protected:
    ~PlatformFixture() override { scene.Clear(); }

    LogCapture log;
    TempFolder saveFolder;
    Engine::Platform platform{runtime, {.saveFolder = saveFolder.Path()}};
    Engine::PreferenceStore& store = services.Resolve<Engine::PreferenceStore>();
};
