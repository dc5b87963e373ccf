<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>ControlloRegistro</name>
    <message>
        <source>record vuoto: data, ore e durata in bianco</source>
        <translation>empty record: date, times and duration blank</translation>
    </message>
    <message>
        <source>data non valida: </source>
        <translation>invalid date: </translation>
    </message>
    <message>
        <source>ora di inizio non valida: </source>
        <translation>invalid start time: </translation>
    </message>
    <message>
        <source>ora di fine non valida: </source>
        <translation>invalid end time: </translation>
    </message>
    <message>
        <source>durata non valida: </source>
        <translation>invalid duration: </translation>
    </message>
    <message>
        <source>numero di scatti negativo: </source>
        <translation>negative number of pulses: </translation>
    </message>
    <message>
        <source>costo non valido: </source>
        <translation>invalid cost: </translation>
    </message>
    <message>
        <source>costo impossibile:</source>
        <translation>impossible cost:</translation>
    </message>
    <message>
        <source> lire per </source>
        <translation> lire for </translation>
    </message>
    <message>
        <source> scatti, più di quanto costino al prezzo più alto che Veltricanto addebita (</source>
        <translation> pulses, more than they cost at the highest price Veltricanto charges (</translation>
    </message>
    <message>
        <source> lire a scatto più l&apos;IVA)</source>
        <translation> lire a pulse plus VAT)</translation>
    </message>
    <message>
        <source>l&apos;intestazione indica </source>
        <translation>the header gives </translation>
    </message>
    <message>
        <source> come ultimo record in uso</source>
        <translation> as the last record in use</translation>
    </message>
    <message>
        <source>, che non è un numero di record</source>
        <translation>, which is not a record number</translation>
    </message>
    <message>
        <source>, ma il file ne contiene </source>
        <translation>, but the file holds </translation>
    </message>
    <message>
        <source> interi</source>
        <translation> whole ones</translation>
    </message>
    <message>
        <source>, ma il file contiene solo </source>
        <translation>, but the file holds only </translation>
    </message>
    <message>
        <source> record interi</source>
        <translation> whole records</translation>
    </message>
    <message>
        <source>oltre l&apos;ultimo record indicato dall&apos;intestazione (</source>
        <translation>past the last record the header gives (</translation>
    </message>
    <message>
        <source>data </source>
        <translation>date </translation>
    </message>
    <message>
        <source> precedente a quella del record </source>
        <translation> earlier than that of record </translation>
    </message>
    <message>
        <source>): la ricerca per data può non trovare queste chiamate</source>
        <translation>): the search by date may not find these calls</translation>
    </message>
    <message>
        <source>incompleto: il file termina con </source>
        <translation>incomplete: the file ends with </translation>
    </message>
    <message>
        <source> byte dopo l&apos;ultimo record intero (la sua lunghezza non è un multiplo di 44)</source>
        <translation> bytes after the last whole record (its length is not a multiple of 44)</translation>
    </message>
</context>
<context>
    <name>FormatiRegistro</name>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora Inizio</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Ora Fine</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Durata</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Scatti</source>
        <translation>Pulses</translation>
    </message>
    <message>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Tempo Giornaliero</source>
        <translation>Daily Time</translation>
    </message>
    <message>
        <source>N° Chiamate</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Tot. Scatti</source>
        <translation>Tot. Pulses</translation>
    </message>
    <message>
        <source>Costo Tot.</source>
        <translation>Tot. Cost</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Average</translation>
    </message>
</context>
<context>
    <name>GiudizioRilievi</name>
    <message>
        <source>nota: </source>
        <translation>note: </translation>
    </message>
    <message>
        <source> (lo scrive il programma originale quando si esce durante una chiamata prima del suo primo scatto)</source>
        <translation> (the original program writes this when it is quit during a call before its first pulse)</translation>
    </message>
    <message>
        <source> (lo lascia il programma originale dopo un&apos;uscita durante una chiamata, scrivendo la chiamata seguente un record più avanti)</source>
        <translation> (the original program leaves this after it is quit during a call, writing the next call one record further on)</translation>
    </message>
    <message>
        <source>danno: </source>
        <translation>damage: </translation>
    </message>
