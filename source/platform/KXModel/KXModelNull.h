#pragma once

#include "KXModel.h"

// The product the editor holds while no product is open: no article, no
// double pages, never changed.
class KXModelNull : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelNull(QObject* parent = nullptr) : KXModel(parent) {}
    void setChanged() override {}
};
