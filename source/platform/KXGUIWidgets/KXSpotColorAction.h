#pragma once

#include <QAction>
#include <QStringList>

// The spot-colour choice of the tool bar: the colours offered for the
// product and the pop-up that offers them. The pop-up belongs to the tool
// bar button that shows the action; asking for it is announced here.
class KXSpotColorAction : public QAction
{
    Q_OBJECT

public:
    explicit KXSpotColorAction(QObject* parent = nullptr) : QAction(parent) {}
    // The colours (by name) the pop-up offers; design-style products describe them differently.
    void adjustDescriptions(const QStringList& colours, bool designStyleProduct)
    {
        myColours = colours;
        myDesignStyleProduct = designStyleProduct;
    }
    QStringList colours() const { return myColours; }
    bool describesDesignStyleProduct() const { return myDesignStyleProduct; }

public slots:
    void showPopUp() { emit popUpRequested(); }

signals:
    void popUpRequested();

private:
    QStringList myColours;
    bool myDesignStyleProduct = false;
};
