#pragma once

#include "KXPreferencesBox.h"

class KXEditorSettings;
class QCheckBox;

// Dialogs: whether a new photo book starts with the template and style choice.
class KXPreferencesGeneral : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesGeneral(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;
    KXEditorSettings* editorSettings() const;
    bool isActive(qint64 articleClass) const;

private:
    QCheckBox* myDesignChooser = nullptr;
};
