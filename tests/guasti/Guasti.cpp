// Loaded with LD_PRELOAD into the real program by scripts/prova-guasti.py: every write, fsync, rename,
// ftruncate and file creation the program makes inside one folder is a numbered point, and at a chosen point
// the program is killed or meets a full disk.
//
// A seccomp filter turns those system calls into SIGSYS, whatever makes them: the C library's stdio writes
// from inside itself, where wrapping write() would not see them. The handler makes the call itself, with a
// mark in the sixth argument register (unused by every call trapped here) that the filter lets through.
//
// Environment:
//   GUASTI_CARTELLA  the folder whose files count (nothing is done without it)
//   GUASTI_REGISTRO  a file where each point is appended as "number kind file outcome"
//   GUASTI_MODO      conta (count only), uccidi (SIGKILL at point GUASTI_PUNTO, before the call) or enospc
//   GUASTI_PUNTO     the point, from 1
//   GUASTI_SPAZIO    enospc: from GUASTI_PUNTO on, every write, fsync, rename and creation there fails with
//                    ENOSPC until this file exists (the first write is cut short instead, as a disk that
//                    fills up during it does); ftruncate never fails, since shrinking a file needs no space.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t Architettura = AUDIT_ARCH_X86_64;
long Argomento(const ucontext_t* c, int i) {
    static constexpr int Registri[] = {REG_RDI, REG_RSI, REG_RDX, REG_R10, REG_R8, REG_R9};
    return static_cast<long>(c->uc_mcontext.gregs[Registri[i]]);
}
void Restituisci(ucontext_t* c, long esito) {
    c->uc_mcontext.gregs[REG_RAX] = esito;
}
#elif defined(__aarch64__)
constexpr std::uint32_t Architettura = AUDIT_ARCH_AARCH64;
long Argomento(const ucontext_t* c, int i) {
    return static_cast<long>(c->uc_mcontext.regs[i]);
}
void Restituisci(ucontext_t* c, long esito) {
    c->uc_mcontext.regs[0] = static_cast<unsigned long long>(esito);
}
#else
#error "only x86_64 and aarch64"
#endif

// "guasti" in the sixth argument: a call the handler makes itself.
constexpr std::uint64_t Marca = 0x6775617374690000ULL;

enum class Modo { Conta, Uccidi, Enospc };

struct Stato {
    char cartella[4096] = {};
    std::size_t lunghezzaCartella = 0;
    char spazio[4096] = {};
    int registro = -1;
    Modo modo = Modo::Conta;
    long punto = 0;
    std::atomic<long> contati{0};
    std::atomic<bool> spazioTornato{false};
    std::atomic<bool> primaScrittura{true};
};
// Constant-initialised: a dynamic initialiser could run after the constructor below and undo it.
constinit Stato stato;

long Chiamata(long numero, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0) {
    const long esito = syscall(numero, a, b, c, d, e, static_cast<long>(Marca));
    return esito == -1 ? -errno : esito;
}

