#pragma once
// Data compiled into the program, found by name.

#include <QByteArray>
#include <QString>

// The bytes of the resource; raises EError "Resource NAME not found".
QByteArray ResourceBytes(const QString& Name);
