#include "desktop/qt_http.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "base/address.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

// Qt reads no further ahead of the app than this.
constexpr qint64 readAhead = 256 * 1024;

// Tells a listener of one reply's progress and end, and gathers the answer as it comes; it lives as the
// reply's child.
class Exchange final : public QObject, public Owner {
 public:
  Exchange(QNetworkReply& reply, const HttpRequest& request, Callback<const RequestEvent&> listener)
      : QObject(&reply),
        reply_(reply),
        listener_(std::move(listener)),
        longestAnswer_(request.longestAnswer) {
    reply.setReadBufferSize(readAhead);
    connect(&reply, &QNetworkReply::finished, this, &Exchange::finish, Qt::QueuedConnection);
    connect(&reply, &QNetworkReply::metaDataChanged, this, [this] {
      const qint64 declared = reply_.header(QNetworkRequest::ContentLengthHeader).toLongLong();
      if (declared > 0 && static_cast<size_t>(declared) > longestAnswer_) reply_.abort();
    });
    connect(&reply, &QNetworkReply::readyRead, this, &Exchange::take);
    if (request.reportsProgress) {
      QTimer::singleShot(0, this, [this] { begin(); });
      connect(&reply, &QNetworkReply::uploadProgress, this, &Exchange::progress);
    }
    QTimer::singleShot(request.timeout, this, [this] { reply_.abort(); });
  }

  void cancel() {
    listener_ = {};
    reply_.abort();
  }

 private:
  void begin() {
    if (!std::exchange(begun_, true)) listener_({.phase = RequestEvent::Phase::began});
  }

  void progress(qint64 sent, qint64 total) {
    if (total <= 0) return;
    begin();
    listener_({.phase = RequestEvent::Phase::progress,
               .bytesTransferred = static_cast<size_t>(sent),
               .bytesEstimated = static_cast<size_t>(total)});
  }

  void take() {
    const QByteArray piece = reply_.readAll();
    if (answer_.size() + piece.size() > longestAnswer_) {
      answer_.clear();
      reply_.abort();
      return;
    }
    answer_.append(piece.constData(), piece.size());
  }

  void finish() {
    if (!alive()) return;
    endLifetime();
    // An aborted reply is closed, and what it had brought is no answer.
    const bool isOpen = reply_.isOpen();
    if (isOpen) take();
    const QVariant status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt counts statuses such as 404 among its errors; they are answers.
    const bool broken = reply_.error() != QNetworkReply::NoError && status.toInt() < 400;
    listener_({.isError = broken,
               .status = status.isValid() ? status.toInt() : RequestEvent::noConnection,
               .response = isOpen ? std::move(answer_) : ""});
    reply_.deleteLater();
  }

  QNetworkReply& reply_;
  Callback<const RequestEvent&> listener_;
  const size_t longestAnswer_;
  std::string answer_;
  bool begun_ = false;
};

QNetworkRequest qtRequest(const HttpRequest& request) {
  // Qt would read file: and qrc: addresses too; an empty one fails like a dead connection.
  QNetworkRequest qt(isWebAddress(request.url) ? QUrl::fromEncoded(toBytes(request.url)) : QUrl());
  const bool posts = request.method == HttpRequest::Method::POST;
  qt.setAttribute(QNetworkRequest::RedirectPolicyAttribute, posts
                                                                ? QNetworkRequest::SameOriginRedirectPolicy
                                                                : QNetworkRequest::NoLessSafeRedirectPolicy);
  if (posts) qt.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  for (const auto& [name, value] : request.headers) {
    // Qt asks for gzip by itself, and unpacks the answer only when it did the asking.
    if (name != "Accept-Encoding") qt.setRawHeader(toBytes(name), toBytes(value));
  }
  return qt;
}

}  // namespace

QtHttp::QtHttp() = default;
QtHttp::~QtHttp() = default;

RequestHandle QtHttp::request(HttpRequest request, Callback<const RequestEvent&> listener) {
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  QNetworkReply* reply = request.method == HttpRequest::Method::POST
                             ? network_->post(qtRequest(request), toBytes(request.body))
                             : network_->get(qtRequest(request));
  auto* exchange = new Exchange(*reply, request, std::move(listener));
  return {*exchange, [exchange] { exchange->cancel(); }};
}

std::string QtCodecs::sha1Hex(std::string_view bytes) const {
  return QCryptographicHash::hash(toBytes(bytes), QCryptographicHash::Sha1).toHex().toStdString();
}

std::string QtCodecs::base64(std::string_view bytes) const { return toBytes(bytes).toBase64().toStdString(); }

}  // namespace rovido::desktop