// Small text building without the heap or stdio: the handler may run inside either.
struct Testo {
    char dati[8800];
    std::size_t n = 0;
    void Aggiungi(const char* s) {
        while (*s && n + 1 < sizeof dati)
            dati[n++] = *s++;
        dati[n] = '\0';
    }
    void Aggiungi(long v) {
        char cifre[24];
        int k = 0;
        do {
            cifre[k++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0 && k < 23);
        while (k > 0 && n + 1 < sizeof dati)
            dati[n++] = cifre[--k];
        dati[n] = '\0';
    }
};

const char* Nome(const char* percorso) {
    const char* barra = std::strrchr(percorso, '/');
    return barra ? barra + 1 : percorso;
}

// The path a descriptor names, or "" when it names no file (a socket, a pipe).
void PercorsoDi(int fd, char* uscita, std::size_t spazio) {
    Testo link;
    link.Aggiungi("/proc/self/fd/");
    link.Aggiungi(static_cast<long>(fd));
    const long n = Chiamata(SYS_readlinkat, AT_FDCWD, reinterpret_cast<long>(link.dati),
                            reinterpret_cast<long>(uscita), static_cast<long>(spazio - 1));
    uscita[n > 0 ? n : 0] = '\0';
    // A file removed while open still counts where it was.
    const std::size_t lunghezza = std::strlen(uscita);
    constexpr char Rimosso[] = " (deleted)";
    if (lunghezza >= sizeof Rimosso - 1 &&
        std::strcmp(uscita + lunghezza - (sizeof Rimosso - 1), Rimosso) == 0)
        uscita[lunghezza - (sizeof Rimosso - 1)] = '\0';
}

// A path given to a call, relative to a folder descriptor or to the working folder.
void PercorsoDaNome(int cartella, const char* nome, char* uscita, std::size_t spazio) {
    uscita[0] = '\0';
    if (nome == nullptr)
        return;
    Testo t;
    if (nome[0] != '/') {
        char base[4096];
        if (cartella == AT_FDCWD) {
            const long n = Chiamata(SYS_getcwd, reinterpret_cast<long>(base), sizeof base);
            if (n <= 0)
                base[0] = '\0';
        } else {
            PercorsoDi(cartella, base, sizeof base);
        }
        t.Aggiungi(base);
        t.Aggiungi("/");
    }
    t.Aggiungi(nome);
    std::strncpy(uscita, t.dati, spazio - 1);
    uscita[spazio - 1] = '\0';
}

bool NellaCartella(const char* percorso) {
    return std::strncmp(percorso, stato.cartella, stato.lunghezzaCartella) == 0 &&
           percorso[stato.lunghezzaCartella] == '/';
}

bool Esiste(const char* percorso) {
    struct stat info;
    return Chiamata(SYS_newfstatat, AT_FDCWD, reinterpret_cast<long>(percorso), reinterpret_cast<long>(&info),
                    AT_SYMLINK_NOFOLLOW) == 0;
}

void Annota(long numero, const char* tipo, const char* file, const char* esito) {
    if (stato.registro < 0)
        return;
    Testo riga;
    riga.Aggiungi(numero);
    riga.Aggiungi(" ");
    riga.Aggiungi(tipo);
    riga.Aggiungi(" ");
    riga.Aggiungi(file);
    riga.Aggiungi(" ");
    riga.Aggiungi(esito);
    riga.Aggiungi("\n");
    // One write to a file opened for appending: the lines of concurrent calls never mix.
    Chiamata(SYS_write, stato.registro, reinterpret_cast<long>(riga.dati), static_cast<long>(riga.n));
}

bool SpazioTornato() {
    if (stato.spazioTornato.load())
        return true;
    if (stato.spazio[0] != '\0' && Esiste(stato.spazio))
        stato.spazioTornato.store(true);
    return stato.spazioTornato.load();
}

// The call made, or the result the program is to see instead.
long Tratta(long numero, long a[6]) {
    const char* tipo = nullptr;
    char percorso[4096] = "";
    char etichetta[8300] = "";
    bool scrittura = false;
    switch (numero) {
    case SYS_write:
    case SYS_pwrite64:
    case SYS_writev:
    case SYS_pwritev:
        tipo = "write";
        scrittura = true;
        break;
    case SYS_fsync:
    case SYS_fdatasync:
        tipo = "fsync";
        break;
    case SYS_ftruncate:
        tipo = "ftruncate";
        break;
    case SYS_truncate:
        tipo = "ftruncate";
        PercorsoDaNome(AT_FDCWD, reinterpret_cast<const char*>(a[0]), percorso, sizeof percorso);
        break;
#ifdef SYS_rename
    case SYS_rename:
#endif
    case SYS_renameat:
    case SYS_renameat2: {
        tipo = "rename";
        char nuovo[4096];
        if (numero == SYS_renameat || numero == SYS_renameat2) {
            PercorsoDaNome(static_cast<int>(a[0]), reinterpret_cast<const char*>(a[1]), percorso,
                           sizeof percorso);
            PercorsoDaNome(static_cast<int>(a[2]), reinterpret_cast<const char*>(a[3]), nuovo, sizeof nuovo);
        } else {
            PercorsoDaNome(AT_FDCWD, reinterpret_cast<const char*>(a[0]), percorso, sizeof percorso);
            PercorsoDaNome(AT_FDCWD, reinterpret_cast<const char*>(a[1]), nuovo, sizeof nuovo);
        }
        if (!NellaCartella(percorso) && !NellaCartella(nuovo))
            return Chiamata(numero, a[0], a[1], a[2], a[3], a[4]);
        Testo t;
        t.Aggiungi(Nome(percorso));
        t.Aggiungi(">");
        t.Aggiungi(Nome(nuovo));
        std::strcpy(etichetta, t.dati);
        break;
    }
#ifdef SYS_open
    case SYS_open:
    case SYS_creat:
#endif
    case SYS_openat: {
        tipo = "crea";
        if (numero == SYS_openat)
            PercorsoDaNome(static_cast<int>(a[0]), reinterpret_cast<const char*>(a[1]), percorso,
                           sizeof percorso);
        else
            PercorsoDaNome(AT_FDCWD, reinterpret_cast<const char*>(a[0]), percorso, sizeof percorso);
        // Opening a file that is there makes nothing.
        if (!NellaCartella(percorso) || Esiste(percorso))
            return Chiamata(numero, a[0], a[1], a[2], a[3], a[4]);
        break;
    }
    default:
        return Chiamata(numero, a[0], a[1], a[2], a[3], a[4]);
    }
    if (percorso[0] == '\0' && etichetta[0] == '\0')
        PercorsoDi(static_cast<int>(a[0]), percorso, sizeof percorso);
    if (etichetta[0] == '\0') {
        if (!NellaCartella(percorso))
            return Chiamata(numero, a[0], a[1], a[2], a[3], a[4]);
        std::strcpy(etichetta, Nome(percorso));
    }

    const long punto = stato.contati.fetch_add(1) + 1;
    if (stato.modo == Modo::Uccidi && punto == stato.punto) {
        Annota(punto, tipo, etichetta, "uccisione");
        for (;;)
            Chiamata(SYS_kill, Chiamata(SYS_getpid), SIGKILL);
    }
    if (stato.modo == Modo::Enospc && punto >= stato.punto && numero != SYS_ftruncate &&
        numero != SYS_truncate && !SpazioTornato()) {
        // The first write meets the disk filling up: part of it is written.
        if (scrittura && numero != SYS_writev && numero != SYS_pwritev && a[2] > 1 &&
            stato.primaScrittura.exchange(false)) {
            const long esito = Chiamata(numero, a[0], a[1], a[2] / 2, a[3], a[4]);
            Annota(punto, tipo, etichetta, "corto");
            return esito;
        }
        Annota(punto, tipo, etichetta, "enospc");
        return -ENOSPC;
    }
    Annota(punto, tipo, etichetta, "ok");
    return Chiamata(numero, a[0], a[1], a[2], a[3], a[4]);
}

void Gestore(int, siginfo_t* info, void* contesto) {
    const int errnoSalvato = errno;
    auto* c = static_cast<ucontext_t*>(contesto);
    long a[6];
    for (int i = 0; i < 6; ++i)
        a[i] = Argomento(c, i);
    Restituisci(c, Tratta(info->si_syscall, a));
    errno = errnoSalvato;
}

constexpr std::uint32_t Dato(std::size_t posizione) {
    return static_cast<std::uint32_t>(posizione);
}

void InstallaFiltro() {
    constexpr std::size_t Nr = offsetof(seccomp_data, nr);
    constexpr std::size_t Arch = offsetof(seccomp_data, arch);
    // Little endian: the low word of an argument first.
    constexpr std::size_t Arg5Basso = offsetof(seccomp_data, args) + 5 * 8;
    constexpr std::size_t Arg5Alto = Arg5Basso + 4;
    constexpr std::size_t Arg2Basso = offsetof(seccomp_data, args) + 2 * 8;
    constexpr std::size_t Arg1Basso = offsetof(seccomp_data, args) + 1 * 8;
    const auto Istruzione = [](unsigned codice, std::uint32_t k, unsigned vero = 0, unsigned falso = 0) {
        return sock_filter{static_cast<std::uint16_t>(codice), static_cast<std::uint8_t>(vero),
                           static_cast<std::uint8_t>(falso), k};
    };
    const auto Carica = [&](std::size_t p) { return Istruzione(BPF_LD | BPF_W | BPF_ABS, Dato(p)); };
    const auto Se = [&](std::uint32_t v, unsigned vero, unsigned falso) {
        return Istruzione(BPF_JMP | BPF_JEQ | BPF_K, v, vero, falso);
    };
    const auto SeBit = [&](std::uint32_t v, unsigned vero, unsigned falso) {
        return Istruzione(BPF_JMP | BPF_JSET | BPF_K, v, vero, falso);
    };
    const sock_filter Permetti = Istruzione(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    const sock_filter Intercetta = Istruzione(BPF_RET | BPF_K, SECCOMP_RET_TRAP);

    sock_filter programma[64];
    std::size_t n = 0;
    programma[n++] = Carica(Arch);
    programma[n++] = Se(Architettura, 1, 0);
    programma[n++] = Permetti;
    programma[n++] = Carica(Arg5Basso);
    programma[n++] = Se(static_cast<std::uint32_t>(Marca & 0xffffffffU), 0, 3);
    programma[n++] = Carica(Arg5Alto);
    programma[n++] = Se(static_cast<std::uint32_t>(Marca >> 32), 0, 1);
    programma[n++] = Permetti;
    programma[n++] = Carica(Nr);
    const long intercettate[] = {
        SYS_write,     SYS_pwrite64,  SYS_writev,   SYS_pwritev,  SYS_fsync,
        SYS_fdatasync, SYS_ftruncate, SYS_truncate, SYS_renameat, SYS_renameat2,
#ifdef SYS_rename
        SYS_rename,    SYS_creat,
#endif
    };
    for (const long numero : intercettate) {
        programma[n++] = Se(static_cast<std::uint32_t>(numero), 0, 1);
        programma[n++] = Intercetta;
    }
    // openat and open only when they may create.
    programma[n++] = Se(SYS_openat, 0, 4);
    programma[n++] = Carica(Arg2Basso);
    programma[n++] = SeBit(O_CREAT, 0, 1);
    programma[n++] = Intercetta;
    programma[n++] = Permetti;
#ifdef SYS_open
    programma[n++] = Se(SYS_open, 0, 3);
    programma[n++] = Carica(Arg1Basso);
    programma[n++] = SeBit(O_CREAT, 0, 1);
    programma[n++] = Intercetta;
#endif
    programma[n++] = Permetti;

    const sock_fprog filtro{static_cast<unsigned short>(n), programma};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filtro) != 0)
        _exit(97); // a sweep that cannot see the calls must not pass
}

