// The main of the widget test programs: the tests run inside the program's own
// application object (so that its error report is the one under test) and with the
// program's skin, as the windows do in the program. Programs that test the editor
// support or the windows add its start-up (EditorStartup.cpp).

#include "DarkSkin.h"
#include "OrvoApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Test discovery runs this program at build time, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TOrvoApplication application(argc, argv);
    ApplyDarkSkin(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
