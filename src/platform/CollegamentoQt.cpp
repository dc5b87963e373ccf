#include "platform/CollegamentoQt.h"

#include <QNetworkInterface>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace veltricanto {

StatoCollegamento StatoInterfaccia(const QString& nome) {
    if (nome.isEmpty())
        return StatoCollegamento::Assente;
    const QList<QNetworkInterface> interfacce = QNetworkInterface::allInterfaces();
    auto trovata = std::find_if(interfacce.begin(), interfacce.end(),
                                [&](const QNetworkInterface& i) { return i.name() == nome; });
    if (trovata == interfacce.end()) {
        trovata = std::find_if(interfacce.begin(), interfacce.end(),
                               [&](const QNetworkInterface& i) { return i.humanReadableName() == nome; });
    }
    if (trovata == interfacce.end())
        return StatoCollegamento::Assente;
    // Up alone is not enough: a modem's interface may be up before its line carries anything, and a veth or a
    // tap is up without a peer.
    const auto attiva = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    return (trovata->flags() & attiva) == attiva ? StatoCollegamento::Attivo : StatoCollegamento::Spento;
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
        const unsigned generazione = generazione_;
        CollegamentoQt* collegamento = collegamento_;
        QMetaObject::invokeMethod(
            collegamento, [collegamento, generazione, stato] { collegamento->Visto(generazione, stato); },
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
    filo_.start();
}

// The thread ends and takes the sentinel and its timer with it; looks posted and not yet delivered go with
// this object.
CollegamentoQt::~CollegamentoQt() {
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
    QMetaObject::invokeMethod(
        sentinella_, [s = sentinella_, nuovo, generazione] { s->Segui(nuovo, generazione); },
        Qt::QueuedConnection);
}

void CollegamentoQt::Visto(unsigned generazione, StatoCollegamento stato) {
    if (generazione != generazione_ || stato == stato_)
        return;
    stato_ = stato;
    osservatori_.Notifica();
}

Iscrizione CollegamentoQt::Osserva(std::function<void()> osservatore) {
    return osservatori_.Aggiungi(std::move(osservatore));
}

std::vector<std::string> CollegamentoQt::Interfacce() const {
    std::vector<std::string> nomi;
    for (const QNetworkInterface& interfaccia : QNetworkInterface::allInterfaces()) {
        if (!(interfaccia.flags() & QNetworkInterface::IsLoopBack))
            nomi.push_back(interfaccia.name().toLocal8Bit().toStdString());
    }
    return nomi;
}

} // namespace veltricanto
