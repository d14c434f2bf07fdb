#pragma once

#include "KXPreferencesBox.h"

#include <QStringList>

// The copyright notes of the libraries the program uses, one a line.
class KXPreferencesCopyright : public KXPreferencesBox
{
    Q_OBJECT

public:
    KXPreferencesCopyright(QWidget* parent, const QStringList& lines);
    QStringList lines() const { return myLines; }

    void writeToConfig() override {}
    void readFromConfig() override {}

private:
    QStringList myLines;
};
