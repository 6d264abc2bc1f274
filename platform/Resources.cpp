/*
 * Reads a named resource from the Qt resource system under ":/" as raw bytes, raising EError when
 * it cannot be opened.
 */
#include "Resources.h"

#include "Errors.h"

#include <QFile>

QByteArray ResourceBytes(const QString& Name)
{
    QFile resource(QStringLiteral(":/") + Name);
    if (Name.isEmpty() || !resource.open(QIODevice::ReadOnly))
        throw EError(QStringLiteral("Resource %1 not found").arg(Name));
    return resource.readAll();
}
