// The editor's dialogs are widgets: the tests run inside the program's application
// object, after the editor support's start-up, as the dialogs do in the program.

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
