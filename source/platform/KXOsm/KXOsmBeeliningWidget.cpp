/*
 * Turns two typed places into a two-point track and hands it on by signal. beeline() parses both
 * fields afresh at each call and is the one test of validity: the button's state and the emission
 * both depend on whether its track has points.
 */
#include "KXOsmBeeliningWidget.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

KXOsmBeeliningWidget::KXOsmBeeliningWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("osmBeeliningWidget"));
    // Registered so that the signal's track can also travel through queued connections, which need
    // the type at run time.
    qRegisterMetaType<KXGPXTrack>();
    auto* form = new QFormLayout(this);
    form->setContentsMargins(29, 0, 0, 0);
    myFrom = new QLineEdit(this);
    myTo = new QLineEdit(this);
    for (QLineEdit* field : {myFrom, myTo}) {
        field->setPlaceholderText(tr("Breite, Länge"));
        connect(field, &QLineEdit::textChanged, this, &KXOsmBeeliningWidget::updateButton);
        connect(field, &QLineEdit::returnPressed, this, &KXOsmBeeliningWidget::generateBeeline);
    }
    form->addRow(tr("Von:"), myFrom);
    form->addRow(tr("Nach:"), myTo);
    myButton = new QPushButton(tr("Luftlinie einzeichnen"), this);
    myButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    form->addRow(myButton);
    connect(myButton, &QPushButton::clicked, this, &KXOsmBeeliningWidget::generateBeeline);
    // The fields start empty without a textChanged, so the button has to be disabled by hand once.
    updateButton();
}

KXGPXTrack KXOsmBeeliningWidget::beeline() const
{
    const KXGeoPosition from = KXGeoPosition::fromString(myFrom->text());
    const KXGeoPosition to = KXGeoPosition::fromString(myTo->text());
    if (!from.isValid() || !to.isValid())
        return KXGPXTrack();
    return KXGPXTrack(tr("Luftlinie"), {from, to});
}

bool KXOsmBeeliningWidget::generateBeeline()
{
    const KXGPXTrack track = beeline();
    // The return key in a field leads here even while the button is disabled, so the track is
    // tested again.
    if (track.points().isEmpty())
        return false;
    emit beelineGenerated(track);
    return true;
}

void KXOsmBeeliningWidget::updateButton()
{
    myButton->setEnabled(!beeline().points().isEmpty());
}
