#pragma once

#include <QString>
#include <QStringList>

// Texts from outside (paths, names, what a file holds) cut to what a
// message's label can show: laying a label of one megabyte out takes
// seconds, of sixty megabytes minutes and gigabytes.
class KXShortText
{
public:
    static constexpr int MAX_PATH_CHARACTERS = 120;
    static constexpr int MAX_TEXT_CHARACTERS = 400;

    // The path in native separators with its middle left out
    // ("/home/anna/Bilder/…/Urlaub/strand.jpg"): its start and its file
    // name are what tell it apart.
    static QString path(const QString& path, int maxCharacters = MAX_PATH_CHARACTERS);
    // The text with its end cut off ("…").
    static QString text(const QString& text, int maxCharacters = MAX_TEXT_CHARACTERS);
    // The first lines of a list, each cut like a path, and "… und %1
    // weitere" for the rest.
    static QString pathList(const QStringList& paths, int maxLines);
};
