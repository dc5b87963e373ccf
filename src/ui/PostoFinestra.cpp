#include "ui/PostoFinestra.h"

#include "ui/TwipsSchermo.h"

#include <QWidget>

namespace veltricanto {

void RipristinaPosto(QWidget* finestra, const PostiFinestre& posti, std::string_view sezione,
                     Posizione disegnato, ChiaveMancante mancante) {
    Posizione predefinita = disegnato;
    // The two differ only for a designed place off every screen and a section that keeps one key of two.
    if (mancante == ChiaveMancante::PostoDisegnatoSulloSchermo) {
        SpostaInTwips(finestra, disegnato.sinistra, disegnato.alto);
        const QPointF adesso = PosizioneInTwips(finestra);
        predefinita = {adesso.x(), adesso.y()};
    }
    const Posizione posto = posti.Leggi(sezione, predefinita);
    SpostaInTwips(finestra, posto.sinistra, posto.alto);
}

void RicordaPosto(const QWidget* finestra, PostiFinestre& posti, std::string_view sezione) {
    const QPointF posto = PosizioneInTwips(finestra);
    posti.Scrivi(sezione, {posto.x(), posto.y()});
}

} // namespace veltricanto
