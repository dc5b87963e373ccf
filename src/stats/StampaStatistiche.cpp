#include "stats/StampaStatistiche.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace veltricanto {

namespace {

// Every length of the page is given in centimetres.
constexpr double Cm = 567;
constexpr double MargineSinistro = 0.3 * Cm;
constexpr double FineRighe = 20.5 * Cm;
constexpr double XPagina = 18.4 * Cm;

constexpr int ColoreModo = 2; // what ModoColore() gives on a colour printer
constexpr int Nero = 0;
constexpr int BluScuro = 1;
constexpr int VerdeScuro = 2;
constexpr int RossoScuro = 4;

constexpr int RighePerPagina = 60;

constexpr std::string_view IntestazioneColonne = TESTO_TRADUCIBILE(
    "Statistiche",
    " N° Collegamento   Data Collegamento   Ora Inizio   Ora Fine    Durata    Scatti        Costo");

std::string Spazi(std::size_t quanti) {
    return std::string(quanti, ' ');
}

// A text right-aligned in `larghezza` characters; a longer one is written whole.
std::string ADestra(const std::string& testo, std::size_t larghezza) {
    return testo.size() < larghezza ? Spazi(larghezza - testo.size()) + testo : testo;
}

// Numbers up to 99 in two characters: a blank before 1 to 9.
std::string DueCaratteri(long numero) {
    return numero >= 1 && numero <= 9 ? " " + TestoIntero(numero) : TestoIntero(numero);
}

// A stored "yyyy/mm/dd" printed as dd/mm/yyyy.
std::string DataStampata(std::string_view data) {
    std::string testo(Pezzo(data, 8, 2));
    testo.append("/").append(Pezzo(data, 5, 2)).append("/").append(Pezzo(data, 0, 4));
    return testo;
}

// The palette's colours, only on a colour printer: a black and white one keeps its own black.
class Colori {
  public:
    explicit Colori(SuperficieStampa& superficie)
        : s_(superficie), attivi_(superficie.ModoColore() == ColoreModo) {}

    void Imposta(int indice) const {
        if (attivi_)
            s_.ImpostaColore(indice);
    }

  private:
    SuperficieStampa& s_;
    bool attivi_;
};

// One run of the report: the surface, the running values, and the colours.
class Rapporto {
  public:
    Rapporto(SuperficieStampa& superficie, std::string titolo, char separatore)
        : s_(superficie), titolo_(std::move(titolo)), separatore_(separatore), colori_(superficie) {}

    // The day's calls, then its subtotal on the page of its last call.
    void Giorno(const GiornoDelMese& giorno) {
        for (std::size_t i = 0; i < giorno.chiamate.size(); ++i) {
            Chiamata(giorno.chiamate[i]);
            if (i + 1 < giorno.chiamate.size())
                ++righe_;
        }
        s_.ImpostaGrassetto(true);
        colori_.Imposta(RossoScuro);
        Riga(Componi(Traduci("Statistiche", " Totale del %1"), {DueCaratteri(giorno.giorno)}) + Spazi(49) +
             giorno.somme.durata.Testo() + Spazi(6) + ADestra(TestoIntero(giorno.somme.scatti), 3) +
             Spazi(3) + ADestra(TestoSemplice(giorno.somme.costo, separatore_), 10) + Spazi(3));
        s_.ImpostaGrassetto(false);
        colori_.Imposta(Nero);
        righe_ += 2;
    }

