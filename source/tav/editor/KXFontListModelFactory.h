#pragma once

#include <QObject>
#include <QStringList>

class KXFontListModel;
class KXFontTester;

// The two font lists of the text tools (all printable fonts, and those
// that print in a spot colour), made anew whenever the tester's fonts change.
class KXFontListModelFactory : public QObject
{
    Q_OBJECT

public:
    explicit KXFontListModelFactory(KXFontTester* tester);
    KXFontTester* fontTester() const { return myFontTester; }
    // A new model each time; the receiver owns it.
    KXFontListModel* printableFontListModel() const;
    KXFontListModel* spotColorSupportingFontsListModel() const;

public slots:
    void handleFontsChanged(const QStringList& theList);

signals:
    void fontListModelsChanged(KXFontListModel* printable, KXFontListModel* spotColour);

private:
    KXFontListModel* makeModel(const QStringList& fonts) const;
    KXFontTester* myFontTester;
};
