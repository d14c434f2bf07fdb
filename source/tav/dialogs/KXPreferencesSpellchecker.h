/*
 * Declares a preferences box whose private creators build the widgets for the constructor, while
 * the read and write overrides work on the two stored pointers.
 */
#pragma once

#include "KXPreferencesBox.h"

class QLineEdit;

// Spell checking while typing, with the Hunspell dictionary to check against.
class KXPreferencesSpellchecker : public KXPreferencesBox
{
    Q_OBJECT

public:
    explicit KXPreferencesSpellchecker(QWidget* parent);

    void writeToConfig() override;
    void readFromConfig() override;

public slots:
    void selectDictionary();

private:
    QWidget* createSpellCheckingBox(QWidget* parent) const;
    QWidget* createDictionarySelectionWidget(QWidget* parent);
    QLineEdit* spellCheckingDictionaryUriEdit(QWidget* parent);
    QWidget* createSearchDictionarybutton(QWidget* parent) const;

    // Holds a QCheckBox; the implementation casts it back to read or set its state.
    QWidget* mySpellChecking = nullptr;
    QLineEdit* myDictionaryEdit = nullptr;
};
