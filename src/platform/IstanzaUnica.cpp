#include "platform/IstanzaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
#include <QLocalServer>
#include <QLocalSocket>
#else
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <utility>

namespace veltricanto {

namespace {

// What the second start says; anything else on the socket is ignored.
constexpr char Richiesta[] = "mostra\n";

// The folder's own name for the socket: the same for every start in one data folder, another in another.
QString Nome(const QString& cartella) {
    const QString canonica = QFileInfo(cartella).canonicalFilePath();
    const QByteArray impronta = QCryptographicHash::hash((canonica.isEmpty() ? cartella : canonica).toUtf8(),
                                                         QCryptographicHash::Sha256);
    return QStringLiteral("veltricanto-") + QString::fromLatin1(impronta.toHex().left(16));
}

} // namespace

#ifdef _WIN32

struct IstanzaUnica::Dati {
    QString nome;
    QLocalServer server;
};

IstanzaUnica::IstanzaUnica(const QString& cartella) : dati_(new Dati) {
    dati_->nome = Nome(cartella);
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::Ascolta(std::function<void()> mostra) {
    // Only this user's programs may ask.
    dati_->server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!dati_->server.listen(dati_->nome))
        return false;
    connect(&dati_->server, &QLocalServer::newConnection, this, [this, mostra = std::move(mostra)] {
        while (QLocalSocket* socket = dati_->server.nextPendingConnection()) {
            // The request may come whole with the connection, or after it, or with the asker's end.
            const auto leggi = [socket, mostra] {
                if (socket->canReadLine() && socket->readLine() == Richiesta)
                    mostra();
            };
            connect(socket, &QLocalSocket::readyRead, socket, leggi);
            connect(socket, &QLocalSocket::disconnected, socket, [socket, leggi] {
                leggi();
                socket->deleteLater();
            });
            leggi();
        }
    });
    return true;
}

bool IstanzaUnica::ChiediDiMostrarsi() const {
    QLocalSocket socket;
    socket.connectToServer(dati_->nome);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(Richiesta);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(2000)) {
    }
    const bool chiesto = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return chiesto;
}

#else

// A Unix socket in the user's own runtime folder (no one else can reach it); where there is none, in the
// abstract namespace, its name carrying the user's id.
struct IstanzaUnica::Dati {
    sockaddr_un indirizzo{};
    socklen_t lunghezza = 0;
    bool suFile = false;
    int server = -1;
    std::unique_ptr<QSocketNotifier> avviso;

    ~Dati() {
        avviso.reset();
        if (server >= 0) {
            ::close(server);
            if (suFile)
                ::unlink(indirizzo.sun_path);
        }
    }
};

IstanzaUnica::IstanzaUnica(const QString& cartella) : dati_(new Dati) {
    const QString nome = Nome(cartella);
    sockaddr_un& indirizzo = dati_->indirizzo;
    indirizzo.sun_family = AF_UNIX;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray percorso = runtime + "/" + nome.toUtf8() + ".sock";
    if (!runtime.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(runtime)) &&
        QFileInfo(QString::fromLocal8Bit(runtime)).isDir() &&
        static_cast<std::size_t>(percorso.size()) < sizeof(indirizzo.sun_path)) {
        std::memcpy(indirizzo.sun_path, percorso.constData(), static_cast<std::size_t>(percorso.size()));
        dati_->suFile = true;
        dati_->lunghezza = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + percorso.size() + 1);
    } else {
        const QByteArray astratto = nome.toUtf8() + "-" + QByteArray::number(::getuid());
        std::memcpy(indirizzo.sun_path + 1, astratto.constData(), static_cast<std::size_t>(astratto.size()));
        dati_->lunghezza = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + astratto.size());
    }
}

IstanzaUnica::~IstanzaUnica() = default;

bool IstanzaUnica::Ascolta(std::function<void()> mostra) {
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return false;
    // The lock says no copy listens for this folder: a socket left by a copy that was killed is stale.
    if (dati_->suFile)
        ::unlink(dati_->indirizzo.sun_path);
    if (::bind(server, reinterpret_cast<const sockaddr*>(&dati_->indirizzo), dati_->lunghezza) != 0 ||
        ::listen(server, 4) != 0) {
        ::close(server);
        return false;
    }
    dati_->server = server;
    dati_->avviso = std::make_unique<QSocketNotifier>(server, QSocketNotifier::Read);
    connect(dati_->avviso.get(), &QSocketNotifier::activated, this, [server, mostra = std::move(mostra)] {
        const int cliente = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (cliente < 0)
            return;
        // The request is one short line, written before the asker closes: read with a short wait, so a
        // client that sends nothing cannot hold the meter.
        timeval attesa{0, 200'000};
        ::setsockopt(cliente, SOL_SOCKET, SO_RCVTIMEO, &attesa, sizeof attesa);
        char letto[sizeof Richiesta] = {};
        const ssize_t n = ::recv(cliente, letto, sizeof Richiesta - 1, MSG_WAITALL);
        ::close(cliente);
        if (n == static_cast<ssize_t>(sizeof Richiesta - 1) &&
            std::memcmp(letto, Richiesta, sizeof Richiesta - 1) == 0)
            mostra();
    });
    return true;
}

bool IstanzaUnica::ChiediDiMostrarsi() const {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    bool chiesto =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&dati_->indirizzo), dati_->lunghezza) == 0;
    if (chiesto) {
        const ssize_t scritti = ::send(socket, Richiesta, sizeof Richiesta - 1, MSG_NOSIGNAL);
        chiesto = scritti == static_cast<ssize_t>(sizeof Richiesta - 1);
    }
    ::close(socket);
    return chiesto;
}

#endif

} // namespace veltricanto
