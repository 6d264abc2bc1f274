/*
 * Escapes text for HTML and replaces every occurrence of a pattern; both build a new string and
 * leave the input unchanged.
 */
#include "HtmlText.h"

QString HtmlEscape(const QString& Text)
{
    QString result;
    result.reserve(Text.size() * 6);  // the longest entity
    for (const QChar unit : Text) {
        switch (unit.unicode()) {
        case u'"':
            result += QLatin1String("&quot;");
            break;
        case u'&':
            result += QLatin1String("&amp;");
            break;
        case u'<':
            result += QLatin1String("&lt;");
            break;
        case u'>':
            result += QLatin1String("&gt;");
            break;
        default:
            result += unit;
        }
    }
    // Gives back whatever the six-units-per-character reservation left unused.
    result.squeeze();
    return result;
}

QString ReplaceAll(const QString& Text, const QString& Pattern, const QString& NewText)
{
    // An empty pattern would match at every position, so the text comes back unchanged.
    if (Pattern.isEmpty())
        return Text;
    QString result;
    qsizetype rest = 0;
    // The search resumes after each match, so replaced text is never searched again: "aaa" with
    // "aa" replaced by "b" gives "ba".
    for (qsizetype found; (found = Text.indexOf(Pattern, rest, Qt::CaseSensitive)) >= 0; rest = found + Pattern.size()) {
        result += QStringView(Text).mid(rest, found - rest);
        result += NewText;
    }
    result += QStringView(Text).mid(rest);
    return result;
}
