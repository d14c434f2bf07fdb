#pragma once

#include "KXPreferencesBox.h"

#include <QHash>

class QComboBox;

// How an inserted photo is fitted into its placeholder, per kind of product.
class KXPreferencesInsertFotos : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesInsertFotos(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

    // Procedures: 0 placeholder follows the photo, 1 photo centred, 6 photo
    // placed optimally.
    static int index2procedure(int index);
    static int procedure2index(int procedure);
    bool productConfigured(qint64 articleClass) const;
    QComboBox* adjustBox(qint64 articleClass) const { return myAdjustBoxes.value(articleClass); }

private:
    QWidget* createAdjustBox(qint64 articleClass);

    QHash<qint64, QComboBox*> myAdjustBoxes;
};
