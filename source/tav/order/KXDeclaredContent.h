#pragma once

#include "KXOrderItemList.h"

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>

// What one declaration of a group's order held, position by position: the
// cart position's id, its article, its amount and a fingerprint of what it
// prints (the bytes of its photo or project file and the settings that
// change the product: crop, optimisation, paper and border of a print, the
// add-ons of a project). Kept with the group's request key in the cart
// file, so that a later run can tell whether the group changed after it was
// declared, and which part of it an order finished meanwhile holds.
class KXDeclaredContent
{
public:
    struct Position
    {
        int id = -1;
        int articleId = 0;
        unsigned amount = 0;
        QByteArray fingerprint;
        // The position as the user knows it ("Fotoabzug 10x15, Foto „a.jpg“").
        QString description;

        bool operator==(const Position& other) const
        {
            return id == other.id && articleId == other.articleId && amount == other.amount &&
                   fingerprint == other.fingerprint;
        }
    };
    // One position as the cart has it, taken in the GUI thread; its file is
    // read later, beside the window.
    struct Source
    {
        Position position;
        QString file;
        QByteArray settings;
    };
    // The part of a position that an earlier declaration did not hold.
    struct Rest
    {
        Position position;
        unsigned notHeld = 0;
    };

    // GUI thread: the positions as they are now.
    static QList<Source> sourcesOf(const KXOrderItemList& positions);
    // Any thread: reads the files and makes the fingerprints.
    static KXDeclaredContent fromSources(const QList<Source>& sources);

    bool isEmpty() const { return myPositions.isEmpty(); }
    QList<Position> positions() const { return myPositions; }
    bool operator==(const KXDeclaredContent& other) const { return myPositions == other.myPositions; }
    bool operator!=(const KXDeclaredContent& other) const { return !(*this == other); }
    // What of the current content this one did not hold: per current
    // position the amount beyond what this held of it (all of it when this
    // did not hold the position, or held it with another fingerprint).
    // Empty when this holds all of the current content.
    QList<Rest> restOf(const KXDeclaredContent& current) const;

    // As "declared" children of the group's element in the cart file.
    void write(QDomElement& group) const;
    static KXDeclaredContent read(const QDomElement& group);

private:
    QList<Position> myPositions;
};
