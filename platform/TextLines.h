#pragma once
// Splitting texts the way the platform's string lists do.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Lines end at CR, LF or CR LF; a line end at the very end opens no further line.
QStringList SplitLines(const QString& Text);
// Whether Text holds a line end (CR or LF): it would not stay one line.
bool HasLineBreak(const QString& Text);

// Cut at every separator character, empty pieces included; a separator at the very
// end adds no empty last piece, and an empty text gives no pieces.
QStringList SplitText(const QString& Text, const QString& Separators);

// UTF-8 bytes as text, a leading byte-order mark left out.
QString DecodeUtf8Text(const QByteArray& Bytes);
