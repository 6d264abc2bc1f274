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

// A box whose text shows in a read-only view, wrapped to the box's width: as high as
// the text needs, scrolling when the screen is not high enough.
std::unique_ptr<QDialog> MakeScrollingBox(const QString& Text, MessageBoxKind Kind)
{
    auto box = std::make_unique<QDialog>(
        nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    box->setWindowTitle(ApplicationTitle());
    auto* layout = new QGridLayout(box.get());

    QLabel* icon = nullptr;
    if (Kind == MessageBoxKind::Error) {
        icon = new QLabel(box.get());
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

    const QMargins margins = layout->contentsMargins();
    const int iconColumn = icon ? icon->sizeHint().width() + layout->horizontalSpacing() : 0;
    const int frame = margins.left() + margins.right() + iconColumn;
    const QRect area = AvailableArea();
    const int width = std::clamp(view->WidthForFirstLines() + frame, 420, std::max(420, area.width() * 3 / 4));

    const int around = margins.top() + layout->verticalSpacing() + buttons->sizeHint().height() + margins.bottom();
    const int viewHeight = view->HeightForWidth(width - frame, MaxBoxHeight() - around);
    // The room of its scroll bars would make a view of a row or two taller than its text.
    view->setMinimumHeight(std::min(viewHeight, view->minimumSizeHint().height()));
    const int height = around + std::max(viewHeight, icon ? icon->sizeHint().height() : 0);
    box->setMaximumHeight(MaxBoxHeight());
    box->resize(width, std::min(height, MaxBoxHeight()));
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
        // The box does not wrap a long word (a path): it would grow past the screen's width.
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
