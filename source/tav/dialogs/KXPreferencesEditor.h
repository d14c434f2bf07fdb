/*
 * Declares the preferences box for the editor's positioning help, which fills its widgets from the
 * settings, writes them back and handles the spine text choice on click.
 */
#pragma once

#include "KXPreferencesBox.h"

class KXEditorSettings;
class KXGridSettings;
class QCheckBox;
class QComboBox;

// Positioning help and hints of the editor.
class KXPreferencesEditor : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesEditor(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;
    KXEditorSettings* editorSettings() const;
    KXGridSettings* gridSettings() const;

public slots:
    void zoomSpineTextClicked(bool checked);

private:
    QCheckBox* myPageChange;
    QCheckBox* myQRCodeWarning;
    QCheckBox* myZoomSpineText;
    QComboBox* myPhotoCatcher;
    QComboBox* myTextCatcher;
    QComboBox* myMapCatcher;
    QComboBox* myMapPositioning;
    QCheckBox* myTooltips;
    // Null until the constructor body creates both detail boxes; they are enabled only while
    // myTooltips is checked.
    QCheckBox* myExtendedPosition;
    QCheckBox* myUniqueNumbers;
};
