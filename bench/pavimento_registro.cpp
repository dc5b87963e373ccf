// The floor veltricanto-registro's lists are timed against: a plain program that reads a sound call log and
// prints the same CSV or JSON as `elenco --formato csv|json`, and does nothing else (no check, no command
// line, no Qt). Usage: pavimento_registro FILE csv|json
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The fields fill a record with no gaps: date at 0, start at 10, end at 18, duration at 26, pulses
// at 34 in two bytes and cost at 36 in eight, which ends at 44.
constexpr std::size_t Record = 44;

// "yyyy/mm/dd" or "hh.mm.ss" with its separators turned into `separatore`.
void Campo(std::string& uscita, const unsigned char* campo, std::size_t lunghezza, char separatore) {
    // Whatever is not a digit becomes the separator, so the text keeps its length: "1996/06/03"
    // with '-' gives "1996-06-03".
    for (std::size_t i = 0; i < lunghezza; ++i)
        uscita += (campo[i] >= '0' && campo[i] <= '9') ? static_cast<char>(campo[i]) : separatore;
}

// Both bytes must be ASCII digits, as nothing is checked here: "07" gives 0 * 10 + 7 = 7.
int Due(const unsigned char* cifre) {
    return (cifre[0] - '0') * 10 + (cifre[1] - '0');
}

// The longest 64-bit number takes 20 characters with its sign, so the conversion into 24 cannot
// run out of room.
void Intero(std::string& uscita, long long numero) {
    char cifre[24];
    uscita.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, numero).ptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const bool json = std::strcmp(argv[2], "json") == 0;
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr)
        return 1;
    std::fseek(file, 0, SEEK_END);
    std::vector<unsigned char> byte(static_cast<std::size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    // Cut to what was really read, so the record count below never rests on bytes the file did not
    // deliver.
    byte.resize(std::fread(byte.data(), 1, byte.size(), file));
    std::fclose(file);

    std::string uscita = json ? "[" : "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n";
    // The whole division leaves out a record cut short at the end: 100 bytes count as 2 records.
    const std::size_t records = byte.size() / Record;
    // Record 1 is the header and is not listed. Numbers start at 1 and offsets at 0, so record 2
    // begins at byte 44.
    for (std::size_t numero = 2; numero <= records; ++numero) {
        const unsigned char* r = byte.data() + (numero - 1) * Record;
        std::int16_t scatti = 0;
        double costo = 0;
        // Copied rather than read through a cast pointer, since 44-byte steps leave the cost off
        // an 8-byte boundary in every other record. The bytes are taken in the machine's own
        // order.
        std::memcpy(&scatti, r + 34, sizeof scatti);
        std::memcpy(&costo, r + 36, sizeof costo);
        const int ore = Due(r + 26), minuti = Due(r + 29), secondi = Due(r + 32);
        char testoCosto[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double.
        char* fineCosto = std::to_chars(testoCosto, testoCosto + sizeof testoCosto, costo).ptr;
        if (json) {
            // The comma goes before every object but the first, so none is left hanging at the
            // end. The keys follow in alphabetical order.
            uscita += numero == 2 ? "\n{\"costo\":" : ",\n{\"costo\":";
            uscita.append(testoCosto, fineCosto);
            uscita += ",\"data\":\"";
            Campo(uscita, r, 10, '-');
            uscita += "\",\"durata\":\"PT";
            if (ore > 0) {
                Intero(uscita, ore);
                uscita += 'H';
            }
            // Minutes are written even at zero once there are hours: 01.00.05 gives "PT1H0M5S",
            // while 00.00.05 gives "PT5S".
            if (ore > 0 || minuti > 0) {
                Intero(uscita, minuti);
                uscita += 'M';
            }
            Intero(uscita, secondi);
            uscita += "S\",\"ora_fine\":\"";
            Campo(uscita, r + 18, 8, ':');
            uscita += "\",\"ora_inizio\":\"";
            Campo(uscita, r + 10, 8, ':');
            uscita += "\",\"record\":";
            Intero(uscita, static_cast<long long>(numero));
            uscita += ",\"scatti\":";
            Intero(uscita, scatti);
            uscita += ",\"secondi\":";
            Intero(uscita, ore * 3600 + minuti * 60 + secondi);
            uscita += '}';
        } else {
            Intero(uscita, static_cast<long long>(numero));
            uscita += ',';
            Campo(uscita, r, 10, '-');
            uscita += ',';
            Campo(uscita, r + 10, 8, ':');
            uscita += ',';
            Campo(uscita, r + 18, 8, ':');
            uscita += ',';
            Campo(uscita, r + 26, 8, ':');
            uscita += ',';
            Intero(uscita, ore * 3600 + minuti * 60 + secondi);
            uscita += ',';
            Intero(uscita, scatti);
            uscita += ',';
            uscita.append(testoCosto, fineCosto);
            uscita += "\r\n";
        }
        // Written out in pieces, so the text held in memory stays near 60000 bytes however long
        // the log is.
        if (uscita.size() > 60000) {
            std::fwrite(uscita.data(), 1, uscita.size(), stdout);
            uscita.clear();
        }
    }
    // With no call listed the bracket closes on the same line, giving "[]".
    if (json)
        uscita += records >= 2 ? "\n]\n" : "]\n";
    std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
