/*
 * Creates the process's windows in a fixed order, the main window first, putting each into its
 * process-wide pointer and recording it in CreatedForms. DestroyForms deletes the recorded
 * windows, the last created first, and then nulls every pointer. Forms hands out that record in
 * creation order.
 */
#include "Forms.h"

#include "ExportReplace.h"
#include "ExtFind.h"
#include "ExtMod.h"
#include "ExtRepl.h"
#include "ExtSave.h"
#include "MainForm.h"
#include "history.h"
#include "proctype.h"
#include "selelement2010.h"
#include "selicon.h"

namespace {

// Holds every window that CreateForm made, in creation order; DestroyForms deletes them and
// empties it.
std::vector<QWidget*> CreatedForms;

template <typename Form, typename... Arguments>
void CreateForm(Form*& Reference, Arguments&&... arguments)
{
    Reference = new Form(std::forward<Arguments>(arguments)...);
    CreatedForms.push_back(Reference);
}

}  // namespace

void CreateForms(const QString& Folder, const MessageSink& MessageOut)
{
    CreateForm(ScrivelMainForm, Folder, MessageOut);
    CreateForm(HistoryFrm);
    CreateForm(ProctypeForm);
    CreateForm(IconSel);
    CreateForm(ExportReplaceForm);
    CreateForm(SelElem);
    CreateForm(ExtFindForm);
    CreateForm(ExtModForm);
    CreateForm(ExtReplForm);
    CreateForm(ExtSaveForm);
}

void DestroyForms()
{
    // Taking from the back deletes the main window last, after every other window.
    while (!CreatedForms.empty()) {
        delete CreatedForms.back();
        CreatedForms.pop_back();
    }
    ExtSaveForm = nullptr;
    ExtReplForm = nullptr;
    ExtModForm = nullptr;
    ExtFindForm = nullptr;
    SelElem = nullptr;
    ExportReplaceForm = nullptr;
    IconSel = nullptr;
    ProctypeForm = nullptr;
    HistoryFrm = nullptr;
    ScrivelMainForm = nullptr;
}

const std::vector<QWidget*>& Forms()
{
    return CreatedForms;
}
