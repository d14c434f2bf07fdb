#pragma once

#include "KXFoto.h"

// The photos handed to the photo editor, one of them current.
class KXFotoEditPool
{
public:
    KXFotoEditPool() = default;
    explicit KXFotoEditPool(const KXFotoList& fotos, int current = 0) : myFotos(fotos), myCurrent(current) {}
    KXFotoList fotos() const { return myFotos; }
    int size() const { return myFotos.size(); }
    bool isEmpty() const { return myFotos.isEmpty(); }
    KXFoto current() const { return myFotos.value(myCurrent); }

private:
    KXFotoList myFotos;
    int myCurrent = 0;
};
Q_DECLARE_METATYPE(KXFotoEditPool)
