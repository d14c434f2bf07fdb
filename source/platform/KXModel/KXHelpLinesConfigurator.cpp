/*
 * Couples a check box with the golden section setting in both directions.
 */
#include "KXHelpLinesConfigurator.h"

#include "KXEditorSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

KXHelpLinesConfigurator::KXHelpLinesConfigurator(QWidget* parent)
    : QWidget(parent), myGoldenSection(new QCheckBox(tr("Goldener Schnitt"), this))
{
    setObjectName(QStringLiteral("helpLinesConfigurator"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myGoldenSection);
    KXEditorSettings* settings = KXEditorSettings::instance();
    // Set before connecting, so showing the stored value does not write it back.
    myGoldenSection->setChecked(settings->showGoldenSection());
    connect(myGoldenSection, &QCheckBox::toggled, settings, &KXEditorSettings::setShowGoldenSection);
    // The two connections cannot circle endlessly, since toggled is emitted only on a change.
    connect(settings, &KXEditorSettings::enableGoldenSection, myGoldenSection, &QCheckBox::setChecked);
}
