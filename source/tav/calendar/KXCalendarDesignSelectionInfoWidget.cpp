/*
 * Supplies the building blocks of a help pop-up and writes a usage line whenever one is shown. A
 * subclass fills the frame once in its constructor, with createWidget(), with
 * createWidgetWithFooter() or from the single label methods. Which way it takes decides whether a
 * name is stored, and showEvent() reads that name later.
 */
#include "KXCalendarDesignSelectionInfoWidget.h"

#include "KXLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

KXCalendarDesignSelectionInfoWidget::KXCalendarDesignSelectionInfoWidget(QWidget* parent) : QFrame(parent)
{
    setProperty("cssstyle", QStringLiteral("design_selection_info"));
}

QLabel* KXCalendarDesignSelectionInfoWidget::createLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setProperty("cssstyle", QStringLiteral("design_selection_info_text"));
    return label;
}

// Replaces the style property that createLabel() has just set, so the label ends up with the
// headline look only.
QLabel* KXCalendarDesignSelectionInfoWidget::createHeadline(const QString& text)
{
    QLabel* label = createLabel(text);
    label->setAlignment(Qt::AlignLeft);
    label->setProperty("cssstyle", QStringLiteral("design_selection_info_headline_text"));
    return label;
}

// Call it once per pop-up and only while the frame has no layout: Qt doesn't replace an existing
// layout with a second one.
void KXCalendarDesignSelectionInfoWidget::createWidget(const QString& headline, const QString& text)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(16);
    layout->addWidget(createHeadline(headline));
    layout->addWidget(createLabel(text));
    myName = headline;
}

QWidget* KXCalendarDesignSelectionInfoWidget::createFooter(const QString& text)
{
    auto* footer = new QWidget(this);
    auto* grid = new QGridLayout(footer);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* tip = new QLabel(tr("Tipp: "), footer);
    tip->setProperty("cssstyle", QStringLiteral("design_selection_info_tipp"));
    grid->addWidget(tip, 0, 0, Qt::AlignLeft);
    auto* label = new QLabel(text, footer);
    label->setProperty("cssstyle", QStringLiteral("design_selection_info_text"));
    // The text spans two rows while the tip label sits in the first, and column 1 takes the spare
    // width.
    grid->addWidget(label, 0, 1, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 3);
    return footer;
}

// Puts back the name that createWidget() overwrites, so a pop-up with a footer stays unnamed
// unless its subclass calls setName().
void KXCalendarDesignSelectionInfoWidget::createWidgetWithFooter(const QString& headline, const QString& text,
                                                                 const QString& footer)
{
    const QString name = myName;
    createWidget(headline, text);
    myName = name;
    layout()->addWidget(createFooter(footer));
}

void KXCalendarDesignSelectionInfoWidget::showEvent(QShowEvent* event)
{
    // The colour pop-up has no name of its own.
    KXLogger::instance()->legacyLog(
        myName.isEmpty() ? QStringLiteral("CalenderDesignDialog ACTION:showPopUpInfo NAME:Farben")
                         : QStringLiteral("CalenderDesignDialog ACTION:showPopUpInfo NAME:%1").arg(myName));
    QFrame::showEvent(event);
}
