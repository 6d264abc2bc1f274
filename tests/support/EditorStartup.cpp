// The editor support's start-up, run once before the tests of a program that tests the
// editor support or the windows, as the program's main block runs it before any window.

#include "ElementOffset.h"

#include <gtest/gtest.h>

namespace {

class EditorStartup : public testing::Environment {
public:
    void SetUp() override { InitElementOffset(); }
};

const testing::Environment* const editorStartup = testing::AddGlobalTestEnvironment(new EditorStartup);

}  // namespace
