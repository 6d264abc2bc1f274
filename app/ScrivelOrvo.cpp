// The program's main block: the editor support's start-up, the application object,
// the windows, the message loop.

#include "Application.h"
#include "DarkSkin.h"
#include "ElementOffset.h"
#include "Forms.h"
#include "MainForm.h"
#include "MessageBox.h"
#include "OrvoApplication.h"

int main(int argc, char* argv[])
{
    TOrvoApplication Application(argc, argv);
    // Before any window exists, so that every window sees its settings; a failure here
    // (a missing resource) stops the start-up with the error's report.
    try {
        InitElementOffset();
    } catch (const std::exception& error) {
        ShowErrorBox(ExceptionReportText(error));
        return 1;
    }
    ApplyDarkSkin(Application);
    CreateForms(ProgramFolder(), ShowMessage);
    ScrivelMainForm->show();
    const int result = Application.exec();
    DestroyForms();
    return result;
}
