#pragma once

#include <QStringList>

class KXModel;

// The photo book that the benchmark produces (A4 portrait, article 1001):
// double pages of two pages, each with photo areas in a grid, a caption and
// a clipart. The photo areas go through what production must draw: every
// second one half transparent, every fourth with rounded corners, all with
// shadows of blur 0, 5 and 12 mm in turn, every second with a frame.
class ProductionBook
{
public:
    // The photos fill the areas in their order, again from the first when
    // there are fewer. The caller owns the model.
    static KXModel* create(const QStringList& photos, int doublePages, int areasPerDoublePage);
    // The photo files in the order of the book's photo areas.
    static QStringList photosOfAreas(const QStringList& photos, int doublePages, int areasPerDoublePage);
};
