// The update-history page builder on any text: the page bytes are UTF-8 with the
// byte-order mark and CR LF after every line, with no other line end, and the body
// stands in the page unchanged.

#include "HistoryPage.h"
#include "TextLines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString page = HtmlPage(body);
    if (!page.contains(body))
        std::abort();

    const QByteArray bytes = HtmlPageBytes(page);
    if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
        std::abort();
    const QByteArray lines = QByteArray(bytes).replace("\r\n", "");
    if (lines.contains('\r') || lines.contains('\n'))
        std::abort();
    if (SplitLines(DecodeUtf8Text(bytes)) != SplitLines(page))
        std::abort();
    return 0;
}
