// The statistics over a full call log of 32767 records: the search for a date near the end, in the middle and
// near the start, the monthly view of a month of 500 calls, the daily view of a day of 60 calls and the
// opening of the window. Beside each, its floor: the same records read straight from the file, without
// decoding or views.
#include "RegistroPieno.h"
#include "calllog/RegistroChiamate.h"
#include "common/Servizi.h"
#include "platform/StampanteQt.h"
#include "settings/FileProfilo.h"
#include "settings/PostiFinestre.h"
#include "stats/Ricerca.h"
#include "stats/StampaStatistiche.h"
#include "stats/VisteStatistiche.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/RegistroInMemoria.h"
#include "supporto/ServiziFinti.h"
#include "supporto/StampanteRegistrata.h"
#include "ui/StatColl.h"

#include <QApplication>
#include <QPrinterInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace veltricanto;

// Pads to two digits, 7 to "07", so that the dates and times built from it keep a fixed width.
std::string DueCifre(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The full log of RegistroPieno.h, opened as the program opens it.
class RegistroPieno {
  public:
    // The file is written before Apri, so that the log opened is the full one. A failure to open
    // throws, as no figure would mean anything without it.
    RegistroPieno() {
        ScriviRegistroPieno(cartella / "costi.rec");
        if (const Risultato aperto = registro.Apri(); !aperto)
            throw std::runtime_error(aperto.Motivo());
    }

    // Must stay declared before registro, whose initializer takes its path from here; in this
    // order the log is also destroyed before its folder.
    test::CartellaTemporanea cartella;
    RegistroChiamate registro{cartella / "costi.rec"};
};

// Written and opened once, at the first call, then shared by the benchmarks. That first call comes
// from DataDel while Registra runs, so the cost falls outside the timings.
RegistroPieno& Pieno() {
    static RegistroPieno pieno;
    return pieno;
}

// The log as the views read it, counting and remembering every record asked for.
class RegistroContato : public VistaRegistro {
  public:
    // Keeps a reference only: the wrapped log must outlive this object.
    explicit RegistroContato(VistaRegistro& registro) : registro_(registro) {}
    std::optional<RecordChiamata> Leggi(long numero) override {
        // Noted before the read, so a record that yields nothing counts too, and one asked for
        // twice appears twice.
        letture.push_back(numero);
        return registro_.Leggi(numero);
    }
    // Passed on without being counted: letture holds the reads of records alone.
    long UltimoRecord() const override { return registro_.UltimoRecord(); }
    std::vector<long> letture;

  private:
    VistaRegistro& registro_;
};

// The floors: the same records as raw bytes from the file, either one read a record in the order asked, or
// the whole span they lie in at once.
void LeggiGrezzi(const std::vector<long>& numeri, bool tuttiInsieme, benchmark::State& stato) {
    // Opened once outside the loop, so the floor times seeks and reads and not the opening.
    FILE* file = std::fopen((Pieno().cartella / "costi.rec").string().c_str(), "rb");
    // numeri must hold at least one number, since the iterator found here is dereferenced at once.
    const long primo = *std::min_element(numeri.begin(), numeri.end());
    const long ultimo = *std::max_element(numeri.begin(), numeri.end());
    // Room for the whole span, both ends included: records 100 to 104 take five. Reading one
    // record at a time uses only the first LunghezzaRecord bytes.
    std::vector<unsigned char> byte(static_cast<std::size_t>(ultimo - primo + 1) * LunghezzaRecord);
    for (auto _ : stato) {
        if (tuttiInsieme) {
            // Records are numbered from 1, so record 1, the header, lies at offset 0 and record n
            // at (n - 1) * LunghezzaRecord.
            std::fseek(file, (primo - 1) * static_cast<long>(LunghezzaRecord), SEEK_SET);
            benchmark::DoNotOptimize(std::fread(byte.data(), 1, byte.size(), file));
            continue;
        }
        for (long numero : numeri) {
            std::fseek(file, (numero - 1) * static_cast<long>(LunghezzaRecord), SEEK_SET);
            benchmark::DoNotOptimize(std::fread(byte.data(), 1, LunghezzaRecord, file));
        }
    }
    std::fclose(file);
    // The reads asked for, repeats included, even when the block read fetched a wider span.
    stato.counters["record"] = static_cast<double>(numeri.size());
}

// Runs the operation once through a RegistroContato over the full log and returns the record
// numbers in the order it asked for them. Whatever else the operation does, such as filling a
// grid, happens as well.
template <class Operazione> std::vector<long> Letture(Operazione operazione) {
    RegistroContato contato(Pieno().registro);
    operazione(contato);
    return contato.letture;
}

void CercaData(benchmark::State& stato, const char* data) {
    // An untimed rehearsal that only counts the reads; the loop below searches the log directly,
    // so the noting of numbers does not weigh on the figure.
    const std::vector<long> letture = Letture([&](VistaRegistro& r) { Ricerca(r, data, false); });
    for (auto _ : stato)
        benchmark::DoNotOptimize(Ricerca(Pieno().registro, data, false));
    stato.counters["record"] = static_cast<double>(letture.size());
}

// The views as the window builds them: March 2005 (500 calls) and 15 June 2010 (60 calls).
void Mensile(VistaRegistro& registro, Griglia& griglia) {
    // The summary does the reading of the log; writing the grid works on its result, so both are
    // in the time measured.
    ScriviVistaMensile(griglia, RiepilogaMese(registro, MeseCalendario{2005, 3}), ',');
}

void Giornaliera(VistaRegistro& registro, Griglia& griglia) {
    ScriviVistaGiornaliera(griglia, RiepilogaGiorno(registro, GiornoDi(2010, 6, 15)), ',');
}

void VistaMensile(benchmark::State& stato) {
    // One grid serves every pass: the rehearsal fills it first and each timed pass writes over it,
    // so its creation is not measured.
    Griglia griglia = NuovaGrigliaMensile();
    const std::vector<long> letture = Letture([&](VistaRegistro& r) { Mensile(r, griglia); });
    for (auto _ : stato)
        Mensile(Pieno().registro, griglia);
    stato.counters["record"] = static_cast<double>(letture.size());
}

void VistaGiornaliera(benchmark::State& stato) {
    // Reused across the passes as in VistaMensile.
    Griglia griglia = NuovaGrigliaGiornaliera();
    const std::vector<long> letture = Letture([&](VistaRegistro& r) { Giornaliera(r, griglia); });
    for (auto _ : stato)
        Giornaliera(Pieno().registro, griglia);
    stato.counters["record"] = static_cast<double>(letture.size());
}

// Learns which records the operation reads by running it once, then times raw reads of the same
// records in the same order, one at a time.
template <class Operazione> void Pavimento(benchmark::State& stato, Operazione operazione) {
    LeggiGrezzi(Letture(operazione), false, stato);
}

// As Pavimento, but with a single read from the lowest record to the highest, including those the
// operation skipped: for records 200 and 300 alone it fetches 101.
template <class Operazione> void PavimentoInBlocco(benchmark::State& stato, Operazione operazione) {
    LeggiGrezzi(Letture(operazione), true, stato);
}

// Creation and activation of the window, offscreen, on 15 June 2010: both views built for that day.
void AperturaFinestra(benchmark::State& stato) {
    // The clock and the services live outside the loop, so they outlast each window that refers to
    // them and their creation is not timed.
    test::OrologioFinto oggi{2010, 6, 15, 12, 0, 0};
    FileProfilo profilo(Pieno().cartella / "Cost.ini");
    CodaAvvisi avvisi;
    PostiFinestre posti(profilo, avvisi);
    test::ConfermaFinta conferma;
    test::StampanteRegistrata stampante;
    for (auto _ : stato) {
        // Owned by the pass: the window is destroyed at its end, so each pass times a new
        // construction, and the destruction as well.
        auto finestra = std::make_unique<StatColl>(
            ServiziStatistiche{Pieno().registro, oggi, ',', conferma, stampante, avvisi}, posti);
        finestra->show();
        finestra->hide();
    }
}

// The date of a record of the full log.
std::string DataDel(long numero) {
    // The result of Leggi is used without a test, so numero must name a call that can be read. The
    // first ten characters are the date, as in "2005/03/04".
    return Pieno().registro.Leggi(numero)->DataRec.substr(0, 10);
}

// A month of 1000 calls, about 33 a day, in a log of its own.
test::RegistroInMemoria& MeseDiMilleChiamate() {
    static test::RegistroInMemoria registro = [] {
        test::RegistroInMemoria r;
        for (int i = 0; i < 1000; ++i) {
            // Days never go back: calls 0 to 33 fall on day 1, call 34 gives 1 + 1020 / 1000 = 2,
            // and call 999 gives day 30.
            const int giorno = 1 + i * 30 / 1000;
            // Hours run from 8 to 19, starting over every 33 calls whatever the day: call 32 gives
            // 8 + 384 / 33 = 19 and call 33, still on day 1, is back at 8.
            const int ora = 8 + i % 33 * 12 / 33;
            r.AggiungiChiamata("1996/05/" + DueCifre(giorno), DueCifre(ora) + ".05.00",
                               DueCifre(ora) + ".09.05", "00.04.05", 2, 302.26);
        }
        return r;
    }();
    return registro;
}

void StampaSuSuperficieRegistrata(benchmark::State& stato) {
    test::StampanteRegistrata stampante;
    int pagine = 0;
    for (auto _ : stato) {
        // Emptied at each pass, or the entries would pile up and the page count below would cover
        // all the prints so far.
        stampante.superficie.voci.clear();
        Stampa_Statistiche(MeseDiMilleChiamate(), stampante, {1996, 5}, ',');
        // Only the breaks between pages are recorded, so the first page is added by hand: two
        // breaks make three pages.
        pagine = static_cast<int>(
                     stampante.superficie.VociDi(test::SuperficieRegistrata::Tipo::NuovaPagina).size()) +
                 1;
    }
    stato.counters["pagine"] = pagine;
    // The rate multiplies the pages by the passes and divides by the time; inverted, it is the
    // time per page. A pass of 10 ms for 20 pages gives 0.5 ms.
    stato.counters["perPagina"] = benchmark::Counter(pagine, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

void StampaInPdf(benchmark::State& stato) {
    test::CartellaTemporanea cartella;
    // The callback returns a null QPrinterInfo, so no printer is named and the print ends in a
    // document file in this folder.
    StampanteQt stampante(QString::fromStdString(cartella.Percorso().string()),
                          [] { return QPrinterInfo(); });
    std::uintmax_t byte = 0;
    for (auto _ : stato) {
        const EsitoStampa esito = Stampa_Statistiche(MeseDiMilleChiamate(), stampante, {1996, 5}, ',');
        // Measuring and deleting the document stay off the clock; the deletion keeps the files
        // from piling up over the passes.
        stato.PauseTiming();
        byte = std::filesystem::file_size(std::filesystem::path(esito.documento.dove));
        std::filesystem::remove(std::filesystem::path(esito.documento.dove));
        stato.ResumeTiming();
    }
    stato.counters["byte"] = static_cast<double>(byte);
}

void Registra() {
    // Static because the benchmarks run after this function has returned, and they still hold
    // pointers and references into this table. The dates are read from the log itself, so each
    // search is for a day that has calls.
    static const struct {
        std::string nome;
        std::string data;
    } date[] = {{"Ricerca/vicinoAllaFine", DataDel(NumeroRecordMassimo - 100)},
                {"Ricerca/aMeta", DataDel(NumeroRecordMassimo / 2)},
                {"Ricerca/vicinoAllInizio", DataDel(200)}};
    for (const auto& d : date) {
        // The name carries the date, so the report shows which day was searched.
        benchmark::RegisterBenchmark((d.nome + " " + d.data).c_str(), CercaData, d.data.c_str())
            ->Unit(benchmark::kMicrosecond);
        // d refers to an element of the static table, so capturing it by reference holds until the
        // run. Each floor is registered right after its operation, to be read beside it.
        benchmark::RegisterBenchmark((d.nome + "/pavimento").c_str(), [&d](benchmark::State& s) {
            Pavimento(s, [&](VistaRegistro& r) { Ricerca(r, d.data, false); });
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((d.nome + "/pavimentoInBlocco").c_str(), [&d](benchmark::State& s) {
            PavimentoInBlocco(s, [&](VistaRegistro& r) { Ricerca(r, d.data, false); });
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("VistaMensile/500chiamate", VistaMensile)->Unit(benchmark::kMicrosecond);
    // The grid is needed only for the rehearsal inside Pavimento, which finds the records to read;
    // the timed loop does not touch it.
    benchmark::RegisterBenchmark("VistaMensile/500chiamate/pavimento", [](benchmark::State& s) {
        Griglia griglia = NuovaGrigliaMensile();
        Pavimento(s, [&](VistaRegistro& r) { Mensile(r, griglia); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("VistaMensile/500chiamate/pavimentoInBlocco", [](benchmark::State& s) {
        Griglia griglia = NuovaGrigliaMensile();
        PavimentoInBlocco(s, [&](VistaRegistro& r) { Mensile(r, griglia); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("VistaGiornaliera/60chiamate", VistaGiornaliera)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("VistaGiornaliera/60chiamate/pavimento", [](benchmark::State& s) {
        Griglia griglia = NuovaGrigliaGiornaliera();
        Pavimento(s, [&](VistaRegistro& r) { Giornaliera(r, griglia); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("VistaGiornaliera/60chiamate/pavimentoInBlocco", [](benchmark::State& s) {
        Griglia griglia = NuovaGrigliaGiornaliera();
        PavimentoInBlocco(s, [&](VistaRegistro& r) { Giornaliera(r, griglia); });
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("AperturaFinestra", AperturaFinestra)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stampa/1000chiamate/registrata", StampaSuSuperficieRegistrata)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stampa/1000chiamate/pdf", StampaInPdf)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, which chooses its platform then; a value already in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only registers the benchmarks, though it also writes and opens the full log to find the
    // dates; it must come before the run, which takes what is registered by then.
    Registra();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
