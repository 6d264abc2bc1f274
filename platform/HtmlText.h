#pragma once
// Text helpers shared by the generator and the element editor: HTML escaping and
// replacement of every occurrence.

#include <QString>

#include <string>
#include <string_view>

// Replaces the four HTML special characters (" & < >) by entities; everything else,
// the apostrophe and existing entities included, is copied.
QString HtmlEscape(const QString& Text);

// Replaces every occurrence of Pattern, left to right, without overlaps and without
// searching the inserted text again. An empty Pattern leaves Text unchanged.
QString ReplaceAll(const QString& Text, const QString& Pattern, const QString& NewText);

// The same two on plain UTF-16 buffers, for callers that reuse their buffers.
void AppendHtmlEscaped(std::u16string& out, std::u16string_view text);
void ReplaceAllInto(std::u16string& out, std::u16string_view text, std::u16string_view pattern,
                    std::u16string_view newText);
