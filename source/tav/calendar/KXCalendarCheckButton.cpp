/*
 * Stacks three buttons without gaps into one toggle whose state is the single flag myChecked. A
 * click on a child button ends in onClicked, which flips the flag; setChecked writes it directly.
 * Both then go through setCheckedState, which repaints the bar from the flag and emits onChanged,
 * so user and program changes look alike to a listener.
 */
#include "KXCalendarCheckButton.h"

#include "KXHopButton.h"
#include "KXLogger.h"

#include <QPushButton>
#include <QVBoxLayout>

KXCalendarCheckButton::KXCalendarCheckButton(QWidget* parent, const QString& text)
    : QWidget(parent), myTopButton(new KXHopButton(this)), myBarButton(new QPushButton(this)),
      myCaptionButton(new QPushButton(text, this)), myCheckedColor(QStringLiteral("#b06060"))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myTopButton->setStyleSheet(QStringLiteral("background:transparent;border: 0px;"));
    myBarButton->setStyleSheet(QStringLiteral("background:transparent;border: 0px; margin-left: 2px; margin-right: 2px;"));
    myBarButton->setMaximumHeight(8);
    myCaptionButton->setStyleSheet(
        QStringLiteral("background:#80000000;border: 0px; color: white; margin-left: 2px; margin-right: 2px;"));
    layout->addWidget(myTopButton);
    layout->addWidget(myBarButton);
    layout->addWidget(myCaptionButton);
    for (QPushButton* button : {static_cast<QPushButton*>(myTopButton), myBarButton, myCaptionButton})
        connect(button, &QPushButton::clicked, this, &KXCalendarCheckButton::onClicked);
}

// Emits onChanged even when the value stays the same, so a directly connected slot that calls back
// here would recurse without end.
void KXCalendarCheckButton::setChecked(bool on)
{
    myChecked = on;
    setCheckedState();
}

void KXCalendarCheckButton::setTopImage(const QString& fileName)
{
    myTopButton->setPixmap(QPixmap(fileName));
}

void KXCalendarCheckButton::setBottomStyleSheet(const QString& styleSheet)
{
    myCaptionButton->setStyleSheet(styleSheet);
}

// The colour is read at this moment, so a new checkedColor shows at the next state change. The
// initial #b06060 goes into the sheet as #ffb06060, alpha first.
void KXCalendarCheckButton::setCheckedState()
{
    myBarButton->setStyleSheet(
        QStringLiteral("background:%1;border: 0px;color: white;margin-left: 2px; margin-right: 2px;")
            .arg(myChecked ? myCheckedColor.name(QColor::HexArgb) : QStringLiteral("transparent")));
    emit onChanged();
}

void KXCalendarCheckButton::onClicked()
{
    myChecked = !myChecked;
    for (QPushButton* button : {static_cast<QPushButton*>(myTopButton), myBarButton, myCaptionButton})
        button->setChecked(myChecked);
    setCheckedState();
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:clicked NAME:%1  VALUE:%2")
                                        .arg(myCaptionButton->text())
                                        .arg(myChecked ? 1 : 0));
}
