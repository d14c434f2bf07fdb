#pragma once

#include "KXFoto.h"

// How many of some photos are upright and how many lie; square ones are
// neither. The shape is the image file's own, as its header says.
class KXPortraitAndLandscapeCount
{
public:
    KXPortraitAndLandscapeCount() = default;
    KXPortraitAndLandscapeCount(int portrait, int landscape) : myPortrait(portrait), myLandscape(landscape) {}
    explicit KXPortraitAndLandscapeCount(const KXFotoList& fotos);
    int portrait() const { return myPortrait; }
    int landscape() const { return myLandscape; }
    bool hasLessPortraitThanLandscape() const { return myPortrait < myLandscape; }

private:
    int myPortrait = 0;
    int myLandscape = 0;
};
