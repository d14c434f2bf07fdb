#pragma once

#include <QString>

// Where a page lies, as a bit flag: 0x01 left, 0x02 right, 0x04 between
// them, 0x10 top, 0x20 bottom. Typed so that a page list can be filtered by
// it beside its filter by page type.
class KXPageAlignment
{
public:
    explicit KXPageAlignment(int value = 0) : myValue(value) {}
    int value() const { return myValue; }
    // A production file made for a whole double page serves both of its
    // pages: when both pages share it, a left-hand page takes its "_l" and a
    // right-hand page its "_r" version (before the file's suffix). Other
    // pages, and pages with a file of their own, keep the path.
    QString modifyProductionPath(const QString& path, bool sharedByBothPages) const
    {
        if (path.isEmpty() || !sharedByBothPages || (myValue & 0x03) == 0)
            return path;
        const QString side = (myValue & 0x01) ? QStringLiteral("_l") : QStringLiteral("_r");
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (dot <= slash)
            return path + side;
        return path.left(dot) + side + path.mid(dot);
    }
    bool operator==(const KXPageAlignment& other) const { return myValue == other.myValue; }

private:
    int myValue;
};
