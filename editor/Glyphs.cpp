#include "Glyphs.h"

QIcon Glyph(const QString& FileName)
{
    // The glyphs are compiled into this static library, where nothing else would keep
    // them linked in; registering more than once is harmless.
    Q_INIT_RESOURCE(glyphs);
    return QIcon(QStringLiteral(":/glyphs/") + FileName);
}
