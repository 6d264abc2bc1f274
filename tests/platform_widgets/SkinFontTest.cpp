// The skin's font draws every character the program meets: the game's names and
// paths are Chinese (code page 936), its texts Russian. A character that no font,
// fallback included, has a glyph for would show as the missing-glyph box.

#include "CodePage.h"
#include "DarkSkin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Whether drawing Character with Font finds a real glyph for it.
bool Draws(const QFont& Font, const QString& Character)
{
    QTextLayout layout(Character, Font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun& run : runs)
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)  // the font's missing-glyph box
                return false;
    return true;
}

// The characters that Font cannot draw.
QString Missing(const QFont& Font, const QSet<char32_t>& Characters)
{
    QString missing;
    for (const char32_t character : Characters) {
        const QString text = QString::fromUcs4(&character, 1);
        if (!Draws(Font, text))
            missing += text;
    }
    return missing;
}

// Whether a game file (code page 936) or the Russian desktop (code page 1251) can
// hold the character; the fixtures also hold a few that neither can, on purpose.
bool HeldByTheProgramsCodePages(char32_t Character)
{
    const QString text = QString::fromUcs4(&Character, 1);
    return EncodeCodePage(text, 936) != "?" || EncodeCodePage(text, 1251) != "?";
}

// Every character above ASCII of the program's code pages in the sample data's and
// the test fixtures' sources.
QSet<char32_t> SourceCharacters()
{
    QSet<char32_t> characters;
    for (const char* folder : {"bench", "tests"}) {
        QDirIterator files(QStringLiteral(ORVO_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (const char32_t character : QString::fromUtf8(file.readAll()).toUcs4())
                if (character >= 0x80 && HeldByTheProgramsCodePages(character))
                    characters.insert(character);
        }
    }
    return characters;
}

// Every character that text of code page 936 decodes to, but for its user-defined
// areas (private use: no font draws them).
QSet<char32_t> CodePage936Characters()
{
    QSet<char32_t> characters;
    for (int lead = 0x80; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const QString text = DecodeCodePage(bytes, lead == 0x80 ? 1 : 2, 936);
            for (const char32_t character : text.toUcs4())
                if (character >= 0x80 && character != 0xFFFD && (character < 0xE000 || character > 0xF8FF))
                    characters.insert(character);
        }
    return characters;
}

TEST(SkinFontTest, DrawsEveryCharacterOfTheSampleDataAndTheTestFixtures)
{
    ASSERT_TRUE(IsCodePageAvailable(936) && IsCodePageAvailable(1251));
    const QSet<char32_t> characters = SourceCharacters();
    // The sources do hold Chinese and Russian text: 装 and Д.
    ASSERT_TRUE(characters.contains(U'装') && characters.contains(U'Д'));
    EXPECT_EQ(Missing(SkinFont(), characters).toStdString(), "");
}

TEST(SkinFontTest, DrawsEveryCharacterOfCodePage936)
{
    ASSERT_TRUE(IsCodePageAvailable(936));
    const QSet<char32_t> characters = CodePage936Characters();
    ASSERT_GT(characters.size(), 20000);
    const QString missing = Missing(SkinFont(), characters);
    EXPECT_EQ(missing.size(), 0) << "first missing: " << missing.left(40).toStdString();
}

}  // namespace
