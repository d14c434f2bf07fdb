#pragma once

#include "KXCalendariumColorSchema.h"
#include "KXCalendariumColorSchemaID.h"
#include "KXSingleton.h"

#include <QList>
#include <QObject>

// The colour schemes calendariums can be given: the bundled ones and those
// the user saved. Saving a scheme (visibility 2) lists it from then on,
// across runs; visibility 4 hides a saved one again.
class KXCalendariumColorSchemaRegistry : public QObject, public KXSingleton<KXCalendariumColorSchemaRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXCalendariumColorSchemaRegistry>;

public:
    enum Visibility { Visible = 2, Hidden = 4 };

    // Bundled schemes first, then the saved ones in the order of saving.
    QList<KXCalendariumColorSchema> schemas() const;
    // The listed scheme of this name; an invalid one when none has it.
    KXCalendariumColorSchema findSchema(const QString& name) const;
    // The listed scheme of this identifier; an invalid one when none has it.
    KXCalendariumColorSchema findSchema(const KXCalendariumColorSchemaID& id) const;
    // Visible lists a scheme the user saved, Hidden takes it out of the
    // choice again; both last across runs. Bundled schemes stay as they are.
    void setVisibility(const KXCalendariumColorSchema& schema, int visibility);

signals:
    void schemasChanged();

private:
    KXCalendariumColorSchemaRegistry() = default;
    static QList<KXCalendariumColorSchema> bundledSchemas();
    QStringList savedSchemas() const;
};
