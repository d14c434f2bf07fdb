/*
 * Lets the user switch spell checking and pick a Hunspell dictionary. Toggling the check box
 * changes the text settings in memory at once and enables or disables the dictionary row. The
 * dictionary path, by contrast, stays in the line edit until writeToConfig. That method tests the
 * dictionary, stores both values, saves them and then has the spell checker update.
 */
#include "KXPreferencesSpellchecker.h"

#include "KXHunSpell.h"
#include "KXSpellChecker.h"
#include "KXSpellCheckerConfig.h"
#include "KXTextSettings.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The member is declared as a plain QWidget, but createSpellCheckingBox fills it with a QCheckBox,
// which is what makes the unchecked cast valid.
QCheckBox* spellCheckBoxOf(QWidget* widget)
{
    return static_cast<QCheckBox*>(widget);
}
}

KXPreferencesSpellchecker::KXPreferencesSpellchecker(QWidget* parent)
    : KXPreferencesBox(parent, tr("Rechtschreibkorrektur"))
{
    setObjectName(QStringLiteral("KXPreferencesSpellchecker"));
    auto* grid = new QGridLayout(this);
    mySpellChecking = createSpellCheckingBox(this);
    grid->addWidget(mySpellChecking, 0, 0, 1, 3);
    // This call also creates myDictionaryEdit, so it has to come before the connection to that
    // edit below, which would otherwise get a null receiver.
    QWidget* selection = createDictionarySelectionWidget(this);
    grid->addWidget(selection, 1, 0, 1, 3);
    QCheckBox* checkBox = spellCheckBoxOf(mySpellChecking);
    // Switching takes effect at once, before the dialog is closed.
    connect(checkBox, &QCheckBox::toggled, [](bool on) { KXTextSettings::instance()->setSpellChecking(on); });
    connect(checkBox, &QCheckBox::toggled, selection, &QWidget::setEnabled);
    connect(checkBox, &QCheckBox::toggled, myDictionaryEdit, &QWidget::setEnabled);
    // The new box starts unchecked, so toggled fires here only when the result is true. With
    // checking on but Hunspell not in use, the box stays off and the setting is not touched.
    checkBox->setChecked(KXTextSettings::instance()->spellChecking() && KXSpellCheckerConfig::instance()->useHunSpell());
    // Needed for the unchecked case, where no toggled signal has run to disable the row.
    selection->setEnabled(checkBox->isChecked());
}

QWidget* KXPreferencesSpellchecker::createSpellCheckingBox(QWidget* parent) const
{
    auto* box = new QCheckBox(tr("Rechtschreibung während der Eingabe prüfen", "CHECKBOX"), parent);
    box->setObjectName(QStringLiteral("spellCheckingCheckBox"));
    return box;
}

QWidget* KXPreferencesSpellchecker::createDictionarySelectionWidget(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(3, 5, 5, 5);
    grid->addWidget(new QLabel(tr("Wörterbuch: ", "LABEL"), widget), 0, 0);
    grid->addWidget(spellCheckingDictionaryUriEdit(widget), 0, 1);
    grid->addWidget(createSearchDictionarybutton(widget), 0, 2);
    return widget;
}

QLineEdit* KXPreferencesSpellchecker::spellCheckingDictionaryUriEdit(QWidget* parent)
{
    // The edit is created once; a later call returns the same widget and ignores its parent
    // argument.
    if (!myDictionaryEdit) {
        myDictionaryEdit = new QLineEdit(parent);
        myDictionaryEdit->setObjectName(QStringLiteral("spellCheckingDictionaryEdit"));
    }
    return myDictionaryEdit;
}

QWidget* KXPreferencesSpellchecker::createSearchDictionarybutton(QWidget* parent) const
{
    auto* button = new QPushButton(tr("Suchen...", "PUSHBUTTON"), parent);
    button->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    connect(button, &QPushButton::clicked, this, &KXPreferencesSpellchecker::selectDictionary);
    return button;
}

void KXPreferencesSpellchecker::selectDictionary()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Bitte wählen Sie ein Wörterbuch aus"),
                                                      myDictionaryEdit->text(), tr("Hunspell Wörterbuch (*.dic)"));
    // A cancelled file dialog returns an empty path, and the previous dictionary is kept.
    if (!path.isEmpty())
        myDictionaryEdit->setText(path);
}

void KXPreferencesSpellchecker::readFromConfig()
{
    KXTextSettings* settings = KXTextSettings::instance();
    // If this changes the box, toggled fires and writes the same value back to the settings, which
    // is harmless to the result.
    spellCheckBoxOf(mySpellChecking)->setChecked(settings->spellChecking());
    if (KXSpellCheckerConfig::instance()->useHunSpell()) {
        myDictionaryEdit->setText(settings->spellCheckingDictionary());
        KXSpellChecker::instance()->updateDictionary();
    }
}

void KXPreferencesSpellchecker::writeToConfig()
{
    const QString dictionary = myDictionaryEdit->text();
    bool checking = false;
    // Checking is stored on only for a dictionary whose affix file loads with it.
    if (spellCheckBoxOf(mySpellChecking)->isChecked())
        checking = KXHunSpell::dictonariesAvailable(dictionary, KXHunSpell::affixPathFor(dictionary));
    KXTextSettings* settings = KXTextSettings::instance();
    // The path is stored even when the dictionary did not load, while checking is stored as off in
    // that case.
    settings->setSpellCheckingDictionary(dictionary);
    settings->setSpellChecking(checking);
    settings->saveSettings();
    // Comes after the new path has been stored and saved, and is left out when checking ends up
    // off.
    if (checking)
        KXSpellChecker::instance()->updateDictionary();
}
