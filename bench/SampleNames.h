#pragma once
// Item names and icon paths as the game's data files hold them: Latin, Cyrillic
// and Chinese text, colour codes, and the odd character that the generation has
// to escape or replace.

#include "SampleRandom.h"

#include <QString>

constexpr int NameUnits = 32;  // the name field of a record, in UTF-16 units

// A name of at most NameUnits units.
QString MakeItemName(SampleRandom& random);

// The name field's 64 bytes: the name in UTF-16LE, a zero unit when it is shorter than
// the field, and after that zeros or, now and then, leftover bytes.
void FillNameField(unsigned char* field, const QString& name, SampleRandom& random);

// An icon or model path with backslashes, some with Chinese folder names.
QString MakeIconPath(SampleRandom& random, int number);
