#pragma once

#include <QMetaType>
#include <QString>

// How a template is configured for use: the title of the style sheet (CSS
// sheet) its design areas take; empty for the template's default sheet.
class KXTemplateConfiguration
{
public:
    KXTemplateConfiguration(const QString& cssSheetTitle = QString()) : myCssSheetTitle(cssSheetTitle) {}
    QString cssSheetTitle() const { return myCssSheetTitle; }
    bool operator==(const KXTemplateConfiguration& other) const { return myCssSheetTitle == other.myCssSheetTitle; }
    bool operator!=(const KXTemplateConfiguration& other) const { return !(*this == other); }

private:
    QString myCssSheetTitle;
};

Q_DECLARE_METATYPE(KXTemplateConfiguration)
