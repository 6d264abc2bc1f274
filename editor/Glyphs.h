#pragma once
// The pictures of the editor dialogs' buttons, kept as image files among the resources.

#include <QIcon>
#include <QString>

// The picture FileName from the glyph resources (":/glyphs/").
QIcon Glyph(const QString& FileName);
