#pragma once

#include "KXAreaFotoAbstract.h"

// A photo that fills a page as its background (area type 4).
class KXAreaFotoBackground : public KXAreaFotoAbstract
{
    Q_OBJECT

public:
    explicit KXAreaFotoBackground(QObject* parent = nullptr) : KXAreaFotoAbstract(KXAreaTypePhotoBackground, parent) {}
};
