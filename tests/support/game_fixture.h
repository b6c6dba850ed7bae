#pragma once

#include <gtest/gtest.h>

#include "support/game_session.h"
#include "support/log_capture.h"

/// A test of the real game. The log is taken first, so that it is still there when the game is torn down.
class GameFixture : public testing::Test, public LogCapture, public GameSession {};
