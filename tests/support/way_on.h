#pragma once

#include <gtest/gtest.h>

#include "support/game_session.h"

/// Plays on from wherever the game has been left, as a sensible player would: answers every screen, finishes the
/// introduction or the activity that is on, gets out of the car and walks to the road. It fails at a dead end.
testing::AssertionResult HasWayOn(GameSession& game);
