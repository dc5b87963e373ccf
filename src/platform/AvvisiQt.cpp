#include "platform/AvvisiQt.h"

#include "platform/NotificheDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace veltricanto {

namespace {

const QString Titolo = QStringLiteral("Veltricanto");

QMessageBox::Icon Icona(GenereAvviso genere) {
    return genere == GenereAvviso::Informazione ? QMessageBox::Information : QMessageBox::Warning;
}

// The notices of one step, those of one kind in one text, warnings first.
std::vector<std::pair<GenereAvviso, QString>> PerGenere(const std::vector<Avviso>& avvisi) {
    std::vector<std::pair<GenereAvviso, QString>> gruppi;
    for (const GenereAvviso genere : {GenereAvviso::Avvertimento, GenereAvviso::Informazione}) {
        QStringList righe;
        for (const Avviso& avviso : avvisi) {
            if (avviso.genere == genere)
                righe << QString::fromStdString(avviso.testo);
        }
        if (!righe.isEmpty())
            gruppi.emplace_back(genere, righe.join(QStringLiteral("\n\n")));
    }
    return gruppi;
}

} // namespace

AvvisiQt::AvvisiQt(Scrittura senzaUtente, Notifiche* notifiche, Apertura apri)
    : notifiche_(notifiche), senzaUtente_(std::move(senzaUtente)), apri_(std::move(apri)) {
    if (!apri_)
        apri_ = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    if (!senzaUtente_) {
        // stdio, not std::cerr: the C++ streams would be set up at every start for a line that is rarely
        // written.
        senzaUtente_ = [](const std::string& testo) {
            std::fprintf(stderr, "veltricanto: %s\n", testo.c_str());
        };
    }
}

void AvvisiQt::Avvisa(const std::string& testo) {
    coda_.Avvisa(testo);
    Accoda();
}

void AvvisiQt::Informa(const std::string& testo) {
    coda_.Informa(testo);
    Accoda();
}

void AvvisiQt::InformaDiUnFile(const std::string& testo, const std::string& file) {
    coda_.InformaDiUnFile(testo, file);
    Accoda();
}

void AvvisiQt::Accoda() {
    if (!inCoda_) {
        inCoda_ = true;
        QTimer::singleShot(0, this, &AvvisiQt::Mostra);
    }
}

void AvvisiQt::Mostra() {
    inCoda_ = false;
    // A notice of a file stands apart, in a window with its button.
    std::vector<Avviso> avvisi;
    for (Avviso& avviso : coda_.PrendiAvvisi()) {
        if (avviso.file.empty())
            avvisi.push_back(std::move(avviso));
        else
            Apri(QString::fromStdString(avviso.testo), avviso.genere, QString::fromStdString(avviso.file));
    }
    for (auto& [genere, testo] : PerGenere(avvisi)) {
        if (!presente_) {
            senzaUtente_(testo.toStdString());
        } else if (notifiche_) {
            notifiche_->Notifica(Titolo.toStdString(), testo.toStdString(), genere,
                                 [this, genere = genere, testo = testo] { Apri(testo, genere); });
        } else {
            Apri(testo, genere);
        }
    }
}

// A window of its own, not over the main one: shown even while the meter is minimised, and the meter keeps
// working beside it. Over a window that holds the others (the statistics), so that it can be answered.
void AvvisiQt::Apri(const QString& testo, GenereAvviso genere, const QString& file) {
    if (!presente_) {
        senzaUtente_(testo.toStdString());
        return;
    }
    auto* finestra =
        new QMessageBox(Icona(genere), Titolo, testo, QMessageBox::Ok, QApplication::activeModalWidget());
    finestra->setObjectName(QStringLiteral("Avviso"));
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    if (!file.isEmpty()) {
        // The notice closes as the file opens; one that no program opens says so.
        QPushButton* apri =
            finestra->addButton(QCoreApplication::translate("veltricanto::Piattaforma", "&Apri il file"),
                                QMessageBox::ActionRole);
        apri->setObjectName(QStringLiteral("ApriFile"));
        QObject::connect(apri, &QPushButton::clicked, this, [this, file] {
            if (!apri_(file))
                Avvisa(QCoreApplication::translate("veltricanto::Piattaforma",
                                                   "Nessun programma del desktop ha aperto il file %1.")
                           .arg(file)
                           .toStdString());
        });
    }
    finestra->setWindowModality(Qt::NonModal);
    // The focus stays where the user has it: on Stop during a call.
    finestra->setAttribute(Qt::WA_ShowWithoutActivating);
    aperti_.erase(std::remove(aperti_.begin(), aperti_.end(), nullptr), aperti_.end());
    aperti_.emplace_back(finestra);
    finestra->show();
}

void AvvisiQt::MostraEAttendi() {
    inCoda_ = false;
    const std::vector<Avviso> avvisi = coda_.PrendiAvvisi();
    if (avvisi.empty())
        return;
    if (presente_) {
        const auto gruppi = PerGenere(avvisi);
        QStringList testi;
        for (const auto& gruppo : gruppi)
            testi << gruppo.second;
        QMessageBox finestra(Icona(gruppi.front().first), Titolo, testi.join(QStringLiteral("\n\n")),
                             QMessageBox::Ok);
        aperti_.emplace_back(&finestra);
        finestra.exec();
        aperti_.pop_back();
        // Answered by someone, or closed as the program ended without anyone reading it.
        if (finestra.clickedButton() != nullptr)
            return;
    }
    for (const Avviso& avviso : avvisi)
        senzaUtente_(avviso.testo);
}

void AvvisiQt::NessunoRisponde() {
    presente_ = false;
    // The newest first, as a reader finds them on the screen.
    for (auto finestra = aperti_.rbegin(); finestra != aperti_.rend(); ++finestra) {
        if (!*finestra || !(*finestra)->isVisible())
            continue; // answered
        if ((*finestra)->isModal()) {
            (*finestra)->hide(); // its exec() writes what it said
            continue;
        }
        senzaUtente_((*finestra)->text().toStdString());
        (*finestra)->close();
    }
}

} // namespace veltricanto
