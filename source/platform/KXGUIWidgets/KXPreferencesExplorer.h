#pragma once

#include "KXPreferencesBox.h"

class QComboBox;

// How the photo browser sorts its photos. The browser keeps its choice
// under "FotoExplorer" (sort option, and the direction per option); this
// box edits those keys, as the browser's own sort menu does.
class KXPreferencesExplorer : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesExplorer(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QComboBox* mySortOption;
    QComboBox* myDirection;
};