__attribute__((constructor)) void Inizia() {
    const char* cartella = std::getenv("GUASTI_CARTELLA");
    if (cartella == nullptr || cartella[0] == '\0')
        return;
    if (realpath(cartella, stato.cartella) == nullptr)
        _exit(97);
    stato.lunghezzaCartella = std::strlen(stato.cartella);
    const char* spazio = std::getenv("GUASTI_SPAZIO");
    std::strncpy(stato.spazio, spazio ? spazio : "", sizeof stato.spazio - 1);
    const char* modo = std::getenv("GUASTI_MODO");
    if (modo && std::strcmp(modo, "uccidi") == 0)
        stato.modo = Modo::Uccidi;
    else if (modo && std::strcmp(modo, "enospc") == 0)
        stato.modo = Modo::Enospc;
    const char* punto = std::getenv("GUASTI_PUNTO");
    stato.punto = punto ? std::atol(punto) : 0;

    struct sigaction azione {};
    azione.sa_sigaction = Gestore;
    azione.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&azione.sa_mask);
    if (sigaction(SIGSYS, &azione, nullptr) != 0)
        _exit(97);
    // A program started by one that runs here keeps its filter across exec: the handler is all it needs, and
    // until the handler is there every trapped call must carry the mark.
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) != 2)
        InstallaFiltro();
    const char* registro = std::getenv("GUASTI_REGISTRO");
    if (registro && registro[0] != '\0') {
        const long fd = Chiamata(SYS_openat, AT_FDCWD, reinterpret_cast<long>(registro),
                                 O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        stato.registro = fd >= 0 ? static_cast<int>(fd) : -1;
    }
}

} // namespace
