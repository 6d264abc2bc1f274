#pragma once
// The errors that readers and writers raise. Each carries the text the user is shown.

#include <QByteArray>
#include <QString>
#include <exception>

class EError : public std::exception {
public:
    explicit EError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file that cannot be opened for reading.
class EFOpenError : public EError {
    using EError::EError;
};
// A file that cannot be created for writing.
class EFCreateError : public EError {
    using EError::EError;
};
// A read that got fewer bytes than the data needs: the file ends early.
class EReadError : public EError {
    using EError::EError;
};
// A write that did not go through.
class EWriteError : public EError {
    using EError::EError;
};
// A size or count out of range, such as a negative length.
class ERangeError : public EError {
public:
    ERangeError() : EError(QStringLiteral("Range check error")) {}
};
class EOutOfMemory : public EError {
public:
    EOutOfMemory() : EError(QStringLiteral("Out of memory")) {}
};
// A text that is not a number where one is needed.
class EConvertError : public EError {
    using EError::EError;
};
