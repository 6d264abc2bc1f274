/*
 * Shows one check box per bit of an item's proctype mask and packs the boxes back into a mask on
 * OK. The caller sets the boxes with SetValues, shows the dialog modally and, after OK, reads
 * ProctypeMask. Each box's captions in three languages are registered with the translator under
 * the box's object name, so the names must stay as created.
 */
#include "proctype.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

// Written only by the OK button; a cancelled dialog leaves the value of the last OK.
std::int32_t ProctypeMask = 0;
TProctypeForm* ProctypeForm = nullptr;

namespace {

// Place of one box inside the group box, with its caption in the translator's first three
// languages.
struct FlagBox {
    int left;
    int top;
    int width;
    const char16_t* russian;
    const char16_t* english;
    const char16_t* portuguese;
};

// In bit order; positions inside the group box. Bits 7 and 14 share their Russian
// caption: only the other languages tell them apart.
constexpr FlagBox FlagBoxes[ProctypeFlagCount] = {
    {4, 16, 121, u"Защита от смерти", u"No drop", u"Não drop"},
    {4, 33, 124, u"Нельзя выбросить", u"No throw", u"Sem jogada"},
    {4, 50, 136, u"Нельзя продать НПС", u"No sell", u"Sem venda"},
    {4, 67, 141, u"Не падает при смерти", u"Cash item", u"Item de dinheiro"},
    {4, 84, 118, u"Нельзя обменять", u"No trade", u"Sem comércio"},
    {4, 101, 115, u"Нельзя улучшать", u"Task item (no refine)", u"Item de tarefa (sem refinar)"},
    {4, 118, 109, u"Сплетатель душ", u"Autobind on equip", u"Autobind no equipamento"},
    {4, 135, 207, u"Нельзя поместить на общий склад", u"Can unbind", u"Pode desatar"},
    {4, 152, 177, u"Исчезает при смене локации", u"No save", u"Não salvar"},
    {217, 16, 181, u"Использовать автоматически", u"Auto use", u"Uso automático"},
    {217, 33, 162, u"Теряется в случае смерти", u"Death drop", u"Queda de drop"},
    {217, 50, 137, u"Теряется при выходе", u"Leave drop", u"Deixe drop"},
    {217, 67, 158, u"Нельзя отремонтировать", u"Unrepairable", u"Não reparável"},
    {217, 84, 182, u"ПК игрок убит - повреждается", u"Pk player is killed, property damage",
     u"O jogador Pk é morto, danos à propriedade"},
    {217, 101, 207, u"Нельзя поместить на общий склад", u"No put in user trash", u"Não colocar no lixo do usuário"},
    {217, 118, 165, u"Текст \"предмет привязан\"", u"Bound text", u"Texto encadernado"},
    {217, 135, 274, u"Можно продать в поисках сокровищ (WebTrade)", u"Can webtrade", u"O webtrade pode"},
    {217, 152, 181, u"Товары со спец покупок (Mall)", u"Mall", u"Produtos de compras especiai(Shopping)"},
};

// Every box is 18 pixels high while rows lie 17 apart, so neighbouring boxes overlap by one pixel.
constexpr int CheckBoxHeight = 18;

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

}  // namespace

// Bit n of the mask is entry n of Flags: entries 0 and 3 set give 1 | 8 = 9.
std::int32_t PackProctypeFlags(ProctypeFlags Flags)
{
    std::uint32_t mask = 0;
    for (int bit = ProctypeFlagCount - 1; bit >= 0; --bit) {
        if (Flags[static_cast<std::size_t>(bit)])
            mask |= 1u << bit;
    }
    return static_cast<std::int32_t>(mask);
}

TProctypeForm::TProctypeForm(QWidget* Parent)
    : TDialogForm(Parent, Qt::MSWindowsFixedSizeDialogHint),
      sGroupBox1(new QGroupBox(QStringLiteral("Выберите запреты"), this)),
      siLang_ProctypeForm(this, {QStringLiteral("Русский"), QStringLiteral("English"), QStringLiteral("Português"),
                                 QStringLiteral("Chinese"), QStringLiteral("Spanish")})
{
    setObjectName(QStringLiteral("ProctypeForm"));
    setWindowTitle(QStringLiteral("Флаги привязки..."));
    setFixedSize(512, 226);

    sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
    sGroupBox1->setGeometry(6, 4, 499, 175);

    // Created in bit order, which is also the tab order, and before the button: the
    // dialog opens on the first box.
    for (std::size_t index = 0; index < sCheckBox.size(); ++index) {
        // FlagBoxes is read with the check-box index, so it must hold an entry for every box.
        const FlagBox& flag = FlagBoxes[index];
        QCheckBox* box = new QCheckBox(Text(flag.russian), sGroupBox1);
        // Names are 1-based: bit 0's box is "sCheckBox1", the name the translator rows below use.
        box->setObjectName(QStringLiteral("sCheckBox%1").arg(index + 1));
        box->setGeometry(flag.left, flag.top, flag.width, CheckBoxHeight);
        sCheckBox[index] = box;
    }

    sBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setGeometry(6, 184, 499, 36);
    // The style draws the disabled look of the glyph itself.
    sBitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    sBitBtn1->setIconSize(QSize(18, 18));
    // Enter in any box accepts through this button.
    sBitBtn1->setDefault(true);
    connect(sBitBtn1, &QPushButton::clicked, this, &TProctypeForm::sBitBtn1Click);

    // The design language is Russian, the first; nothing switches it. Chinese and
    // Spanish have no texts and would keep the Russian ones.
    siLang_ProctypeForm.AddRow(QString(), {QStringLiteral("Флаги привязки..."), QStringLiteral("Proctype editor..."),
                                           QStringLiteral("Editor Proctype..."), QString(), QString()});
    // Names the "title" property, which is where a group box keeps its caption.
    siLang_ProctypeForm.AddRow(sGroupBox1->objectName(),
                               {QStringLiteral("Выберите запреты"), QStringLiteral("Select options"),
                                QStringLiteral(" Selecione as opções "), QString(), QString()},
                               "title");
    siLang_ProctypeForm.AddRow(sBitBtn1->objectName(), {QStringLiteral("OK"), QStringLiteral("OK"),
                                                        QStringLiteral("OK"), QString(), QString()});
    for (std::size_t index = 0; index < sCheckBox.size(); ++index) {
        const FlagBox& flag = FlagBoxes[index];
        siLang_ProctypeForm.AddRow(sCheckBox[index]->objectName(), {Text(flag.russian), Text(flag.english),
                                                                    Text(flag.portuguese), QString(), QString()});
    }
}

// Box n shows bit n, so a = 5 checks the boxes of bits 0 and 2. Bits beyond the last box are not
// shown, and the next OK writes them as 0.
void TProctypeForm::SetValues(std::int32_t a)
{
    const auto bits = static_cast<std::uint32_t>(a);
    for (std::size_t bit = 0; bit < sCheckBox.size(); ++bit)
        sCheckBox[bit]->setChecked((bits >> bit) & 1u);
}

void TProctypeForm::sBitBtn1Click()
{
    ProctypeFlags flags{};
    // Entry n takes box n, which PackProctypeFlags turns into bit n.
    for (std::size_t index = 0; index < sCheckBox.size(); ++index)
        flags[index] = sCheckBox[index]->isChecked();
    // Stored before accept, so the caller finds it set when the modal run returns.
    ProctypeMask = PackProctypeFlags(flags);
    accept();
}
