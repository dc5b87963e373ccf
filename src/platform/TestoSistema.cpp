#include "platform/TestoSistema.h"

#ifdef _WIN32
#include "platform/SistemaWindows.h"
#endif

namespace veltricanto {

std::string Utf8DaTestoSistema(VistaTestoSistema testo) {
#ifdef _WIN32
    // Text that reads as UTF-8 is taken as it is: ASCII, almost every setting, and a Cost.ini written in
    // UTF-8 by hand. An accented letter of the code page among plain ones hardly ever reads as UTF-8.
    const int lunghezza = static_cast<int>(testo.size());
    if (lunghezza == 0 ||
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, testo.data(), lunghezza, nullptr, 0) > 0)
        return std::string(testo);
    const int larghi = MultiByteToWideChar(CP_ACP, 0, testo.data(), lunghezza, nullptr, 0);
    std::wstring intermedio(static_cast<std::size_t>(larghi), L'\0');
    MultiByteToWideChar(CP_ACP, 0, testo.data(), lunghezza, intermedio.data(), larghi);
    const int utf8 = WideCharToMultiByte(CP_UTF8, 0, intermedio.data(), larghi, nullptr, 0, nullptr, nullptr);
    std::string risultato(static_cast<std::size_t>(utf8), '\0');
    WideCharToMultiByte(CP_UTF8, 0, intermedio.data(), larghi, risultato.data(), utf8, nullptr, nullptr);
    return risultato;
#else
    return std::string(testo);
#endif
}

} // namespace veltricanto
