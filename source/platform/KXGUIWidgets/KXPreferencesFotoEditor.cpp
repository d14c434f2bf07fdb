/*
 * Gives the placeholder box its title and note about the photo editor.
 */
#include "KXPreferencesFotoEditor.h"

KXPreferencesFotoEditor::KXPreferencesFotoEditor(QWidget* parent)
    : KXPreferencesPlaceholderBox(parent, tr("Fotoeditor"), tr("Der Fotoeditor öffnet Fotos in voller Auflösung."))
{
    setObjectName(QStringLiteral("KXPreferencesFotoEditor"));
}
