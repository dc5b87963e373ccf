// The program's start-up to its first painted window beside the floor's (pavimento_avvio), run in turn so the
// machine's drift touches both: wall time, processor time and peak memory of each, and their ratios; then the
// instructions each runs to its first paint, counted by callgrind, a figure a busy machine does not move.
//
//   avvio_finestra PROGRAMMA PAVIMENTO [GIRI] [REGISTRO]
//
// The program is copied into a folder of its own, so it keeps its data there: empty at every run, or holding
// a copy of REGISTRO as its call log. Both are started with VELTRICANTO_MISURA_AVVIO set, and report at their
// first paint. GIRI 0 counts the instructions alone. Runs under the display the environment names (Xvfb for
// figures that mean something), offscreen when there is none. POSIX only.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Misura {
    double parete_ms = 0;
    double processore_ms = 0;
    double memoria_mib = 0;
};

// Starts `eseguibile` in `cartella` and waits for its report.
Misura Avvia(const fs::path& eseguibile, const fs::path& cartella) {
    int condotto[2];
    if (pipe(condotto) != 0)
        throw std::runtime_error("pipe");
    const auto inizio = std::chrono::steady_clock::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        dup2(condotto[1], STDOUT_FILENO);
        close(condotto[0]);
        close(condotto[1]);
        if (chdir(cartella.c_str()) != 0)
            _exit(126);
        execl(eseguibile.c_str(), eseguibile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(condotto[1]);
    std::string riga;
    char carattere = 0;
    while (read(condotto[0], &carattere, 1) == 1 && carattere != '\n')
        riga += carattere;
    const auto fine = std::chrono::steady_clock::now();
    close(condotto[0]);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    long long processore = 0;
    long memoria = 0;
    if (std::sscanf(riga.c_str(), "processore %lld memoria %ld", &processore, &memoria) != 2)
        throw std::runtime_error(eseguibile.string() + " non ha riferito il primo disegno: \"" + riga + "\"");
    return {std::chrono::duration<double, std::milli>(fine - inizio).count(), processore / 1000.0,
            memoria / 1024.0};
}

// The instructions from the start of the process in `cartella` to its first paint (its one getrusage, where
// the count is dumped); 0 when valgrind cannot count them.
long long Istruzioni(const fs::path& eseguibile, const fs::path& cartella, const fs::path& conta) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(nulla, STDOUT_FILENO);
        dup2(nulla, STDERR_FILENO);
        if (chdir(cartella.c_str()) != 0)
            _exit(126);
        const std::string uscita = "--callgrind-out-file=" + conta.string();
        execlp("valgrind", "valgrind", "--tool=callgrind", "--dump-before=getrusage", uscita.c_str(),
               eseguibile.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    long long istruzioni = 0;
    std::ifstream dump(conta.string() + ".1");
    for (std::string riga; std::getline(dump, riga);)
        if (riga.rfind("totals: ", 0) == 0)
            istruzioni = std::atoll(riga.c_str() + 8);
    for (const char* fine : {"", ".1", ".2"})
        fs::remove(conta.string() + fine);
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0 ? istruzioni : 0;
}

struct Serie {
    std::vector<double> valori;
    double Mediana() const {
        std::vector<double> ordinati = valori;
        std::sort(ordinati.begin(), ordinati.end());
        const std::size_t n = ordinati.size();
        return n % 2 ? ordinati[n / 2] : (ordinati[n / 2 - 1] + ordinati[n / 2]) / 2;
    }
    double Minimo() const { return *std::min_element(valori.begin(), valori.end()); }
    double Massimo() const { return *std::max_element(valori.begin(), valori.end()); }
};

void Stampa(const char* nome, const Serie& programma, const Serie& pavimento, const Serie& rapporti,
            const char* unita) {
    std::printf("%-12s programma %8.2f %s (%.2f-%.2f)  pavimento %8.2f %s (%.2f-%.2f)  rapporto %.2f "
                "(%.2f-%.2f)\n",
                nome, programma.Mediana(), unita, programma.Minimo(), programma.Massimo(),
                pavimento.Mediana(), unita, pavimento.Minimo(), pavimento.Massimo(),
                programma.Mediana() / pavimento.Mediana(), rapporti.Minimo(), rapporti.Massimo());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: avvio_finestra PROGRAMMA PAVIMENTO [GIRI] [REGISTRO]\n");
        return 2;
    }
    const fs::path programma = fs::absolute(argv[1]);
    const fs::path pavimento = fs::absolute(argv[2]);
    const int giri = argc > 3 ? std::atoi(argv[3]) : 20;
    const fs::path registro = argc > 4 ? fs::absolute(argv[4]) : fs::path();

    setenv("VELTRICANTO_MISURA_AVVIO", "1", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    char modello[] = "/tmp/avvio_finestraXXXXXX";
    if (!mkdtemp(modello))
        throw std::runtime_error("mkdtemp");
    const fs::path base = modello;
    const fs::path cartellaProgramma = base / "programma";
    const fs::path cartellaPavimento = base / "pavimento";
    fs::create_directories(cartellaProgramma);
    fs::create_directories(cartellaPavimento);
    fs::copy_file(programma, cartellaProgramma / programma.filename());

    const auto pulisci = [&] {
        for (const fs::path& dato : {cartellaProgramma / "Cost.ini", cartellaProgramma / "costi.rec"})
            fs::remove(dato);
        if (!registro.empty())
            fs::copy_file(registro, cartellaProgramma / "costi.rec");
    };
    Serie parete[2], processore[2], memoria[2], rapportoParete, rapportoProcessore, rapportoMemoria;
    // One of each not counted: the first start of a program fills the system's caches.
    for (int giro = giri > 0 ? -1 : 0; giro < giri; ++giro) {
        pulisci();
        const Misura p = Avvia(cartellaProgramma / programma.filename(), cartellaProgramma);
        const Misura f = Avvia(pavimento, cartellaPavimento);
        if (giro < 0)
            continue;
        const Misura* misure[2] = {&p, &f};
        for (int i = 0; i < 2; ++i) {
            parete[i].valori.push_back(misure[i]->parete_ms);
            processore[i].valori.push_back(misure[i]->processore_ms);
            memoria[i].valori.push_back(misure[i]->memoria_mib);
        }
        rapportoParete.valori.push_back(p.parete_ms / f.parete_ms);
        rapportoProcessore.valori.push_back(p.processore_ms / f.processore_ms);
        rapportoMemoria.valori.push_back(p.memoria_mib / f.memoria_mib);
    }
    pulisci();
    const long long istruzioniProgramma =
        Istruzioni(cartellaProgramma / programma.filename(), cartellaProgramma, base / "conta");
    const long long istruzioniPavimento = Istruzioni(pavimento, cartellaPavimento, base / "conta");
    fs::remove_all(base);

    std::printf("%d giri alterni, %s\n", giri, registro.empty() ? "cartella vuota" : "registro dato");
    if (giri > 0) {
        Stampa("parete", parete[0], parete[1], rapportoParete, "ms");
        Stampa("processore", processore[0], processore[1], rapportoProcessore, "ms");
        Stampa("memoria", memoria[0], memoria[1], rapportoMemoria, "MiB");
    }
    if (istruzioniProgramma > 0 && istruzioniPavimento > 0)
        std::printf("%-12s programma %.2f M  pavimento %.2f M  rapporto %.3f\n", "istruzioni",
                    istruzioniProgramma / 1e6, istruzioniPavimento / 1e6,
                    static_cast<double>(istruzioniProgramma) / static_cast<double>(istruzioniPavimento));
    else
        std::printf("%-12s non contate (valgrind manca o non ha contato)\n", "istruzioni");
    return 0;
}
