#include "platform/CollegamentoQt.h"

#include "platform/OrologioSistema.h"

#include <QTimer>

#include <algorithm>
#include <utility>

#if defined(Q_OS_WIN)
#include <QNetworkInterface>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace veltricanto {

namespace {

struct Interfaccia {
    QString nome;
    QString nomePerLUtente; // Windows' "Connessione remota"; elsewhere the name itself
    bool attiva = false;    // up and running
    bool locale = false;    // the loopback
};

// The system's interfaces now. On Windows through Qt; elsewhere straight from getifaddrs, which spares the
// program Qt Network and the libraries it brings at every start-up.
std::vector<Interfaccia> InterfacceDelSistema() {
    std::vector<Interfaccia> elenco;
#if defined(Q_OS_WIN)
    const auto attiva = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        elenco.push_back({i.name(), i.humanReadableName(), (i.flags() & attiva) == attiva,
                          bool(i.flags() & QNetworkInterface::IsLoopBack)});
#else
    ifaddrs* indirizzi = nullptr;
    if (getifaddrs(&indirizzi) != 0)
        return elenco;
    // An interface comes once for each of its addresses (and once bare, on Linux): one entry each.
    for (const ifaddrs* voce = indirizzi; voce; voce = voce->ifa_next) {
        const QString nome = QString::fromLocal8Bit(voce->ifa_name);
        if (std::any_of(elenco.begin(), elenco.end(), [&](const Interfaccia& i) { return i.nome == nome; }))
            continue;
        const unsigned attiva = IFF_UP | IFF_RUNNING;
        elenco.push_back(
            {nome, nome, (voce->ifa_flags & attiva) == attiva, (voce->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(indirizzi);
#endif
    return elenco;
}

} // namespace

StatoCollegamento StatoInterfaccia(const QString& nome) {
    if (nome.isEmpty())
        return StatoCollegamento::Assente;
    const std::vector<Interfaccia> interfacce = InterfacceDelSistema();
    auto trovata = std::find_if(interfacce.begin(), interfacce.end(),
                                [&](const Interfaccia& i) { return i.nome == nome; });
    if (trovata == interfacce.end()) {
        trovata = std::find_if(interfacce.begin(), interfacce.end(),
                               [&](const Interfaccia& i) { return i.nomePerLUtente == nome; });
    }
    if (trovata == interfacce.end())
        return StatoCollegamento::Assente;
    // Up alone is not enough: a modem's interface may be up before its line carries anything, and a veth or a
    // tap is up without a peer.
    return trovata->attiva ? StatoCollegamento::Attivo : StatoCollegamento::Spento;
}

// Lives on the watch's thread: looks at its interface at every beat of its timer and posts each look back.
class CollegamentoQt::Sentinella : public QObject {
  public:
    Sentinella(CollegamentoQt& collegamento, int intervalloMs) : collegamento_(&collegamento) {
        timer_.setInterval(intervalloMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Guarda(); });
    }

    // On the watch's thread.
    void Segui(const QString& nome, unsigned generazione) {
        nome_ = nome;
        generazione_ = generazione;
        if (nome_.isEmpty())
            timer_.stop();
        else
            timer_.start();
    }

  private:
    void Guarda() {
        const StatoCollegamento stato = collegamento_->guarda_(nome_);
        // On this thread, which goes on when the meter's is held: the moment the meter may end a call at.
        const long long momento = MillisecondiDallAvvio();
        const unsigned generazione = generazione_;
        CollegamentoQt* collegamento = collegamento_;
        QMetaObject::invokeMethod(
            collegamento,
            [collegamento, generazione, stato, momento] { collegamento->Visto(generazione, stato, momento); },
            Qt::QueuedConnection);
    }

    CollegamentoQt* collegamento_;
    QTimer timer_{this};
    QString nome_;
    unsigned generazione_ = 0;
};

CollegamentoQt::CollegamentoQt(Guarda guarda, int intervalloMs, QObject* parent)
    : QObject(parent), guarda_(std::move(guarda)), sentinella_(new Sentinella(*this, intervalloMs)) {
    filo_.setObjectName(QStringLiteral("Collegamento"));
    sentinella_->moveToThread(&filo_);
    QObject::connect(&filo_, &QThread::finished, sentinella_, &QObject::deleteLater);
}

// The thread ends and takes the sentinel and its timer with it; looks posted and not yet delivered go with
// this object. A thread never started leaves the sentinel to be deleted here.
CollegamentoQt::~CollegamentoQt() {
    if (!filo_.isRunning() && !filo_.isFinished()) {
        delete sentinella_;
        return;
    }
    filo_.quit();
    filo_.wait();
}

// The new interface is looked at here, at once, so the meter knows its state from the start; the thread looks
// from then on.
void CollegamentoQt::Segui(const std::string& nome) {
    const QString nuovo = QString::fromLocal8Bit(nome.c_str()).trimmed();
    if (nuovo == nome_ && generazione_ > 0)
        return;
    nome_ = nuovo;
    const unsigned generazione = ++generazione_;
    stato_ = nome_.isEmpty() ? StatoCollegamento::Assente : guarda_(nome_);
    visto_ = MillisecondiDallAvvio();
    // The thread starts with the first interface followed: most users follow none.
    if (!nome_.isEmpty() && !filo_.isRunning())
        filo_.start();
    QMetaObject::invokeMethod(
        sentinella_, [s = sentinella_, nuovo, generazione] { s->Segui(nuovo, generazione); },
        Qt::QueuedConnection);
}

void CollegamentoQt::Visto(unsigned generazione, StatoCollegamento stato, long long momento) {
    if (generazione != generazione_ || stato == stato_)
        return;
    stato_ = stato;
    visto_ = momento;
    osservatori_.Notifica();
}

Iscrizione CollegamentoQt::Osserva(std::function<void()> osservatore) {
    return osservatori_.Aggiungi(std::move(osservatore));
}

std::vector<InterfacciaDiRete> CollegamentoQt::Interfacce() const {
    std::vector<InterfacciaDiRete> elenco;
    for (const Interfaccia& interfaccia : InterfacceDelSistema()) {
        if (!interfaccia.locale)
            elenco.push_back({interfaccia.nome.toLocal8Bit().toStdString(),
                              interfaccia.nomePerLUtente.toLocal8Bit().toStdString()});
    }
    return elenco;
}

} // namespace veltricanto