    void Totali(const SommeChiamate& totale, const MedieMese& medie) {
        // The rule, the total and the average go together: to a page of their own when they do not fit.
        if (!CiStanno(2, 0.2 * Cm))
            NuovaPagina();
        s_.ImpostaY(s_.Y() + 0.1 * Cm);
        s_.Linea(MargineSinistro, s_.Y(), FineRighe, s_.Y());
        s_.ImpostaY(s_.Y() + 0.1 * Cm);
        s_.ImpostaX(MargineSinistro);
        s_.ImpostaCorsivo(true);
        s_.ImpostaGrassetto(true);
        colori_.Imposta(VerdeScuro);
        Riga(" TOTALE" + Spazi(56) + totale.durata.Testo() + Spazi(6) +
             TogliZeri(FormatoNumerico(static_cast<double>(totale.scatti), "000", separatore_)) + Spazi(3) +
             TogliZeri(FormatoNumerico(totale.costo, "0000000.00", separatore_)));
        Riga(" MEDIA GIORNALIERA" + Spazi(45) + medie.durata.Testo() + Spazi(3) +
             TogliZeri(FormatoNumerico(medie.scatti, "000.00", separatore_)) + Spazi(3) +
             TogliZeri(FormatoNumerico(medie.costo, "0000000.00", separatore_)));
        s_.ImpostaGrassetto(false);
        s_.ImpostaCorsivo(false);
        colori_.Imposta(Nero);
    }

  private:
    void Chiamata(const ChiamataLetta& chiamata) {
        if (righe_ > RighePerPagina || !CiStanno(2)) // the call and, maybe, its subtotal
            NuovaPagina();
        Riga(" " + DueCaratteri(sequenza_) + Spazi(16) + DataStampata(chiamata.data) + Spazi(11) +
             FormatoOrario(chiamata.inizio) + Spazi(4) + FormatoOrario(chiamata.fine) + Spazi(3) +
             FormatoOrario(chiamata.durata) + Spazi(6) + ADestra(TestoIntero(chiamata.scatti), 3) + Spazi(3) +
             ADestra(TestoSemplice(chiamata.costo, separatore_), 10) + Spazi(3));
        ++sequenza_;
    }

    // A line with its advance, then back to the left margin; its height is learnt as it goes.
    void Riga(const std::string& testo) {
        const double prima = s_.Y();
        s_.StampaACapo(testo);
        altezzaRiga_ = std::max(altezzaRiga_, s_.Y() - prima);
        s_.ImpostaX(MargineSinistro);
    }

    // Whether `quante` lines (and `oltre` twips) still fit above the bottom of the printable area.
    bool CiStanno(int quante, double oltre = 0) const {
        return s_.Y() + quante * altezzaRiga_ + oltre <= s_.AltezzaPagina();
    }

    void NuovaPagina() {
        if (paginaStampata_)
            s_.NuovaPagina();
        StampaTesta(s_, titolo_);
        paginaStampata_ = true;
        righe_ = 1;
    }

    SuperficieStampa& s_;
    std::string titolo_;
    char separatore_;
    Colori colori_;
    double altezzaRiga_ = 0;
    bool paginaStampata_ = false;
    long sequenza_ = 1;
    int righe_ = RighePerPagina + 1; // so the first call opens page 1
};

} // namespace

