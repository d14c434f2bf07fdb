/*
 * Declares a placeholder box that adds only a constructor to its base.
 */
#pragma once

#include "KXPreferencesPlaceholderBox.h"

// How slideshows are started.
class KXPreferencesSlideShow : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    explicit KXPreferencesSlideShow(QWidget* parent);
};
