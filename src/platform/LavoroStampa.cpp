/*
 * Asks CUPS what became of a document handed to a printer. UltimoLavoro notes the highest job
 * number before the handing over; LavoroConsegnato, called after it, reads the status CUPS kept
 * from its last request, then looks in the job list for a higher number with the document's title
 * and judges the job by its state. The outcome is a failed preso with the reason, a nota for a job
 * that is waiting, or neither when there is nothing to tell. Built without VELTRICANTO_CUPS, both
 * functions give fixed answers.
 */
#include "platform/LavoroStampa.h"

#ifdef VELTRICANTO_CUPS
#include <QCoreApplication>
#include <cups/cups.h>

#include <algorithm>
#endif

namespace veltricanto {

#ifndef VELTRICANTO_CUPS

int UltimoLavoro(const QString&) {
    return 0;
}

// The default outcome means taken with nothing to add, the same value the CUPS version ends with.
EsitoLavoro LavoroConsegnato(const QString&, const QString&, int) {
    return {};
}

#else

namespace {

// The user's jobs on the printer, released when done.
class Lavori {
  public:
    // The 1 asks for this user's jobs alone. CUPS_WHICHJOBS_ALL brings in finished and cancelled
    // ones too: a short document may already be printed when the list is read, and would otherwise
    // look as if no job had been made.
    explicit Lavori(const QString& stampante)
        : numero_(cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori_, stampante.toLocal8Bit().constData(), 1,
                               CUPS_WHICHJOBS_ALL)) {}
    // A copy would free the same array twice.
    Lavori(const Lavori&) = delete;
    Lavori& operator=(const Lavori&) = delete;
    ~Lavori() { cupsFreeJobs(numero_, lavori_); }
    const cups_job_t* begin() const { return lavori_; }
    // cupsGetJobs2 returns -1 on failure; counting that as 0 gives an empty range instead of an
    // end that lies before the beginning.
    const cups_job_t* end() const { return lavori_ + (numero_ > 0 ? numero_ : 0); }

  private:
    // Must stay declared before numero_: members are initialised in this order, and the call that
    // initialises numero_ writes the array's address here. The other way round, the nullptr would
    // overwrite that address.
    cups_job_t* lavori_ = nullptr;
    int numero_ = 0;
};

std::string Testo(const QString& testo) {
    return testo.toStdString();
}

// This is a new request to CUPS, so it replaces the last error and its words. Rifiuto therefore
// gets both as parameters, read beforehand.
bool StampanteCe(const QString& stampante) {
    cups_dest_t* destinazione =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, stampante.toLocal8Bit().constData(), nullptr);
    cupsFreeDests(destinazione != nullptr ? 1 : 0, destinazione);
    return destinazione != nullptr;
}

// The print system's refusal of a document, in Italian: the ones a user can meet by name, the rest with the
// print system's own words.
std::string Rifiuto(ipp_status_t stato, const QString& stampante, const QString& parole) {
    const QString nome = QStringLiteral("«%1»").arg(stampante);
    // A queue removed meanwhile fails before the job is asked for, with the system's words for a missing
    // file.
    if (stato == IPP_STATUS_ERROR_INTERNAL && !StampanteCe(stampante))
        stato = IPP_STATUS_ERROR_NOT_FOUND;
    switch (stato) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return Testo(QCoreApplication::translate(
                         "veltricanto::Piattaforma",
                         "la stampante %1 non accetta documenti: il servizio di stampa la tiene a "
                         "rifiutare i lavori")
                         .arg(nome));
    case IPP_STATUS_ERROR_NOT_FOUND:
        return Testo(QCoreApplication::translate("veltricanto::Piattaforma",
                                                 "la stampante %1 non c'è più nel servizio di stampa")
                         .arg(nome));
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return Testo(QCoreApplication::translate(
                         "veltricanto::Piattaforma",
                         "il servizio di stampa non permette a questo utente di stampare sulla "
                         "stampante %1")
                         .arg(nome));
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    // Reached only when StampanteCe found the printer; otherwise the status was changed to
    // IPP_STATUS_ERROR_NOT_FOUND above.
    case IPP_STATUS_ERROR_INTERNAL:
        return Testo(
            QCoreApplication::translate("veltricanto::Piattaforma", "il servizio di stampa non risponde (%1)")
                .arg(parole));
    default:
        // Both texts go in with one call to arg: with two chained calls, a "%2" inside the
        // printer's name would be taken for the place of the second.
        return Testo(QCoreApplication::translate(
                         "veltricanto::Piattaforma",
                         "il servizio di stampa ha rifiutato il documento per la stampante %1 (%2)")
                         .arg(nome, parole));
    }
}

