#include "platform/GestoreSegnali.h"

#include <QSocketNotifier>

#include <utility>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace veltricanto {

#ifndef _WIN32
namespace {

int coppia[2] = {-1, -1};

// Only a write to a socket is safe inside a signal handler: the event loop reads it and does the real work.
void AllArrivo(int) {
    const char uno = 1;
    [[maybe_unused]] const auto scritti = ::write(coppia[0], &uno, 1);
}

} // namespace
#endif

GestoreSegnali::GestoreSegnali(std::function<void()> gestore, QObject* parent)
    : QObject(parent), gestore_(std::move(gestore)) {
#ifndef _WIN32
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, coppia) != 0)
        return;
    // Programs started with a call must not inherit the pair.
    for (int estremo : coppia)
        ::fcntl(estremo, F_SETFD, FD_CLOEXEC);
    notificatore_ = new QSocketNotifier(coppia[1], QSocketNotifier::Read, this);
    connect(notificatore_, &QSocketNotifier::activated, this, [this] {
        char letto = 0;
        [[maybe_unused]] const auto n = ::read(coppia[1], &letto, 1);
        if (gestore_)
            gestore_();
    });
    struct sigaction azione {};
    azione.sa_handler = AllArrivo;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (int segnale : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(segnale, &azione, nullptr);
#endif
}

GestoreSegnali::~GestoreSegnali() {
#ifndef _WIN32
    for (int segnale : {SIGTERM, SIGINT, SIGHUP})
        ::signal(segnale, SIG_DFL);
    if (coppia[0] >= 0) {
        ::close(coppia[0]);
        ::close(coppia[1]);
        coppia[0] = coppia[1] = -1;
    }
#endif
}

} // namespace veltricanto
