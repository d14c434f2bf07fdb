#pragma once

#include <QStringList>

// A photo book of A4 pages holding a given number of photos, written as a
// project file for the opening benchmark and the big-book journey. Each
// photo area shows a file of its own: hard links to a few camera-sized
// JPEGs, so every path is read and probed on its own while the disk holds
// the pixels once.
class OpeningBook
{
public:
    // At most 48 double pages, as many as the article allows; at least 12.
    static int doublePagesFor(int photos);
    // Writes the project file and the photo links that are missing; the
    // photos themselves come from the folder of camera-sized photos (written
    // when missing). False when a file cannot be written.
    static bool write(const QString& projectFile, int photos, const QString& photoFolder);
    // Links to the camera-sized photos in the folder, `count` files of
    // their own (photos for a drop); empty when they cannot be made.
    static QStringList photoLinks(const QString& folder, int count, const QString& photoFolder);
    // A book whose first double page holds one text of about `characters`
    // of paragraphs of words (a diary) and whose second holds a caption.
    static bool writeDiary(const QString& projectFile, int characters);
};
