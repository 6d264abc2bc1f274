// The program's main block: the application object, the windows, the message loop.
// The editor support's start-up is static initialisation (LangIndex starts at 2);
// there is no leak report to switch off on this platform.

#include "Application.h"
#include "DarkSkin.h"
#include "Forms.h"
#include "MainForm.h"
#include "MessageBox.h"
#include "OrvoApplication.h"

int main(int argc, char* argv[])
{
    TOrvoApplication Application(argc, argv);
    ApplyDarkSkin(Application);
    CreateForms(ProgramFolder(), ShowMessage);
    ScrivelMainForm->show();
    const int result = Application.exec();
    DestroyForms();
    return result;
}
