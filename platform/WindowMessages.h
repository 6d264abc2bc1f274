#pragma once
// Process-wide numbers for named window messages: the first name gets 0xC000, each
// new name the next number, the same name always the same number.

#include <QString>

#include <cstdint>

std::uint32_t RegisterWindowMessage(const QString& Name);