</context>
<context>
    <name>LettoreRegistro</name>
    <message>
        <source>Il registro </source>
        <translation>The log </translation>
    </message>
    <message>
        <source> è integro: </source>
        <translation> is sound: </translation>
    </message>
    <message>
        <source> chiamata</source>
        <translation> call</translation>
    </message>
    <message>
        <source> chiamate</source>
        <translation> calls</translation>
    </message>
    <message>
        <source>, con le note qui sopra.</source>
        <translation>, with the notes above.</translation>
    </message>
    <message>
        <source>impossibile trovare la cartella dei dati: </source>
        <translation>cannot find the data folder: </translation>
    </message>
    <message>
        <source>impossibile leggere le impostazioni del sistema: </source>
        <translation>cannot read the system&apos;s settings: </translation>
    </message>
    <message>
        <source>impossibile scrivere l&apos;uscita.</source>
        <translation>cannot write the output.</translation>
    </message>
    <message>
        <source>il registro </source>
        <translation>the log </translation>
    </message>
    <message>
        <source> è danneggiato (</source>
        <translation> is damaged (</translation>
    </message>
    <message>
        <source> problema): veltricanto-registro verifica lo elenca.</source>
        <translation> problem): veltricanto-registro verifica lists it.</translation>
    </message>
    <message>
        <source> problemi): veltricanto-registro verifica li elenca.</source>
        <translation> problems): veltricanto-registro verifica lists them.</translation>
    </message>
</context>
<context>
    <name>RigaDiComando</name>
    <message>
        <source>Uso: veltricanto-registro [--file PERCORSO] COMANDO [OPZIONI]

Legge il registro delle chiamate di Veltricanto (costi.rec) senza mai scriverlo.

Comandi:
  elenco [--giorno AAAA/MM/GG | --mese AAAA/MM] [--formato testo|csv|json]
        le chiamate, una per riga, con i numeri delle statistiche; senza --giorno
        né --mese tutte le chiamate del registro
  mese AAAA/MM [--oggi AAAA/MM/GG] [--formato testo|csv|json]
        i giorni del mese con i totali e le medie, come nelle statistiche mensili;
        per il mese in corso anche la stima a fine mese
  bollette [--oggi AAAA/MM/GG] [--formato testo|csv|json]
        i periodi della bolletta, dal più recente, con chiamate, tempo, scatti e
        costo e, dove è stata inserita, la bolletta e la differenza; il periodo e le
        bollette vengono dal Cost.ini accanto al registro
  verifica
        controlla il registro e scrive ogni problema con il numero del suo record

Opzioni:
  --file PERCORSO   il registro da leggere; di norma costi.rec nella cartella dei
                    dati di Veltricanto
  --formato FORMATO testo (colonne allineate), csv (RFC 4180, punto decimale) o
                    json (date e ore ISO 8601, numeri come numeri)
  --oggi AAAA/MM/GG il giorno a cui si fa la stima a fine mese o a fine periodo;
                    di norma oggi
  -h, --help        mostra questo aiuto
  -v, --version     mostra la versione

Esito: 0 fatto; 1 registro mancante, illeggibile o danneggiato, oppure verifica
con problemi; 2 comando o opzioni non validi.
</source>
        <translation>Usage: veltricanto-registro [--file PATH] COMMAND [OPTIONS]

Reads Veltricanto&apos;s call log (costi.rec) without ever writing it.

Commands:
  elenco [--giorno YYYY/MM/DD | --mese YYYY/MM] [--formato testo|csv|json]
        the calls, one a line, with the statistics&apos; figures; without --giorno
        or --mese every call of the log
  mese YYYY/MM [--oggi YYYY/MM/DD] [--formato testo|csv|json]
        the month&apos;s days with the totals and the averages, as in the monthly
        statistics; for the current month also the estimate at the month&apos;s end
  bollette [--oggi YYYY/MM/DD] [--formato testo|csv|json]
        the bill&apos;s periods, the latest first, with calls, time, pulses and cost
        and, where it was entered, the bill and the difference; the period and
        the bills come from the Cost.ini beside the log
  verifica
        checks the log and writes each problem with the number of its record

Options:
  --file PATH       the log to read; by default costi.rec in Veltricanto&apos;s
                    data folder
  --formato FORMAT  testo (aligned columns), csv (RFC 4180, decimal point) or
                    json (ISO 8601 dates and times, numbers as numbers)
  --oggi YYYY/MM/DD the day the estimate at the month&apos;s or the period&apos;s end is
                    made for; by default today
  -h, --help        shows this help
  -v, --version     shows the version