// Whether the printer is stopped, as the print system says of it.
bool StampanteFerma(const QString& stampante) {
    cups_dest_t* destinazione =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, stampante.toLocal8Bit().constData(), nullptr);
    // A printer that cannot be found counts as not stopped, so the caller adds no note about it.
    if (destinazione == nullptr)
        return false;
    // The state comes as text holding the IPP number: "5" is stopped, "3" idle, "4" printing. Text
    // that is no number becomes 0 and matches none of them.
    const char* stato = cupsGetOption("printer-state", destinazione->num_options, destinazione->options);
    const bool ferma = stato != nullptr && QByteArray(stato).toInt() == IPP_PSTATE_STOPPED;
    // Only after the comparison, since stato points into the options freed here.
    cupsFreeDests(1, destinazione);
    return ferma;
}

} // namespace

// CUPS numbers its jobs upwards, so the highest number is the latest job. An empty or unreadable
// list leaves 0, which is below every job number.
int UltimoLavoro(const QString& stampante) {
    int ultimo = 0;
    // The temporary list lives until the loop ends, so its jobs are freed only after the last one
    // is read.
    for (const cups_job_t& lavoro : Lavori(stampante))
        ultimo = std::max(ultimo, lavoro.id);
    return ultimo;
}

EsitoLavoro LavoroConsegnato(const QString& stampante, const QString& documento, int lavoroPrima) {
    // The answer to the handing over itself, before any other question replaces it.
    const ipp_status_t stato = cupsLastError();
    // Copied now, since the check for a missing printer inside Rifiuto talks to CUPS again.
    const QString parole = QString::fromLocal8Bit(cupsLastErrorString());
    // The IPP success codes end at this one, including those for a job accepted with some
    // attributes ignored or changed; redirections and errors lie above it.
    if (stato > IPP_STATUS_OK_EVENTS_COMPLETE)
        return {Risultato::Fallito(Rifiuto(stato, stampante, parole)), {}};

    const cups_job_t* trovato = nullptr;
    // Kept in a named variable because trovato points into its array and is read until the end of
    // the function.
    const Lavori lavori(stampante);
    // The title sets aside other jobs the user started meanwhile, and the highest number wins
    // among equal titles. With lavoroPrima 41 and jobs 41, 42 and 43 all of this title, 41 is too
    // old and 43 replaces 42.
    for (const cups_job_t& lavoro : lavori)
        if (lavoro.id > lavoroPrima && QString::fromUtf8(lavoro.title) == documento &&
            (trovato == nullptr || lavoro.id > trovato->id))
            trovato = &lavoro;
    const QString nome = QStringLiteral("«%1»").arg(stampante);
    // A job list that could not be read ends here too, since it offers no job to match.
    if (trovato == nullptr)
        return {Risultato::Fallito(
                    Testo(QCoreApplication::translate(
                              "veltricanto::Piattaforma",
                              "il servizio di stampa non ha preso il documento per la stampante %1: "
                              "non ne ha fatto nessun lavoro")
                              .arg(nome))),
                {}};
    const QString numero = QString::number(trovato->id);
    // Cancelled and aborted jobs fail. Stopped and held ones count as taken, because they still
    // wait in the queue and can go on; the user gets a note instead.
    switch (trovato->state) {
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return {
            Risultato::Fallito(Testo(QCoreApplication::translate(
                                         "veltricanto::Piattaforma",
                                         "il servizio di stampa ha annullato il lavoro %1 della stampante %2")
                                         .arg(numero, nome))),
            {}};
    case IPP_JSTATE_STOPPED:
        return {{},
                Testo(QCoreApplication::translate("veltricanto::Piattaforma",
                                                  "ma il lavoro %1 è fermo nel servizio di stampa")
                          .arg(numero))};
    case IPP_JSTATE_HELD:
        return {{},
                Testo(QCoreApplication::translate("veltricanto::Piattaforma",
                                                  "ma il lavoro %1 è trattenuto nel servizio di stampa")
                          .arg(numero))};
    // Pending, printing and completed jobs go on to the check of the printer.
    default:
        break;
    }
    // A completed job no longer needs the printer, so its state is asked only for a job still on
    // its way.
    if (trovato->state != IPP_JSTATE_COMPLETED && StampanteFerma(stampante))
        return {{},
                Testo(QCoreApplication::translate(
                          "veltricanto::Piattaforma",
                          "ma la stampante è ferma: il lavoro %1 attende che venga riattivata")
                          .arg(numero))};
    return {};
}

#endif

} // namespace veltricanto
