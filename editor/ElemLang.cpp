#include "ElemLang.h"

#include "ElementOffset.h"
#include "Resources.h"
#include "TextLines.h"

#include <memory>

namespace {

// The table lives for the whole process; a new one replaces the old.
std::unique_ptr<TElemLang>& OwnedElemLang()
{
    static std::unique_ptr<TElemLang> table;
    return table;
}

}  // namespace

void TElemLang::ChangeLanguage(TStringTable*)
{
    const QString comma = QStringLiteral(",");
    ClassNames = SplitText(GetText(QStringLiteral("E_cls")), comma);
    EmoteTexts = SplitText(GetText(QStringLiteral("E_GornEmoticon")), comma);
    WarnIdText = GetText(QStringLiteral("WarnIDText"));
    NoLinksText = GetText(QStringLiteral("NoLinks"));
}

void CreateElemLang()
{
    // The resources live in this static library, where nothing else keeps them linked in.
    Q_INIT_RESOURCE(strings);

    auto table = std::make_unique<TElemLang>();
    table->LangNames = SplitLines(DecodeUtf8Text(ResourceBytes(QStringLiteral("ElemLangs"))));
    table->NumOfLanguages = static_cast<int>(table->LangNames.size());
    table->Strings = SplitLines(DecodeUtf8Text(ResourceBytes(QStringLiteral("ElemStrings"))));
    table->UpdateStrCollections();
    table->SetLanguage(table->LanguageName(LangIndex));
    TElemLang* created = table.get();
    table->OnChangeLanguage = [created](TStringTable* Sender) { created->ChangeLanguage(Sender); };
    // A table without owner does not announce the change: the handler runs here, once.
    table->SetActiveLanguage(LangIndex);
    table->OnChangeLanguage(created);
    OwnedElemLang() = std::move(table);
    ElemLang = created;
}
