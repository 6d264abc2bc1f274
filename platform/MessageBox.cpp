#include "MessageBox.h"

#include "Application.h"
#include "TextLinesView.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// Room kept for the title bar and border that the window manager adds.
constexpr int WindowFrameAllowance = 64;
// A text this long never fits a plain box; it is not measured.
constexpr qsizetype LongTextUnits = 20000;

MessageSink& ReplacedSink()
{
    static MessageSink sink;
    return sink;
}

QRect AvailableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

int MaxBoxHeight()
{
    return AvailableArea().height() - WindowFrameAllowance;
}

QMessageBox::Icon IconOf(MessageBoxKind Kind)
{
    return Kind == MessageBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> MakePlainBox(const QString& Text, MessageBoxKind Kind)
{
    auto box = std::make_unique<QMessageBox>(IconOf(Kind), ApplicationTitle(), Text, QMessageBox::Ok);
    // Item names in a message may hold "<" and colour codes: never read it as markup.
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

// A box whose text scrolls in a read-only view, as high as the screen allows.
std::unique_ptr<QDialog> MakeScrollingBox(const QString& Text, MessageBoxKind Kind)
{
    auto box = std::make_unique<QDialog>(
        nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box->setWindowTitle(ApplicationTitle());
    auto* layout = new QGridLayout(box.get());

    if (Kind == MessageBoxKind::Error) {
        auto* icon = new QLabel(box.get());
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        layout->addWidget(icon, 0, 0);
    }

    auto* view = new TTextLinesView(Text, box.get());
    view->setObjectName(QStringLiteral("MessageText"));
    layout->addWidget(view, 0, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);
    // Enter closes the box at once; the text is reached with the mouse or Tab.
    ok->setFocus();

    const QRect area = AvailableArea();
    const int textWidth =
        view->WidthForMeasuredLines() + layout->contentsMargins().left() + layout->contentsMargins().right();
    const int width = std::clamp(textWidth, 420, std::max(420, area.width() * 3 / 4));
    box->setMaximumHeight(MaxBoxHeight());
    box->resize(width, MaxBoxHeight());
    return box;
}

// Whether the text is short enough for a plain box to be built and measured at all:
// a label lays out every line of its text at once.
bool MayFitPlainBox(const QString& Text)
{
    if (Text.size() > LongTextUnits)
        return false;
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    return Text.count(QLatin1Char('\n')) * metrics.lineSpacing() <= MaxBoxHeight();
}

void ShowBox(const QString& Text, MessageBoxKind Kind)
{
    MakeMessageBox(Text, Kind)->exec();
}

}  // namespace

std::unique_ptr<QDialog> MakeMessageBox(const QString& Text, MessageBoxKind Kind)
{
    if (MayFitPlainBox(Text)) {
        std::unique_ptr<QMessageBox> plain = MakePlainBox(Text, Kind);
        // A long word is not wrapped: the box would grow past the screen's width.
        const QSize size = plain->sizeHint();
        if (size.height() <= MaxBoxHeight() && size.width() <= AvailableArea().width())
            return plain;
    }
    return MakeScrollingBox(Text, Kind);
}

void ShowMessage(const QString& Text)
{
    if (const MessageSink& sink = ReplacedSink())
        sink(Text);
    else
        ShowBox(Text, MessageBoxKind::Plain);
}

void SetMessageBoxSink(MessageSink Sink)
{
    ReplacedSink() = std::move(Sink);
}

void ShowErrorBox(const QString& Text)
{
    ShowBox(Text, MessageBoxKind::Error);
}
