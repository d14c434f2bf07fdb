#pragma once

#include "KXPreferencesPlaceholderBox.h"

#include <QStringList>

// The copyright notes of the libraries the program uses, one a line.
class KXPreferencesCopyright : public KXPreferencesPlaceholderBox
{
    Q_OBJECT

public:
    KXPreferencesCopyright(QWidget* parent, const QStringList& lines);
    QStringList lines() const { return myLines; }

private:
    QStringList myLines;
};
