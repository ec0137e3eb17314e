/*
 * Checks by compiling alone that the engine header builds; the test body calls no engine code.
 */
#include <gtest/gtest.h>
#include "engine/core/engine.h"
TEST(Core, Builds) { SUCCEED(); }
