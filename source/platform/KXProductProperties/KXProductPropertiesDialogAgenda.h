/*
 * Adds no rows or behaviour of its own: the calendar base does all the work, and the constructor
 * only passes its arguments on together with the object name that identifies this dialog.
 */
#pragma once

#include "KXProductPropertiesDialogCalendarAbstract.h"

// Properties of an agenda: article, start month and cover variant.
class KXProductPropertiesDialogAgenda : public KXProductPropertiesDialogCalendarAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogAgenda(const KXArticle& article, const KXCalendariumContentConfig& content,
                                    const KXModelAddOnStatistic& statistic, QWidget* parent)
        : KXProductPropertiesDialogCalendarAbstract(article, content, statistic, parent,
                                                    QStringLiteral("KXProductPropertiesDialogAgenda"))
    {
    }
};
