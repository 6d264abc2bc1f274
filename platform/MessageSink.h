#pragma once
// Where the program's plain messages go: the message box in the program,
// a recorder in tests and stdout in the benchmark.

#include <QString>
#include <functional>

using MessageSink = std::function<void(const QString& text)>;
