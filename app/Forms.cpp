#include "Forms.h"

#include "MainForm.h"
#include "history.h"

namespace {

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
    // The element-editor dialogs join here, after the update-history window.
    CreateForm(ScrivelMainForm, Folder, MessageOut);
    CreateForm(HistoryFrm);
}

void DestroyForms()
{
    while (!CreatedForms.empty()) {
        delete CreatedForms.back();
        CreatedForms.pop_back();
    }
    HistoryFrm = nullptr;
    ScrivelMainForm = nullptr;
}

const std::vector<QWidget*>& Forms()
{
    return CreatedForms;
}
