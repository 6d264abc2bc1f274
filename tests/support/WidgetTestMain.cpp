// The main of the widget test programs: the tests run inside the program's own
// application object (so that its error report is the one under test), after the
// editor support's start-up and with the program's skin, as the windows do in the
// program.

#include "DarkSkin.h"
#include "ElementOffset.h"
#include "OrvoApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Test discovery runs this program at build time, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TOrvoApplication application(argc, argv);
    InitElementOffset();
    ApplyDarkSkin(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
