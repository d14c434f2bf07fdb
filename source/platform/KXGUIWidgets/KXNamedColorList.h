#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

// Colours with their names, as colour pickers offer them.
using KXNamedColor = QPair<QString, QColor>;
using KXNamedColorList = QList<KXNamedColor>;