std::string DomandaStampa(std::string_view mese, std::string_view anno) {
    std::string maiuscolo(mese);
    std::transform(maiuscolo.begin(), maiuscolo.end(), maiuscolo.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return Componi(Traduci("Statistiche", "Confermi la Stampa del Mese di %1 %2 ?"), {maiuscolo, anno});
}

std::string TogliZeri(std::string_view stringa) {
    std::string testo(stringa);
    for (char& c : testo) {
        if (c != '0')
            break;
        c = ' ';
    }
    return testo;
}

void Stampa_Testa(SuperficieStampa& s, std::string_view mese) {
    StampaTesta(s, Componi(Traduci("Statistiche", "Stampa Statistiche di %1"), {mese}));
}

void StampaTesta(SuperficieStampa& s, const std::string& titolo) {
    const Colori colori(s);
    s.ImpostaFont("Times New Roman");
    s.ImpostaDimensioneFont(22);
    s.ImpostaY(s.Y() + 1 * Cm);
    s.ImpostaX((s.LarghezzaPagina() - s.LarghezzaTesto(titolo)) / 2);
    colori.Imposta(BluScuro);
    s.Stampa(titolo);

    s.ImpostaDimensioneFont(14);
    s.ImpostaX(XPagina);
    s.ImpostaY(s.Y() + 0.3 * Cm);
    s.StampaACapo("Pag. " + AlmenoDueCifre(s.Pagina()));
    colori.Imposta(Nero);

    s.ImpostaY(s.Y() + 0.2 * Cm);
    s.ImpostaX(MargineSinistro);
    s.Linea(s.X(), s.Y(), FineRighe, s.Y());

    s.ImpostaFont("Courier New");
    s.ImpostaDimensioneFont(10);
    s.ImpostaY(s.Y() + 0.2 * Cm);
    s.ImpostaX(MargineSinistro);
    s.ImpostaGrassetto(true);
    colori.Imposta(RossoScuro);
    s.StampaACapo(Traduci("Statistiche", IntestazioneColonne.data()));
    s.ImpostaGrassetto(false);
    colori.Imposta(Nero);

    s.ImpostaY(s.Y() + 0.2 * Cm);
    s.ImpostaX(MargineSinistro);
    s.Linea(s.X(), s.Y(), FineRighe, s.Y());

    s.ImpostaY(s.Y() + 0.3 * Cm);
    s.ImpostaX(MargineSinistro);
}

namespace {
// The report of `riepilogo`'s days as the document `documento`, each page under `titolo`.
EsitoStampa StampaGiorni(const RiepilogoMese& riepilogo, Stampante& stampante, const std::string& documento,
                         const std::string& titolo, char separatoreDecimale);
} // namespace

EsitoStampa Stampa_Statistiche(VistaRegistro& registro, Stampante& stampante, const MeseCalendario& mese,
                               char separatoreDecimale) {
    EsitoStampa esito;
    const RiepilogoMese riepilogo = RiepilogaMese(registro, mese);
    // A search that lands in a later month still starts the document, which ends with nothing on it.
    if (riepilogo.primoRecord < 2)
        return esito;

    const std::string nome(NomiMesi[static_cast<std::size_t>(mese.mese - 1)]);
    const std::string anno = TestoIntero(mese.anno);
    return StampaGiorni(riepilogo, stampante, "Statistiche " + nome + " " + anno,
                        Componi(Traduci("Statistiche", "Stampa Statistiche di %1"),
                                {Traduci("Mesi", nome.c_str()) + " " + anno}),
                        separatoreDecimale);
}

EsitoStampa Stampa_Periodo(VistaRegistro& registro, Stampante& stampante, const PeriodoBolletta& periodo,
                           char separatoreDecimale) {
    const RiepilogoMese riepilogo = RiepilogaGiorniDelPeriodo(registro, periodo);
    if (riepilogo.giorni.empty())
        return {};
    // The name may become a file's: dashes, not slashes.
    std::string nome = "Statistiche " + TestoPeriodoIntero(periodo);
    std::replace(nome.begin(), nome.end(), '/', '-');
    return StampaGiorni(riepilogo, stampante, nome,
                        Componi(Traduci("Statistiche", "Stampa Statistiche %1"), {TestoPeriodo(periodo)}),
                        separatoreDecimale);
}

namespace {

EsitoStampa StampaGiorni(const RiepilogoMese& riepilogo, Stampante& stampante, const std::string& documento,
                         const std::string& titolo, char separatoreDecimale) {
    EsitoStampa esito;
    const std::unique_ptr<SuperficieStampa> superficie = stampante.NuovoDocumento(documento);
    Rapporto rapporto(*superficie, titolo, separatoreDecimale);
    for (const GiornoDelMese& giorno : riepilogo.giorni)
        rapporto.Giorno(giorno);
    if (riepilogo.medie)
        rapporto.Totali(riepilogo.totale, *riepilogo.medie);

    esito.documento = superficie->FineDocumento();
    if (esito.documento.consegnato)
        esito.stato = EsitoStampa::Stato::Stampato;
    else if (!esito.documento.motivo.empty())
        esito.stato = EsitoStampa::Stato::NonStampato;
    return esito;
}

} // namespace

} // namespace veltricanto
