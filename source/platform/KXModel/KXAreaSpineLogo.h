#pragma once

#include "KXAreaAbstract.h"

// The maker's logo on the spine of a book (area type 0x200). It shows
// nothing of the user's and stores nothing beyond its place.
class KXAreaSpineLogo : public KXAreaAbstract
{
    Q_OBJECT

public:
    explicit KXAreaSpineLogo(QObject* parent = nullptr) : KXAreaAbstract(KXAreaTypeSpineLogo, parent) {}

protected:
    void writeContent(QDomElement&, const KXAreaFileContext&) const override {}
    void readContent(const QDomElement&, const KXAreaFileContext&) override {}
};
