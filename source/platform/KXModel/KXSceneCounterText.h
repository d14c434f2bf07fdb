#pragma once

#include <QString>

class KXModel;
class KXScene;

// The navigation bar's counter of where the editor stands, counted as the
// storyboard names the scenes: a book by its double pages ("Doppelseite 3
// von 13"), a product of single sheets (calendars, cards) by the page
// numbers its sheets carry ("Seite 8 von 12"), so that the counter and
// the sheet's own name agree; a sheet without a number by its name.
class KXSceneCounterText
{
public:
    static QString text(const KXModel& model, const KXScene* scene);
};
