/*
 * Offers three ways to decorate new photo areas and stores the number attached to the chosen
 * entry, not its position. The entries can therefore change their order without touching stored
 * settings.
 */
#include "KXPreferencesImageProcessing.h"

#include "KXSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString DECORATION_KEY = QStringLiteral("autoDecoration");
// These numbers end up in the settings, so changing one would give entries already stored another
// meaning.
const int DECORATION_LIKE_PAGE = 4;
const int DECORATION_DEFAULT = 2;
const int DECORATION_NONE = 0;

KXSettings modelBaseStore()
{
    return KXSettings(QStringLiteral("ModelBase"));
}
}

KXPreferencesImageProcessing::KXPreferencesImageProcessing(QWidget* parent)
    : KXPreferencesBox(parent, tr("Neue Fotofelder")), myDecoration(new QComboBox(this))
{
    setObjectName(QStringLiteral("KXPreferencesImageProcessing"));
    myDecoration->setObjectName(QStringLiteral("autoDecorationComboBox"));
    myDecoration->addItem(tr("Wie die Fotofelder der Seite gestalten", "COMBOBOX"), DECORATION_LIKE_PAGE);
    myDecoration->addItem(tr("Mit der Standard-Gestaltung versehen", "COMBOBOX"), DECORATION_DEFAULT);
    myDecoration->addItem(tr("Nicht gestalten", "COMBOBOX"), DECORATION_NONE);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Wie sollen neu eingefügte Fotofelder gestaltet werden (Rahmen, Schatten, Ecken)?",
                                "LABEL"),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(myDecoration);
}

void KXPreferencesImageProcessing::readFromConfig()
{
    // A missing entry and an unknown number end differently: with nothing stored the default 4 is
    // found, while a stored 3 gives -1 below and selects the entry for 0.
    const int config = modelBaseStore().value(DECORATION_KEY, DECORATION_LIKE_PAGE).toInt();
    const int entry = myDecoration->findData(config);
    // Every other value leaves new areas undecorated.
    myDecoration->setCurrentIndex(entry >= 0 ? entry : myDecoration->findData(DECORATION_NONE));
}

void KXPreferencesImageProcessing::writeToConfig()
{
    // The box can only yield 4, 2 or 0, so accepting after an unknown number was read replaces it,
    // with 0 if the choice is left alone.
    modelBaseStore().writeEntry(DECORATION_KEY, myDecoration->currentData().toInt(), true);
}
