#include "gui/online/qt_http_client.h"

#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

QtHttpClient::QtHttpClient() {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpResponse QtHttpClient::get(const HttpRequest& request, const std::atomic<bool>* stop) {
    HttpResponse response;
    const QUrl url(fromUtf8(request.url));
    if (!isWebAddress(request.url) || !url.isValid()) {
        response.failure = HttpFailure::BadAddress;
        return response;
    }
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::UserAgentHeader, fromUtf8(serverUserAgent()));
    req.setMaximumRedirectsAllowed(request.maxRedirects);
    req.setTransferTimeout(request.timeoutSeconds * 1000);
    QNetworkReply* reply = manager_.get(req);

    QByteArray body;
    bool tooLarge = false;
    bool stopped = false;
    bool badRedirect = false;
    bool overTime = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (static_cast<std::size_t>(body.size()) > request.maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (request.progress) {
            const qlonglong total =
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            request.progress(static_cast<std::uint64_t>(body.size()),
                             static_cast<std::uint64_t>(total > 0 ? total : 0));
        }
    });
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& to) {
        const QString scheme = to.scheme().toLower();
        if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) {
            badRedirect = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (stop && stop->load() && !reply->isFinished()) {
            stopped = true;
            reply->abort();
        }
    });
    poll.start(50);
    QTimer total;
    total.setSingleShot(true);
    QObject::connect(&total, &QTimer::timeout, &loop, [&] {
        overTime = true;
        reply->abort();
    });
    total.start(request.totalMilliseconds);
    if (!reply->isFinished()) loop.exec();
    poll.stop();
    total.stop();

    if (!tooLarge && !stopped) body += reply->readAll();
    if (static_cast<std::size_t>(body.size()) > request.maxBytes) tooLarge = true;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (tooLarge) {
        response.failure = HttpFailure::TooLarge;
    } else if (stopped) {
        response.failure = HttpFailure::Stopped;
    } else if (badRedirect) {
        response.failure = HttpFailure::BadAddress;
    } else if (overTime || error == QNetworkReply::TimeoutError ||
               error == QNetworkReply::OperationCanceledError) {
        response.failure = HttpFailure::Timeout;
    } else if (error == QNetworkReply::HostNotFoundError) {
        response.failure = HttpFailure::HostNotFound;
        response.errorText = toUtf8(reply->errorString());
    } else if (response.status != 0 && response.status != 200) {
        response.failure = HttpFailure::Status;
    } else if (error != QNetworkReply::NoError) {
        response.failure = HttpFailure::Network;
        response.errorText = toUtf8(reply->errorString());
    }
    if (response.ok()) response.body.assign(body.constData(), static_cast<size_t>(body.size()));
    reply->deleteLater();
    return response;
}

}  // namespace sorvanta::gui
