// The call log costi.rec: 44-byte records by number, record 1 the header holding the last record in use.
#pragma once

#include "calllog/RecordChiamata.h"
#include "calllog/VistaRegistro.h"
#include "common/Risultato.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

// The one open handle of the program: the meter writes through it and the statistics read through it.
class RegistroChiamate : public VistaRegistro {
  public:
    explicit RegistroChiamate(std::filesystem::path percorso);
    RegistroChiamate(const RegistroChiamate&) = delete;
    RegistroChiamate& operator=(const RegistroChiamate&) = delete;
    ~RegistroChiamate() override;

    // Opens the log for reading and writing, creating it empty if missing, and reads the last record in use
    // from the header: 1 for a new or empty log, and never fewer than the whole records in the file, so calls
    // written by a run that ended without Quit are never numbered over.
    Risultato Apri();
    bool Aperto() const { return file_ != nullptr; }
    const std::filesystem::path& Percorso() const { return percorso_; }

    // Writes record `numero` (1 for the header) and puts it on the disk before returning; a record past the
    // end lengthens the file. A call's record written when the header is behind the last record in use also
    // rewrites the header.
    Risultato Scrivi(long numero, const RecordChiamata& record);

    // A call's write: this record on the disk or why not, and what happened to the log on the way.
    struct EsitoScrittura {
        Risultato scritto;
        std::string avviso; // the log was opened again, and why; empty otherwise
    };

    // Writes a call's record as Scrivi does, with what a log open for a whole run needs:
    // - a record that cannot be written (a full disk) is kept, seen by Leggi, and written before any later
    //   record at the next write, so no call is lost and none is left behind as a blank;
    // - when the path no longer names the open file (deleted, moved or replaced) or the file is shorter than
    //   what was written to it, the log is opened again at its path (made when missing) and the records
    //   waiting, this one too, take the next numbers there: `numero` tells this one's, the notice what
    //   happened.
    EsitoScrittura ScriviChiamata(long& numero, const RecordChiamata& record);
    // Opens the log again at its path (made when missing) when the path no longer names the open file or the
    // file is shorter than what was written to it, as a call's write does; `avviso` says what happened, and
    // stays empty when the log is where it was.
    EsitoScrittura Ritrova();
    // The calls' records not yet on the disk, by number.
    const std::map<long, RecordChiamata>& InSospeso() const { return inSospeso_; }
    // Tries again to write them all, as ScriviChiamata does; `numero`, when given, follows one of them.
    EsitoScrittura ScriviInSospeso(long* numero = nullptr);

    // Record `numero`, or nothing past the last whole record (a partial record at the end is not a record).
    std::optional<RecordChiamata> Leggi(long numero) override;

    long UltimoRecord() const override { return ultimoRecord_; }
    // True when no record is left for another call.
    bool Pieno() const { return ultimoRecord_ >= NumeroRecordMassimo; }
    // Takes the next record for a new call and gives its number.
    long NuovoRecord() { return ++ultimoRecord_; }
    // Writes the header with the last record in use.
    Risultato ScriviIntestazione();

    // How many whole records the file holds.
    long RecordInteri();

    void Chiudi();

  private:
    Risultato ScriviRecord(long numero, const RecordChiamata& record);
    long Lunghezza();
    // Why the open file is no longer the log at its path, as long as it was left; nothing while it is.
    std::optional<std::string> NonPiuIlRegistro();
    // Whether the log must be opened again, and why when it was lost just now.
    bool DaRiaprire(std::optional<std::string>& perche);
    Risultato Riapri();
    void DimenticaBlocco() { bloccoRecord_ = 0; }

    std::FILE* file_ = nullptr;
    // The records around the last one read, kept until the next write: the searches read neighbouring records
    // one at a time, backwards too, and one read of the file serves a whole run of them.
    std::vector<unsigned char> blocco_;
    long primoDelBlocco_ = 0;
    long bloccoRecord_ = 0; // whole records held in blocco_
    std::filesystem::path percorso_;
    long ultimoRecord_ = 1;
    long intestazioneNelFile_ = -1; // the count the header on the disk holds; -1 when there is none
    long lunghezzaScritta_ = 0;     // the file's length as this handle left it
    bool daRiaprire_ = false;       // the log was lost under the program and could not be opened again yet
    std::map<long, RecordChiamata> inSospeso_;
};

} // namespace veltricanto