Exit status: 0 done; 1 log missing, unreadable or damaged, or verifica with
problems; 2 invalid command or options.
</translation>
    </message>
    <message>
        <source>Usa veltricanto-registro --help per l&apos;aiuto.</source>
        <translation>Use veltricanto-registro --help for help.</translation>
    </message>
    <message>
        <source>valore inatteso dopo &apos;</source>
        <translation>unexpected value after &apos;</translation>
    </message>
    <message>
        <source>manca il valore dopo &apos;</source>
        <translation>missing value after &apos;</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;</source>
        <translation>unknown option &apos;</translation>
    </message>
    <message>
        <source>opzioni sconosciute: </source>
        <translation>unknown options: </translation>
    </message>
    <message>
        <source>l&apos;opzione --</source>
        <translation>the option --</translation>
    </message>
    <message>
        <source> è data più volte.</source>
        <translation> is given more than once.</translation>
    </message>
    <message>
        <source>il percorso dopo --file è vuoto.</source>
        <translation>the path after --file is empty.</translation>
    </message>
    <message>
        <source>formato non valido: &apos;</source>
        <translation>invalid format: &apos;</translation>
    </message>
    <message>
        <source>&apos; (testo, csv o json).</source>
        <translation>&apos; (testo, csv or json).</translation>
    </message>
    <message>
        <source>mese non valido: &apos;</source>
        <translation>invalid month: &apos;</translation>
    </message>
    <message>
        <source>&apos; (scrivere AAAA/MM).</source>
        <translation>&apos; (write YYYY/MM).</translation>
    </message>
    <message>
        <source>argomento inatteso per elenco: &apos;</source>
        <translation>unexpected argument for elenco: &apos;</translation>
    </message>
    <message>
        <source>--giorno e --mese non vanno insieme.</source>
        <translation>--giorno and --mese do not go together.</translation>
    </message>
    <message>
        <source>giorno non valido: &apos;</source>
        <translation>invalid day: &apos;</translation>
    </message>
    <message>
        <source>&apos; (scrivere AAAA/MM/GG).</source>
        <translation>&apos; (write YYYY/MM/DD).</translation>
    </message>
    <message>
        <source>il comando mese prende il mese come argomento, senza --giorno o --mese.</source>
        <translation>the command mese takes the month as its argument, without --giorno or --mese.</translation>
    </message>
    <message>
        <source>il comando mese vuole un mese, AAAA/MM.</source>
        <translation>the command mese wants a month, YYYY/MM.</translation>
    </message>
    <message>
        <source>argomento inatteso per bollette: &apos;</source>
        <translation>unexpected argument for bollette: &apos;</translation>
    </message>
    <message>
        <source>il comando bollette non prende --giorno o --mese.</source>
        <translation>the command bollette takes no --giorno or --mese.</translation>
    </message>
    <message>
        <source>argomento inatteso per verifica: &apos;</source>
        <translation>unexpected argument for verifica: &apos;</translation>
    </message>
    <message>
        <source>il comando verifica non prende --giorno, --mese o --formato.</source>
        <translation>the command verifica takes no --giorno, --mese or --formato.</translation>
    </message>
    <message>
        <source>comando sconosciuto: &apos;</source>
        <translation>unknown command: &apos;</translation>
    </message>
    <message>
        <source>data non valida dopo --oggi: &apos;</source>
        <translation>invalid date after --oggi: &apos;</translation>
    </message>
    <message>
        <source>manca il comando: elenco, mese, bollette o verifica.</source>
        <translation>missing command: elenco, mese, bollette or verifica.</translation>
    </message>
    <message>
        <source>&apos; (elenco, mese, bollette o verifica).</source>
        <translation>&apos; (elenco, mese, bollette or verifica).</translation>
    </message>
    <message>
        <source>--oggi va solo con i comandi mese e bollette.</source>
        <translation>--oggi goes only with the commands mese and bollette.</translation>
    </message>
</context>
<context>
    <name>SistemaSuRichiesta</name>
    <message>
        <source>errore </source>
        <translation>error </translation>
    </message>
    <message>
        <source>il sistema non dice in quale cartella è il programma</source>
        <translation>the system does not say which folder the program is in</translation>
    </message>
    <message>
        <source>il modulo </source>
        <translation>the module </translation>
    </message>
    <message>
        <source> non c&apos;è (cercato in </source>
        <translation> is missing (looked for in </translation>
    </message>
    <message>
        <source> non si carica (</source>
        <translation> does not load (</translation>
    </message>
    <message>
        <source> non è di questa versione di Veltricanto (</source>
        <translation> is not of this version of Veltricanto (</translation>
    </message>
</context>
</TS>
