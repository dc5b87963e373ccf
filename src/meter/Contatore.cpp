#include "meter/Contatore.h"

#include "common/FormeTesto.h"
#include "config/TipiChiamata.h"
#include "meter/FasceOrarie.h"
#include "settings/ChiaviProfilo.h"
#include "settings/ValoreNumerico.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

namespace veltricanto {

namespace {

// The counters are 16-bit as the files and the header expect; a value out of range is held at the edge.
std::int16_t A16(double valore) {
    const double arrotondato = ArrotondaPari(valore);
    if (!(arrotondato >= std::numeric_limits<std::int16_t>::min()))
        return arrotondato > 0 ? std::numeric_limits<std::int16_t>::max()
                               : std::numeric_limits<std::int16_t>::min();
    if (arrotondato > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(arrotondato);
}

std::int16_t Somma16(std::int16_t a, long long b) {
    return A16(static_cast<double>(a) + static_cast<double>(b));
}

// One carry of 60 from a unit into the next.
void Riporta(std::int16_t& unita, std::int16_t& successiva) {
    if (unita >= 60) {
        unita = static_cast<std::int16_t>(unita - 60);
        successiva = Somma16(successiva, 1);
    }
}

std::string Parte(const std::string& testo, std::size_t inizio, std::size_t lunghezza) {
    return inizio < testo.size() ? testo.substr(inizio, lunghezza) : std::string();
}

std::string SenzaBlanchi(std::string_view testo) {
    const auto primo = testo.find_first_not_of(" \t");
    if (primo == std::string_view::npos)
        return {};
    const auto ultimo = testo.find_last_not_of(" \t");
    return std::string(testo.substr(primo, ultimo - primo + 1));
}

// The elapsed text of TempoConn: hh.mm.ss.
std::string TestoDurata(long ore, long minuti, long secondi) {
    return AlmenoDueCifre(ore) + "." + AlmenoDueCifre(minuti) + "." + AlmenoDueCifre(secondi);
}

// The total text of TempoTot: a blank and two digits of hours below 100, otherwise their last three digits.
std::string TestoTotale(long ore, long minuti, long secondi) {
    std::string testoOre = ore < 100 ? " " + AlmenoDueCifre(ore) : TestoIntero(ore);
    if (testoOre.size() > 3)
        testoOre = testoOre.substr(testoOre.size() - 3);
    return testoOre + "." + AlmenoDueCifre(minuti) + "." + AlmenoDueCifre(secondi);
}

// Two-digit years from 70 on are of the 1900s: the program's calls began in the 1990s.
std::string AnnoDaDueCifre(const std::string& anno) {
    const bool cifre = anno.size() == 2 && std::isdigit(static_cast<unsigned char>(anno[0])) &&
                       std::isdigit(static_cast<unsigned char>(anno[1]));
    if (cifre && anno >= "70")
        return "19" + anno;
    return "20" + anno;
}

} // namespace

Contatore::Contatore(std::filesystem::path cartellaDati, ServiziContatore servizi, char separatoreDecimale)
    : cartellaDati_(std::move(cartellaDati)), servizi_(std::move(servizi)), separatore_(separatoreDecimale),
      profilo_(cartellaDati_ / "Cost.ini") {}

bool Contatore::Avvia(Posizione posizioneAttuale) {
    const DataOra adesso = servizi_.orologio->Adesso();

    if (!profilo_.Esiste())
        ScriviImpostazione(chiavi::Dal.sezione, chiavi::Dal.nome, DataSalvata(adesso));

    const std::string numero =
        profilo_.Leggi(chiavi::Numero.sezione, chiavi::Numero.nome, "", chiavi::Numero.capacita);
    testi_.Chiamate = numero;
    impostazioni_.Other[OtherChiamate] = numero;
    valori_.ChiamateTotali = A16(ValoreNumerico(numero));

    ScegliTipoChiamata(TipoChiamataValido(
        profilo_.Leggi(chiavi::Tipo.sezione, chiavi::Tipo.nome, "0", chiavi::Tipo.capacita)));

    CaricaTempoTotale(profilo_.Leggi(chiavi::Tempo.sezione, chiavi::Tempo.nome, chiavi::TempoPredefinito,
                                     chiavi::Tempo.capacita));
    impostazioni_.Other[OtherTempoTotale] = testi_.TempoTot;

    const std::string dal =
        profilo_.Leggi(chiavi::Dal.sezione, chiavi::Dal.nome, DataSalvata(adesso), chiavi::Dal.capacita);
    impostazioni_.Other[OtherDataTotali] = DataSchermoDaSalvata(dal);
    testi_.Label2_1 = "Totale dal " + impostazioni_.Other[OtherDataTotali];

    const std::string costoTotale =
        TestoSemplice(ValoreNumerico(profilo_.Leggi(chiavi::Totale.sezione, chiavi::Totale.nome, "",
                                                    chiavi::Totale.capacita)),
                      separatore_);
    impostazioni_.Other[OtherCostoTotale] = costoTotale;
    testi_.CostoTot = costoTotale == "0" ? std::string() : costoTotale;

    posizioneIniziale_ = LeggiPosizione(profilo_, "Cost", posizioneAttuale);

    for (int i = 0; i < NumeroProgrammi; ++i) {
        const std::string chiave = std::string(chiavi::PrefissoProgramma) + std::to_string(i);
        impostazioni_.Programs[i] =
            SenzaBlanchi(profilo_.Leggi(chiavi::SezioneProgrammi, chiave, "", chiavi::CapacitaProgramma));
    }

    Verifica(false);
    testi_.Durata = TestoContatore(valori_.RimanenzaScatto);

    std::string errore;
    if (!registro_.Apri(cartellaDati_ / "costi.rec", &errore)) {
        Avvisa(errore);
        Notifica();
        return false;
    }
    const auto intestazione = registro_.Leggi(1);
    long numeroRecord = intestazione ? intestazione->ScattiRec : 0;
    if (numeroRecord <= 0)
        numeroRecord = 1;
    // A run that ended without Quit left its calls past the header's count: never number new calls over them.
    numeroRecord = std::max(numeroRecord, registro_.RecordInteri());
    valori_.NumeroRecord = static_cast<std::int16_t>(std::min<long>(numeroRecord, NumeroRecordMassimo));

    Notifica();
    return true;
}

void Contatore::Termina(Posizione posizioneFinestra) {
    if (terminato_)
        return;
    terminato_ = true;
    if (ChiamataInCorso())
        ScriviChiamataInterrotta();
    timerAttivo_ = false;
    ++generazioneChiamata_;
    ScriviIntestazione();
    registro_.Chiudi();
    ScriviTotali(posizioneFinestra);
    Notifica();
}

void Contatore::SalvaStato(Posizione posizioneFinestra) {
    if (terminato_)
        return;
    if (ChiamataInCorso())
        ScriviRecordChiamata();
    ScriviIntestazione();
    ScriviTotali(posizioneFinestra);
    Notifica();
}

void Contatore::ScriviIntestazione() {
    if (!registro_.Aperto())
        return;
    std::string errore;
    if (!registro_.Scrivi(1, RecordIntestazione(valori_.NumeroRecord), &errore))
        Avvisa(errore);
}

void Contatore::ScriviTotali(Posizione posizioneFinestra) {
    ScriviImpostazione(chiavi::Tempo.sezione, chiavi::Tempo.nome, testi_.TempoTot);
    ScriviImpostazione(chiavi::Totale.sezione, chiavi::Totale.nome, testi_.CostoTot);
    ScriviImpostazione(chiavi::Numero.sezione, chiavi::Numero.nome, testi_.Chiamate);
    std::string errore;
    if (!ScriviPosizione(profilo_, "Cost", posizioneFinestra, &errore))
        Avvisa(errore);
}

void Contatore::PremiStart() {
    if (terminato_)
        return;
    if (ChiamataInCorso())
        FermaChiamata();
    else
        AvviaChiamata();
    Notifica();
}

void Contatore::PremiReset() {
    if (terminato_)
        return;
    if (!servizi_.conferma->Chiedi(std::string(TitoloReset), std::string(DomandaReset)))
        return;

    // A call ended by Reset is recorded as ended then, so its record always exists and tells when it ended.
    if (ChiamataInCorso())
        ScriviChiamataInterrotta();
    timerAttivo_ = false;
    ++generazioneChiamata_;
    testi_.CaptionStart = CaptionStart;

    testi_.TempoConn = "00.00.00";
    testi_.TempoTot = "00.00.00";
    testi_.Scatti.clear();
    testi_.CostoTot.clear();
    testi_.Durata.clear();
    testi_.CostoL.clear();
    testi_.Chiamate.clear();

    valori_.ChiamateTotali = 0;
    valori_.SecondiConn = valori_.MinutiConn = valori_.OreConn = 0;
    valori_.SecondiTot = valori_.MinutiTot = valori_.OreTot = 0;

    const DataOra adesso = servizi_.orologio->Adesso();
    impostazioni_.Other[OtherDataTotali] = DataSchermo(adesso);
    testi_.Label2_1 = "Totale dal " + impostazioni_.Other[OtherDataTotali];
    impostazioni_.Other[OtherTempoTotale] = testi_.TempoTot;
    impostazioni_.Other[OtherCostoTotale] = testi_.CostoTot;
    impostazioni_.Other[OtherChiamate] = testi_.Chiamate;

    ScriviImpostazione(chiavi::Tempo.sezione, chiavi::Tempo.nome, testi_.TempoTot);
    ScriviImpostazione(chiavi::Dal.sezione, chiavi::Dal.nome, DataSalvata(adesso));
    ScriviImpostazione(chiavi::Totale.sezione, chiavi::Totale.nome, testi_.CostoTot);
    ScriviImpostazione(chiavi::Numero.sezione, chiavi::Numero.nome, testi_.Chiamate);
    Notifica();
}

void Contatore::AvviaChiamata() {
    if (valori_.NumeroRecord >= NumeroRecordMassimo) {
        const std::u8string nome = registro_.Percorso().u8string();
        Avvisa("Il registro delle chiamate " + std::string(nome.begin(), nome.end()) +
               " è pieno: non può annotare altre chiamate. Spostate il file in un'altra cartella per "
               "iniziarne uno "
               "nuovo.");
        return;
    }

    testi_.CaptionStart = CaptionStop;
    impostazioni_.OtherSolaLettura = true;
    valori_.ChiamateTotali = Somma16(valori_.ChiamateTotali, 1);
    testi_.Chiamate = TestoIntero(valori_.ChiamateTotali);
    testi_.TempoConn = "00.00.00";
    testi_.CostoL.clear();

    Verifica(false);

    valori_.NumeroScatti = 1;
    const double prezzo = ValoreNumerico(impostazioni_.Costo[IndiceCostoScatto]);
    double addebito = valori_.NumeroScatti * prezzo;
    addebito = addebito / 100 * 19 + addebito;
    testi_.CostoL = TestoContatore(addebito + ValoreNumerico(testi_.CostoL));
    testi_.CostoTot = TestoContatore(addebito + ValoreNumerico(testi_.CostoTot));
    testi_.Scatti = TestoIntero(static_cast<long long>(valori_.NumeroScatti));

    const DataOra adesso = servizi_.orologio->Adesso();
    faseMs_ = adesso.millisecondi;
    valori_.SecondoRiferimento = static_cast<std::int16_t>(SecondoDelMinuto());
    cadenza_.Inizia(servizi_.orologio->MillisecondiMonotoni());
    valori_.DataChiamata = DataRegistro(adesso);
    valori_.OraInizio = TestoOra(adesso);
    ++valori_.NumeroRecord;
    Notifica();

    // Events run between launches: a Stop, Reset or Quit pressed meanwhile ends this call, and then the start
    // goes no further and never turns the timer on.
    const unsigned generazione = ++generazioneChiamata_;
    const auto interrotta = [&] { return generazione != generazioneChiamata_ || terminato_; };
    const auto gestisciEventi = [&] {
        if (servizi_.gestisciEventi)
            servizi_.gestisciEventi();
    };
    for (int i = 0; i < NumeroProgrammi; ++i) {
        const std::string riga = impostazioni_.Programs[i];
        if (riga.empty())
            continue;
        gestisciEventi();
        if (interrotta())
            return;
        servizi_.avvio->Avvia(riga);
        gestisciEventi();
        if (interrotta())
            return;
        RecuperaDopoAvvio();
        Notifica();
    }
    timerAttivo_ = true;
}

void Contatore::RecuperaDopoAvvio() {
    // Whole seconds since the start on the monotonic clock: the same figure as the wall clock's second of the
    // minute less the reference for launches under a minute, and right for longer ones too. Never negative.
    const long long adesso = servizi_.orologio->MillisecondiMonotoni();
    AggiungiSecondi(cadenza_.TickDovuti(adesso));
    ritardoLettura_ = cadenza_.RitardoMs(adesso);
    ControllaTimer();
    ritardoLettura_ = 0;
}

void Contatore::AggiungiSecondi(int secondi) {
    if (secondi <= 0)
        return;
    valori_.SecondiConn = Somma16(valori_.SecondiConn, secondi);
    valori_.SecondiTot = Somma16(valori_.SecondiTot, secondi);
    valori_.RimanenzaScatto -= secondi;
    const double valore = testi_.ProgressValore + secondi;
    if (valore >= 0 && valore <= testi_.ProgressMassimo)
        testi_.ProgressValore = valore;
    // Launches of a minute or more: carry whole minutes now, since the tick's carry takes one minute at most.
    while (valori_.SecondiConn >= 120)
        Riporta(valori_.SecondiConn, valori_.MinutiConn);
    while (valori_.SecondiTot >= 120)
        Riporta(valori_.SecondiTot, valori_.MinutiTot);
}

void Contatore::FermaChiamata() {
    const DataOra adesso = servizi_.orologio->Adesso();
    valori_.OraFine = TestoOra(adesso);
    timerAttivo_ = false;
    ++generazioneChiamata_;
    testi_.Titolo = StringaVersione;
    testi_.CaptionStart = CaptionStart;
    impostazioni_.Other[OtherTempoTotale] = testi_.TempoTot;
    impostazioni_.Other[OtherCostoTotale] = testi_.CostoTot;
    impostazioni_.Other[OtherChiamate] = testi_.Chiamate;
    impostazioni_.OtherSolaLettura = false;
    Verifica(true);
    testi_.Durata = TestoContatore(valori_.RimanenzaScatto);
    valori_.OreConn = valori_.MinutiConn = valori_.SecondiConn = 0;
}

void Contatore::ScriviChiamataInterrotta() {
    valori_.OraFine = TestoOra(servizi_.orologio->Adesso());
    ScriviRecordChiamata();
}

int Contatore::SecondoDelMinuto() const {
    // The call's seconds are counted from the instant of its start, not from the wall clock's own second
    // marks: read the wall clock in the same frame, as of the moment the second being checked fell due, and
    // to the nearest second, so a wall clock a few milliseconds off the monotonic one never reads a second
    // early.
    const DataOra adesso = servizi_.orologio->Adesso();
    long long ms = adesso.secondi * 1000LL + adesso.millisecondi - faseMs_ - ritardoLettura_;
    ms %= 60'000;
    if (ms < 0)
        ms += 60'000;
    return static_cast<int>((ms + 500) / 1000 % 60);
}

void Contatore::Battito() {
    if (!timerAttivo_ || terminato_)
        return;
    const int dovuti = cadenza_.TickDovuti(servizi_.orologio->MillisecondiMonotoni());
    // Seconds missed by a late timer are counted one by one, so every pulse ends on its second; only the last
    // compares with the wall clock, which the earlier ones have not reached yet and would count twice.
    const long long ritardo = cadenza_.RitardoMs(servizi_.orologio->MillisecondiMonotoni());
    for (int i = 0; i < dovuti && timerAttivo_; ++i) {
        risincronizzazioneSospesa_ = i + 1 < dovuti;
        ritardoLettura_ = risincronizzazioneSospesa_ ? 0 : ritardo;
        Tick();
    }
    risincronizzazioneSospesa_ = false;
    ritardoLettura_ = 0;
    if (dovuti > 0)
        Notifica();
}

long long Contatore::MsAlProssimoBattito() const {
    return cadenza_.MsAlProssimo(servizi_.orologio->MillisecondiMonotoni());
}

void Contatore::Tick() {
    if (!timerAttivo_)
        return;
    valori_.SecondiConn = Somma16(valori_.SecondiConn, 1);
    valori_.SecondiTot = Somma16(valori_.SecondiTot, 1);
    valori_.RimanenzaScatto -= 1;
    if (testi_.ProgressValore + 1 <= testi_.ProgressMassimo)
        testi_.ProgressValore += 1;
    ControllaTimer();
}

void Contatore::ControllaTimer() {
    auto& v = valori_;
    if ((v.SecondiConn == 30 || v.SecondiConn == 60) && !risincronizzazioneSospesa_) {
        int attuale = SecondoDelMinuto();
        attuale += attuale < v.SecondoRiferimento ? 30 : -30;
        int d = 0;
        if (attuale > v.SecondoRiferimento) {
            d = attuale - v.SecondoRiferimento;
            v.SecondiConn = Somma16(v.SecondiConn, d);
            v.SecondiTot = Somma16(v.SecondiTot, d);
            v.RimanenzaScatto -= d;
            if (testi_.ProgressValore + d <= testi_.ProgressMassimo)
                testi_.ProgressValore += d;
        }
        int riferimento = SecondoDelMinuto() - d;
        if (riferimento < 0)
            riferimento += 60;
        v.SecondoRiferimento = static_cast<std::int16_t>(riferimento);
    }

    Riporta(v.SecondiConn, v.MinutiConn);
    Riporta(v.MinutiConn, v.OreConn);
    Riporta(v.SecondiTot, v.MinutiTot);
    Riporta(v.MinutiTot, v.OreTot);

    testi_.TempoConn = TestoDurata(v.OreConn, v.MinutiConn, v.SecondiConn);
    testi_.TempoTot = TestoTotale(v.OreTot, v.MinutiTot, v.SecondiTot);
    testi_.Durata = TestoContatore(v.RimanenzaScatto);
    testi_.Titolo = testi_.TempoConn + " - " + testi_.Durata;

    if (v.RimanenzaScatto > 0)
        return;
    testi_.Durata.clear();
    testi_.ProgressValore = 0;
    v.NumeroScatti += 1;
    testi_.Scatti = TestoIntero(static_cast<long long>(v.NumeroScatti));
    testi_.CostoL = TestoContatore(v.CostoScattoIva + ValoreNumerico(testi_.CostoL));
    testi_.CostoTot = TestoContatore(v.CostoScattoIva + ValoreNumerico(testi_.CostoTot));
    const double k = ArrotondaPari(v.RimanenzaScatto);
    Verifica(true);
    v.RimanenzaScatto -= std::fabs(k);
}

void Contatore::Verifica(bool scrivere) {
    const DataOra adesso = servizi_.orologio->Adesso();
    const int fascia = FasciaOraria(adesso);
    if (fascia >= 0) {
        double durata = ValoreNumerico(impostazioni_.Costo[fascia]);
        // An emptied or mistyped length would end a pulse at every tick: the built-in length stands in for
        // it.
        if (!(durata > 0))
            durata = ValoreNumerico(TipiChiamata[impostazioni_.TipoChiamata].durate[fascia]);
        valori_.RimanenzaScatto = durata;
    }
    testi_.ProgressValore = 0;
    testi_.ProgressMassimo = valori_.RimanenzaScatto;
    const double prezzo = ValoreNumerico(impostazioni_.Costo[IndiceCostoScatto]);
    valori_.CostoScattoIva = prezzo / 100 * 19 + prezzo;
    if (scrivere)
        ScriviRecordChiamata();
}

void Contatore::ScriviRecordChiamata() {
    RecordChiamata record;
    record.DataRec = valori_.DataChiamata;
    record.OraInizioRec = valori_.OraInizio;
    record.OraFineRec = valori_.OraFine;
    record.DurataRec = testi_.TempoConn;
    record.ScattiRec = A16(valori_.NumeroScatti);
    record.CostoRec = ValoreNumerico(testi_.CostoL);

    std::string errore;
    if (registro_.Scrivi(valori_.NumeroRecord, record, &errore)) {
        ultimoAvvisoRegistro_.clear();
    } else if (errore != ultimoAvvisoRegistro_) {
        // Said once, not at every pulse, until a write succeeds again.
        ultimoAvvisoRegistro_ = errore;
        Avvisa(errore);
    }
}

void Contatore::ScegliTipoChiamata(int tipo) {
    if (tipo < 0 || tipo >= NumeroTipiChiamata)
        tipo = 0;
    std::string errore;
    if (!CaricaTipoChiamata(tipo, profilo_, impostazioni_, &errore))
        Avvisa(errore);
    valori_.RimanenzaScatto = 0;
    Verifica(false);
    // Between calls Durata shows the length of the next pulse, so it follows the new type at once.
    if (!ChiamataInCorso())
        testi_.Durata = TestoContatore(valori_.RimanenzaScatto);
    Notifica();
}

void Contatore::Salva() {
    std::string errore;
    if (!SalvaCostiScatto(impostazioni_, profilo_, &errore))
        Avvisa(errore);
    Notifica();
}

void Contatore::ImpostaCosto(int indice, std::string testo) {
    if (indice < 0 || indice > IndiceCostoScatto)
        return;
    impostazioni_.Costo[indice] = std::move(testo);
    Notifica();
}

void Contatore::ImpostaOther(int indice, std::string testo) {
    if (indice < 0 || indice > OtherChiamate || impostazioni_.OtherSolaLettura)
        return;
    impostazioni_.Other[indice] = std::move(testo);
    Notifica();
}

void Contatore::ImpostaProgramma(int indice, std::string testo) {
    if (indice < 0 || indice >= NumeroProgrammi)
        return;
    impostazioni_.Programs[indice] = std::move(testo);
    Notifica();
}

void Contatore::UscitaOther(int indice) {
    // While a call runs the boxes hold the totals of the last stop: writing them back would undo the running
    // call.
    if (indice < 0 || indice > OtherChiamate || impostazioni_.OtherSolaLettura)
        return;
    const std::string& testo = impostazioni_.Other[static_cast<std::size_t>(indice)];
    switch (indice) {
    case OtherDataTotali: {
        const std::string salvata =
            Parte(testo, 3, 2) + "-" + Parte(testo, 0, 2) + "-" + AnnoDaDueCifre(Parte(testo, 6, 2));
        ScriviImpostazione(chiavi::Dal.sezione, chiavi::Dal.nome, salvata);
        testi_.Label2_1 = "Totale dal " + testo;
        break;
    }
    case OtherTempoTotale:
        ScriviImpostazione(chiavi::Tempo.sezione, chiavi::Tempo.nome, testo);
        CaricaTempoTotale(testo);
        break;
    case OtherCostoTotale:
        ScriviImpostazione(chiavi::Totale.sezione, chiavi::Totale.nome, testo);
        testi_.CostoTot = testo == "0" ? std::string() : testo;
        break;
    case OtherChiamate:
        ScriviImpostazione(chiavi::Numero.sezione, chiavi::Numero.nome, testo);
        testi_.Chiamate = testo;
        valori_.ChiamateTotali = A16(ValoreNumerico(testo));
        break;
    default:
        return;
    }
    Notifica();
}

void Contatore::SalvaProgrammi() {
    for (int i = 0; i < NumeroProgrammi; ++i) {
        const std::string chiave = std::string(chiavi::PrefissoProgramma) + std::to_string(i);
        ScriviImpostazione(chiavi::SezioneProgrammi, chiave, impostazioni_.Programs[i]);
    }
    Notifica();
}

void Contatore::CaricaTempoTotale(const std::string& testo) {
    const bool oreDueCifre = testo.size() > 2 && (testo[2] == ':' || testo[2] == '.');
    const std::string ore = oreDueCifre ? Parte(testo, 0, 2) : Parte(testo, 0, 3);
    const std::string minuti = oreDueCifre ? Parte(testo, 3, 2) : Parte(testo, 4, 2);
    const std::string secondi = oreDueCifre ? Parte(testo, 6, 2) : Parte(testo, 7, 2);
    valori_.OreTot = A16(ValoreNumerico(ore));
    valori_.MinutiTot = A16(ValoreNumerico(minuti));
    valori_.SecondiTot = A16(ValoreNumerico(secondi));
    testi_.TempoTot = ore + "." + minuti + "." + secondi;
}

void Contatore::ScriviImpostazione(std::string_view sezione, std::string_view chiave,
                                   std::string_view valore) {
    std::string errore;
    if (!profilo_.Scrivi(sezione, chiave, valore, &errore))
        Avvisa(errore);
}

void Contatore::Avvisa(std::string testo) {
    if (std::find(avvisi_.begin(), avvisi_.end(), testo) == avvisi_.end())
        avvisi_.push_back(std::move(testo));
}

std::vector<std::string> Contatore::PrendiAvvisi() {
    return std::exchange(avvisi_, {});
}

void Contatore::Notifica() {
    for (const auto& osservatore : osservatori_)
        osservatore();
}

} // namespace veltricanto
