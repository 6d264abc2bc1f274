#include "ElemLang.h"

#include "Resources.h"
#include "TextLines.h"

#include <memory>

// Until the start-up loads the active language, the first language's texts.
QString WarnIdText = QStringLiteral(
    "<font color=\"#ff0000\"><b>Обратите внимание!</b></font><br>ID <b>%d</b> уже "
    "используется в следующих итемах:<br><br>%s");
QString NoLinksText = QStringLiteral("<font color=\"#909090\">Связи не обнаружены...</font>");
QStringList ClassNames;
QStringList EmoteTexts;
TElemLang* ElemLang = nullptr;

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

void LoadElemLang(std::int32_t LanguageIndex)
{
    // The resources live in this static library, where nothing else keeps them linked in.
    Q_INIT_RESOURCE(strings);

    auto table = std::make_unique<TElemLang>();
    table->LangNames = SplitLines(DecodeUtf8Text(ResourceBytes(QStringLiteral("ElemLangs"))));
    table->NumOfLanguages = static_cast<int>(table->LangNames.size());
    table->Strings = SplitLines(DecodeUtf8Text(ResourceBytes(QStringLiteral("ElemStrings"))));
    table->UpdateStrCollections();
    table->SetLanguage(table->LanguageName(LanguageIndex));
    TElemLang* created = table.get();
    table->OnChangeLanguage = [created](TStringTable* Sender) { created->ChangeLanguage(Sender); };
    // A table without owner does not announce the change: the handler runs here, once.
    table->SetActiveLanguage(LanguageIndex);
    table->OnChangeLanguage(created);
    OwnedElemLang() = std::move(table);
    ElemLang = created;
}
