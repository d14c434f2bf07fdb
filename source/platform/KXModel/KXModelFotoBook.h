#pragma once

#include "KXModel.h"

// A photo book. With a slipcase it forms a bundle; the book can be
// ordered without it.
class KXModelFotoBook : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelFotoBook(QObject* parent = nullptr) : KXModel(parent) {}
};
