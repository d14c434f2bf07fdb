#pragma once

#include "KXAreaFotoAbstract.h"

// A photo area on a page (area type 2).
class KXAreaFoto : public KXAreaFotoAbstract
{
    Q_OBJECT

public:
    explicit KXAreaFoto(QObject* parent = nullptr) : KXAreaFotoAbstract(KXAreaTypePhoto, parent) {}
};
