#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

// Fetches an address into a file, written atomically; tells the result.
class KXDownload
{
public:
    static void toFile(QNetworkAccessManager* network, const QUrl& source, const QString& target,
                       QObject* context, const std::function<void(bool success)>& done);
};
