#pragma once

#include "KXFoto.h"

// The photos of one occasion, in the order they were taken.
class KXCluster
{
public:
    KXCluster() = default;
    explicit KXCluster(const KXFotoList& fotos) : myFotos(fotos) {}

    KXFotoList fotos() const { return myFotos; }
    bool contains(const KXFoto& foto) const { return myFotos.contains(foto); }
    bool isEmpty() const { return myFotos.isEmpty(); }

private:
    KXFotoList myFotos;
};
