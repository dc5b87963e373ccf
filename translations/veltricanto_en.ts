<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Configurazione</name>
    <message>
        <source>nessun file</source>
        <translation>no files</translation>
    </message>
    <message>
        <source>nessun registro delle chiamate</source>
        <translation>no call log</translation>
    </message>
    <message>
        <source>Il periodo della bolletta nella sezione [%1] di %2 non vale: serve Mesi=1 o Mesi=2 e Inizio da 1 a 28 oppure Inizio=ultimo.
Il limite di spesa conta il mese del calendario finché non lo si corregge nella scheda Totali della configurazione.</source>
        <translation>The bill&apos;s period in the section [%1] of %2 is not valid: it takes Mesi=1 or Mesi=2, and Inizio from 1 to 28 or Inizio=ultimo.
Until it is corrected in the Totals tab of the configuration, the spending limit counts the calendar month.</translation>
    </message>
    <message>
        <source>1 chiamata registrata</source>
        <translation>1 call recorded</translation>
    </message>
    <message>
        <source>%1 chiamate registrate</source>
        <translation>%1 calls recorded</translation>
    </message>
    <message>
        <source>%1, nessun Cost.ini</source>
        <translation>%1, no Cost.ini</translation>
    </message>
    <message>
        <source>%1; totali: %2 chiamate, %3, %4 lire</source>
        <translation>%1; totals: %2 calls, %3, %4 lire</translation>
    </message>
    <message>
        <source>%1, dal %2</source>
        <translation>%1, since %2</translation>
    </message>
    <message>
        <source>Nella cartella %1 ci sono i file di un&apos;altra copia di Veltricanto:
    %2.
Veltricanto usa quelli della cartella %3:
    %4.

OK: Veltricanto usa i file dell&apos;altra copia al posto dei suoi, che conserva in una cartella &quot;Dati sostituiti il …&quot; accanto a loro. I due non vengono uniti.
Annulla: Veltricanto continua con i suoi file.</source>
        <translation>The folder %1 holds the files of another copy of Veltricanto:
    %2.
Veltricanto uses the files in the folder %3:
    %4.

OK: Veltricanto uses the other copy&apos;s files instead of its own, which it keeps beside them in a folder &quot;Dati sostituiti il …&quot;. The two sets are not merged.
Cancel: Veltricanto carries on with its own files.</translation>
    </message>
    <message>
        <source>impossibile creare la cartella %1: %2. Veltricanto continua con i suoi file.</source>
        <translation>could not create the folder %1: %2. Veltricanto carries on with its own files.</translation>
    </message>
    <message>
        <source>la cartella %1 esiste già.</source>
        <translation>the folder %1 already exists.</translation>
    </message>
    <message>
        <source>impossibile copiare %1 in %2: %3. Veltricanto continua con i suoi file.</source>
        <translation>could not copy %1 to %2: %3. Veltricanto carries on with its own files.</translation>
    </message>
    <message>
        <source>impossibile copiare %1 in %2. I file di prima sono nella cartella %3.</source>
        <translation>could not copy %1 to %2. The previous files are in the folder %3.</translation>
    </message>
    <message>
        <source>I file dell&apos;altra copia non sono stati presi: %1</source>
        <translation>The other copy&apos;s files were not taken: %1</translation>
    </message>
    <message>
        <source>%1 non è una data nella forma gg/mm.</source>
        <translation>%1 is not a date in the form dd/mm.</translation>
    </message>
    <message>
        <source>%1 non è una data: i mesi vanno da 01 a 12.</source>
        <translation>%1 is not a date: months run from 01 to 12.</translation>
    </message>
    <message>
        <source>%1 non è una data: %2 ha i giorni da 01 a %3.</source>
        <translation>%1 is not a date: %2 has days from 01 to %3.</translation>
    </message>
    <message>
        <source>L&apos;elenco è più lungo di %1 caratteri: le date dopo il carattere %2 non sono lette.</source>
        <translation>The list is longer than %1 characters: the dates after character %2 are not read.</translation>
    </message>
    <message>
        <source>%1 vale %2, non 0 o 1: il lunedì di Pasqua non è festivo.</source>
        <translation>%1 is %2, not 0 or 1: Easter Monday is not a holiday.</translation>
    </message>
    <message>
        <source>Nella sezione [%1] di %2 non tutto è valido: quel che segue non conta, il resto sì.
%3</source>
        <translation>Not everything in the section [%1] of %2 is valid: what follows does not count, the rest does.
%3</translation>
    </message>
    <message>
        <source>%1 non è un limite di spesa: serve un numero intero di lire maggiore di zero, come 50000 o 50.000, oppure niente per nessun limite.</source>
        <translation>%1 is not a spending limit: it takes a whole number of lire above zero, such as 50000 or 50.000, or nothing for no limit.</translation>
    </message>
    <message>
        <source>%1 è troppo grande per un limite di spesa: al massimo %2 cifre.</source>
        <translation>%1 is too large for a spending limit: %2 digits at most.</translation>
    </message>
    <message>
        <source>Il limite di spesa mensile nella sezione [%1] di %2 non vale: %3
Nessun limite è in uso finché non lo si corregge nella scheda Totali della configurazione.</source>
        <translation>The monthly spending limit in the section [%1] of %2 is not valid: %3
No limit is in use until it is corrected in the Totals tab of the configuration.</translation>
    </message>
</context>
<context>
    <name>Contatore</name>
    <message>
        <source>Reset Contatori</source>
        <translation>Reset Counters</translation>
    </message>
    <message>
        <source>Sei Sicuro di Voler Resettare i Contatori ?</source>
        <translation>Are you sure you want to reset the counters?</translation>
    </message>
    <message>
        <source>Il registro delle chiamate %1 è pieno: non può annotare altre chiamate. Spostate il file in un&apos;altra cartella, dopo aver chiuso Veltricanto: la chiamata seguente inizia un registro nuovo.</source>
        <translation>The call log %1 is full: no more calls can be recorded in it. Close Veltricanto and move the file to another folder: the next call will start a new log.</translation>
    </message>
    <message>
        <source>Il registro delle chiamate %1 è pieno: non può annotare altre chiamate. Spostate il file in un&apos;altra cartella, mentre Veltricanto è aperto o dopo averlo chiuso: la chiamata seguente inizia un registro nuovo.</source>
        <translation>The call log %1 is full: no more calls can be recorded in it. Move the file to another folder, with Veltricanto open or after closing it: the next call will start a new log.</translation>
    </message>
    <message>
        <source>Il registro delle chiamate %1 è pieno: %2 dura più di 99 ore e il tempo oltre le 99.59.59 non vi può essere annotato.</source>
        <translation>The call log %1 is full: %2 has lasted more than 99 hours, and the time past 99.59.59 cannot be recorded in it.</translation>
    </message>
    <message>
        <source>%1.
%2 non è ancora annotata per intero nel registro: Veltricanto la tiene in memoria e la annota appena il file si può scrivere.</source>
        <translation>%1.
%2 is not yet fully recorded in the log: Veltricanto keeps it in memory and records it as soon as the file can be written.</translation>
    </message>
    <message>
        <source>%1 è ora annotata nel registro delle chiamate.</source>
        <translation>%1 is now recorded in the call log.</translation>
    </message>
    <message>
        <source>La chiamata del %1 iniziata alle %2</source>
        <translation>The call of %1 started at %2</translation>
    </message>
    <message>
        <source>I totali di %1 indicano, nella sezione [Registro], un punto che il registro delle chiamate %2 non contiene così (Cost.ini modificato o danneggiato, o un altro registro): i totali restano come sono e da ora contano le chiamate che seguono l&apos;ultimo record.</source>
        <translation>The totals in %1 point, in the section [Registro], to a place that the call log %2 does not hold as described (Cost.ini edited or damaged, or a different log): the totals stay as they are, and from now on they count the calls after the last record.</translation>
    </message>
    <message>
        <source>Veltricanto si chiude senza aver potuto annotare nel registro delle chiamate %1 queste chiamate, che i totali non contano:</source>
        <translation>Veltricanto is closing without having been able to record these calls in the call log %1, and the totals do not count them:</translation>
    </message>
    <message>
        <source>%1 dalle %2 alle %3, durata %4, %5 scatti, costo%6.</source>
        <translation>%1 from %2 to %3, duration %4, %5 pulses, cost%6.</translation>
    </message>
    <message>
        <source>Spese del periodo %1: raggiunto l&apos;80 % del limite di spesa del periodo.</source>
        <translation>Spending for the period %1 has reached 80 % of the period&apos;s spending limit.</translation>
    </message>
    <message>
        <source>Spese del periodo %1: raggiunto il 90 % del limite di spesa del periodo.</source>
        <translation>Spending for the period %1 has reached 90 % of the period&apos;s spending limit.</translation>
    </message>
    <message>
        <source>Spese del periodo %1: raggiunto il limite di spesa del periodo (100 %).</source>
        <translation>Spending for the period %1 has reached the period&apos;s spending limit (100 %).</translation>
    </message>
    <message>
        <source>Spese del periodo %1: raggiunto %2 % del limite di spesa del periodo.</source>
        <translation>Spending for the period %1 has reached %2 % of the period&apos;s spending limit.</translation>
    </message>
    <message>
        <source>Spese di %1: raggiunto l&apos;80 % del limite di spesa mensile.</source>
        <translation>Spending for %1 has reached 80 % of the monthly spending limit.</translation>
    </message>
    <message>
        <source>Spese di %1: raggiunto il 90 % del limite di spesa mensile.</source>
        <translation>Spending for %1 has reached 90 % of the monthly spending limit.</translation>
    </message>
    <message>
        <source>Spese di %1: raggiunto il limite di spesa mensile (100 %).</source>
        <translation>Spending for %1 has reached the monthly spending limit (100 %).</translation>
    </message>
    <message>
        <source>Spese di %1: raggiunto %2 % del limite di spesa mensile.</source>
        <translation>Spending for %1 has reached %2 % of the monthly spending limit.</translation>
    </message>
    <message>
        <source>Il limite di spesa mensile non è stato salvato: %1
Resta in uso il limite di %2 lire.</source>
        <translation>The monthly spending limit was not saved: %1
The limit of %2 lire stays in use.</translation>
    </message>
    <message>
        <source>Il limite di spesa mensile non è stato salvato: %1
Nessun limite è in uso.</source>
        <translation>The monthly spending limit was not saved: %1
No limit is in use.</translation>
    </message>
    <message>
        <source>Spesa finora: %1 lire su un limite di %2 lire.</source>
        <translation>Spent so far: %1 lire of a %2 lire limit.</translation>
    </message>
    <message>
        <source>Totale dal %1</source>
        <translation>Total since %1</translation>
    </message>
</context>
<context>
    <name>Impostazioni</name>
    <message>
        <source>il testo contiene un a capo</source>
        <translation>the text holds a line break</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file delle impostazioni %1: %2</source>
        <translation>Could not write the settings file %1: %2</translation>
    </message>
    <message>
        <source>Impossibile leggere il file delle impostazioni %1: %2</source>
        <translation>Could not read the settings file %1: %2</translation>
    </message>
</context>
<context>
    <name>Mesi</name>
    <message>
        <source>Gennaio</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Febbraio</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marzo</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Aprile</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maggio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Giugno</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Luglio</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Settembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Ottobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dicembre</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>MesiNellaFrase</name>
    <message>
        <source>gennaio</source>
        <translation>January</translation>
    </message>
    <message>
        <source>febbraio</source>
        <translation>February</translation>
    </message>
    <message>
        <source>marzo</source>
        <translation>March</translation>
    </message>
    <message>
        <source>aprile</source>
        <translation>April</translation>
    </message>
    <message>
        <source>maggio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>giugno</source>
        <translation>June</translation>
    </message>
    <message>
        <source>luglio</source>
        <translation>July</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>settembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>ottobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>dicembre</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>Piattaforma</name>
    <message>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>manca il permesso di scrittura</source>
        <translation>there is no permission to write</translation>
    </message>
    <message>
        <source>il disco è in sola lettura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>un elemento del percorso non è una cartella</source>
        <translation>an element of the path is not a folder</translation>
    </message>
    <message>
        <source>il file supera la dimensione consentita</source>
        <translation>the file passes the size allowed</translation>
    </message>
    <message>
        <source>il nome del file è troppo lungo</source>
        <translation>the file&apos;s name is too long</translation>
    </message>
    <message>
        <source>errore del disco</source>
        <translation>disk error</translation>
    </message>
    <message>
        <source>lo spazio concesso all&apos;utente sul disco è esaurito</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>è incompleto: il file di %1 byte finisce prima delle sue stesse intestazioni</source>
        <translation>is incomplete: the file of %1 bytes ends before its own headers</translation>
    </message>
    <message>
        <source>è incompleto: il file ha %1 byte, le sue intestazioni ne indicano %2 byte</source>
        <translation>is incomplete: the file has %1 bytes, its headers give %2 bytes</translation>
    </message>
    <message>
        <source>appartiene a un altro utente (%1), che potrebbe avervi messo qualunque cosa</source>
        <translation>belongs to another user (%1), who could have put anything in it</translation>
    </message>
    <message>
        <source>può essere modificato da altri utenti (permessi %1)</source>
        <translation>can be changed by other users (permissions %1)</translation>
    </message>
</context>
<context>
    <name>Registro</name>
    <message>
        <source>Impossibile leggere il registro delle chiamate %1: %2</source>
        <translation>Could not read the call log %1: %2</translation>
    </message>
    <message>
        <source>Il file %1 non è un registro delle chiamate: è più grande di %2 MiB, e un registro pieno ne occupa meno di 1,5</source>
        <translation>The file %1 is not a call log: it is larger than %2 MiB, and a full log takes less than 1.5</translation>
    </message>
    <message>
        <source>Impossibile leggere il registro delle chiamate %1: non è un file regolare, ma una pipe, un dispositivo o simili</source>
        <translation>Could not read the call log %1: it is not a regular file, but a pipe, a device or the like</translation>
    </message>
    <message>
        <source>Impossibile aprire il registro delle chiamate %1: al suo posto c&apos;è un collegamento simbolico a %2 di un altro utente, e Veltricanto non lo segue, perché scriverebbe le chiamate nel file a cui porta</source>
        <translation>Could not open the call log %1: in its place there is another user&apos;s symbolic link to %2, and Veltricanto does not follow it, since it would write the calls into the file it leads to</translation>
    </message>
    <message>
        <source>Impossibile aprire il registro delle chiamate %1: %2</source>
        <translation>Could not open the call log %1: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il registro delle chiamate %1: il file non è aperto</source>
        <translation>Could not write the call log %1: the file is not open</translation>
    </message>
    <message>
        <source>Impossibile scrivere il registro delle chiamate %1: numero di record non valido (%2)</source>
        <translation>Could not write the call log %1: record number not valid (%2)</translation>
    </message>
    <message>
        <source>Il registro delle chiamate %1 è stato cancellato, spostato o sostituito mentre Veltricanto lo usava: viene riaperto (creato, se manca) e la chiamata vi è annotata dopo l&apos;ultimo record.</source>
        <translation>The call log %1 was deleted, moved or replaced while Veltricanto was using it: it is opened again (created, if missing) and the call is recorded in it after the last record.</translation>
    </message>
    <message>
        <source>Il registro delle chiamate %1 è stato accorciato mentre Veltricanto lo usava (%2 byte invece di %3): viene riaperto e la chiamata vi è annotata dopo l&apos;ultimo record intero.</source>
        <translation>The call log %1 was shortened while Veltricanto was using it (%2 bytes instead of %3): it is opened again and the call is recorded in it after the last whole record.</translation>
    </message>
    <message>
        <source>Impossibile scrivere il registro delle chiamate %1: %2</source>
        <translation>Could not write the call log %1: %2</translation>
    </message>
</context>
<context>
    <name>Statistiche</name>
    <message>
        <source>serve il numero intero di scatti che la bolletta addebita, come 1234.</source>
        <translation>it takes the whole number of pulses the bill charges, such as 1234.</translation>
    </message>
    <message>
        <source>serve il totale in lire, IVA compresa, come la bolletta lo scrive, come 187.000.</source>
        <translation>it takes the total in lire, VAT included, as the bill states it, such as 187.000.</translation>
    </message>
    <message>
        <source> N° Collegamento   Data Collegamento   Ora Inizio   Ora Fine    Durata    Scatti        Costo</source>
        <translation> Call No.          Call Date           Start        End         Duration  Pulses         Cost</translation>
    </message>
    <message>
        <source>Periodo</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Chiamate</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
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
        <source>Scatti bolletta</source>
        <translation>Bill pulses</translation>
    </message>
    <message>
        <source>Importo bolletta</source>
        <translation>Bill amount</translation>
    </message>
    <message>
        <source>Diff. scatti</source>
        <translation>Diff. pulses</translation>
    </message>
    <message>
        <source>Diff. lire</source>
        <translation>Diff. lire</translation>
    </message>
    <message>
        <source>Diff. %</source>
        <translation>Diff. %</translation>
    </message>
    <message>
        <source>Nessuna bolletta inserita: scrivere sotto gli scatti e l&apos;importo che addebita.</source>
        <translation>No bill entered: write below the pulses and the amount it charges.</translation>
    </message>
    <message>
        <source>Periodi: i mesi solari (il periodo della bolletta si sceglie nella configurazione, scheda Totali)</source>
        <translation>Periods: the calendar months (the bill&apos;s period is chosen in the configuration, Totals tab)</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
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
        <source>Giorno</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Tempo Giornaliero</source>
        <translation>Daily Time</translation>
    </message>
    <message>
        <source>N° Chiamate </source>
        <translation>Calls </translation>
    </message>
    <message>
        <source>Tot. Scatti </source>
        <translation>Tot. Pulses </translation>
    </message>
    <message>
        <source>Costo Tot. </source>
        <translation>Tot. Cost </translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>dal %1 al %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>dal %1/%2 al %3/%4</source>
        <translation>from %1/%2 to %3/%4</translation>
    </message>
    <message>
        <source>Dal %1/%2 al %3/%4</source>
        <translation>From %1/%2 to %3/%4</translation>
    </message>
    <message>
        <source>Mancano gli scatti: %1</source>
        <translation>The pulses are missing: %1</translation>
    </message>
    <message>
        <source>%1 non sono scatti: %2</source>
        <translation>%1 are not pulses: %2</translation>
    </message>
    <message>
        <source>Manca l&apos;importo: %1</source>
        <translation>The amount is missing: %1</translation>
    </message>
    <message>
        <source>%1 non è un importo: %2</source>
        <translation>%1 is not an amount: %2</translation>
    </message>
    <message>
        <source> Totale del %1</source>
        <translation> Day %1 totals</translation>
    </message>
    <message>
        <source>Confermi la Stampa del Mese di %1 %2 ?</source>
        <translation>Print the statistics for %1 %2?</translation>
    </message>
    <message>
        <source>Stampa Statistiche di %1</source>
        <translation>Statistics for %1</translation>
    </message>
    <message>
        <source>Stampa Statistiche %1</source>
        <translation>Statistics %1</translation>
    </message>
    <message>
        <source>Stima a fine mese: %1 lire</source>
        <translation>Estimate at the month&apos;s end: %1 lire</translation>
    </message>
    <message>
        <source>Stima a fine periodo (%1): %2 lire</source>
        <translation>Estimate at the period&apos;s end (%1): %2 lire</translation>
    </message>
    <message>
        <source>%1 scatto</source>
        <translation>%1 pulse</translation>
    </message>
    <message>
        <source>%1 scatti</source>
        <translation>%1 pulses</translation>
    </message>
    <message>
        <source>%1: %2 chiamata, %3, %4, %5 lire.</source>
        <translation>%1: %2 call, %3, %4, %5 lire.</translation>
    </message>
    <message>
        <source>%1: %2 chiamate, %3, %4, %5 lire.</source>
        <translation>%1: %2 calls, %3, %4, %5 lire.</translation>
    </message>
    <message>
        <source>Bolletta: %1, %2 lire. Differenza: %3 scatto, %4 lire (%5).</source>
        <translation>Bill: %1, %2 lire. Difference: %3 pulse, %4 lire (%5).</translation>
    </message>
    <message>
        <source>Bolletta: %1, %2 lire. Differenza: %3 scatti, %4 lire (%5).</source>
        <translation>Bill: %1, %2 lire. Difference: %3 pulses, %4 lire (%5).</translation>
    </message>
    <message>
        <source>La bolletta addebita %1 in più di quelli misurati: chiamate fatte senza il contatore acceso, oppure un tipo di chiamata o una tariffa che non sono quelli del contratto.</source>
        <translation>The bill charges %1 more than were measured: calls made with the meter off, or a call type or tariff that is not the one in the contract.</translation>
    </message>
    <message>
        <source>La bolletta addebita %1 in meno di quelli misurati: una chiamata misurata che non è stata addebitata (non riuscita, o fatta da un&apos;altra linea), oppure un tipo di chiamata o una tariffa che non sono quelli del contratto.</source>
        <translation>The bill charges %1 fewer than were measured: a measured call that was not charged (it failed, or was made from another line), or a call type or tariff that is not the one in the contract.</translation>
    </message>
    <message>
        <source>Bolletta bimestrale dall&apos;ultimo giorno del mese</source>
        <translation>Two-monthly bill from the month&apos;s last day</translation>
    </message>
    <message>
        <source>Bolletta mensile dall&apos;ultimo giorno del mese</source>
        <translation>Monthly bill from the month&apos;s last day</translation>
    </message>
    <message>
        <source>Bolletta bimestrale dal giorno %1</source>
        <translation>Two-monthly bill from day %1</translation>
    </message>
    <message>
        <source>Bolletta mensile dal giorno %1</source>
        <translation>Monthly bill from day %1</translation>
    </message>
    <message>
        <source>Stampa Statistiche</source>
        <translation>Print Statistics</translation>
    </message>
</context>
<context>
    <name>TipiChiamata</name>
    <message>
        <source>TUT - Tariffa Urbana a Tempo</source>
        <translation>TUT - Urban Timed Tariff</translation>
    </message>
    <message>
        <source>Comunicazioni Interurbane Settoriali</source>
        <translation>Sectoral Interurban Calls</translation>
    </message>
    <message>
        <source>Teleselezione - fino a 15 Km</source>
        <translation>Trunk dialling - up to 15 km</translation>
    </message>
    <message>
        <source>Teleselezione - dai 15 Km ai 30 Km</source>
        <translation>Trunk dialling - 15 to 30 km</translation>
    </message>
    <message>
        <source>Teleselezione - dai 30 Km ai 60 Km</source>
        <translation>Trunk dialling - 30 to 60 km</translation>
    </message>
    <message>
        <source>Teleselezione - oltre i 60 Km</source>
        <translation>Trunk dialling - over 60 km</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Non è possibile scrivere né nella cartella del programma né nella cartella dei dati dell&apos;utente: le chiamate non potrebbero essere annotate.</source>
        <translation>Neither the program&apos;s folder nor the user&apos;s data folder can be written: the calls could not be recorded.</translation>
    </message>
    <message>
        <source>Veltricanto è già in esecuzione e usa i file della cartella %1.
Una seconda copia non può annotare le chiamate nello stesso registro.</source>
        <translation>Veltricanto is already running and uses the files of the folder %1.
A second copy cannot record calls in the same log.</translation>
    </message>
    <message>
        <source>Veltricanto non può partire: %1.
Senza questo file una seconda copia potrebbe annotare le chiamate nello stesso registro.</source>
        <translation>Veltricanto cannot start: %1.
Without this file a second copy could record calls in the same log.</translation>
    </message>
    <message>
        <source>Veltricanto usa ora i file dell&apos;altra copia: riavvialo per vederli. Quelli di prima sono nella cartella %1.</source>
        <translation>Veltricanto now uses the other copy&apos;s files: start it again to see them. The previous ones are in the folder %1.</translation>
    </message>
    <message>
        <source>I file dell&apos;altra copia non sono stati presi: %1</source>
        <translation>The other copy&apos;s files were not taken: %1</translation>
    </message>
</context>
<context>
    <name>veltricanto::AboutForm</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Icona di Veltricanto</source>
        <translation>Veltricanto&apos;s icon</translation>
    </message>
    <message>
        <source>Programma per il calcolo del
costo delle telefonate a scatti</source>
        <translation>A program that works out what
telephone calls cost in pulses</translation>
    </message>
    <message>
        <source>Per l&apos;uso del programma</source>
        <translation>For help with the program</translation>
    </message>
    <message>
        <source>vedere la</source>
        <translation>see the</translation>
    </message>
    <message>
        <source>Guida (F1)</source>
        <translation>Guide (F1)</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>Memoria Totale :</source>
        <translation>Total Memory :</translation>
    </message>
    <message>
        <source>Memoria Disp. :</source>
        <translation>Free Memory :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>veltricanto::Config</name>
    <message>
        <source>&amp;Tipo Connessione</source>
        <translation>Call &amp;Type</translation>
    </message>
    <message>
        <source>Selezione Tipo di Connessione</source>
        <translation>Choice of the Call Type</translation>
    </message>
    <message>
        <source>&amp;Costo Scatto</source>
        <translation>Pulse &amp;Cost</translation>
    </message>
    <message>
        <source>Modifica Durata e Costo Scatto</source>
        <translation>Change the Pulse Length and Cost</translation>
    </message>
    <message>
        <source>Tota&amp;li</source>
        <translation>Tota&amp;ls</translation>
    </message>
    <message>
        <source>Modifica Tempo e Costo Totale</source>
        <translation>Change the Total Time and Cost</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>&amp;Programs</translation>
    </message>
    <message>
        <source>Lancio Programmi Automatico</source>
        <translation>Programs Started Automatically</translation>
    </message>
    <message>
        <source>Co&amp;nnessione</source>
        <translation>Co&amp;nnection</translation>
    </message>
    <message>
        <source>Avvio e Arresto con la Connessione</source>
        <translation>Start and Stop with the Connection</translation>
    </message>
    <message>
        <source>Giorni festivi: date gg/mm, separate da virgole</source>
        <translation>Holidays: dates dd/mm, separated by commas</translation>
    </message>
    <message>
        <source> Totale dal</source>
        <translation> Total since</translation>
    </message>
    <message>
        <source> Tempo Totale</source>
        <translation> Total Time</translation>
    </message>
    <message>
        <source> Costo Totale</source>
        <translation> Total Cost</translation>
    </message>
    <message>
        <source> Chiamate Totali</source>
        <translation> Total Calls</translation>
    </message>
    <message>
        <source>Configurazione tipo Chiamata e Costi</source>
        <translation>Configuration of Call Type and Costs</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Costo Scatto</source>
        <translation> Pulse Cost</translation>
    </message>
    <message>
        <source>Pasquetta</source>
        <translation>Easter Mon.</translation>
    </message>
    <message>
        <source>Anche il lunedì di Pasqua di ogni anno è festivo</source>
        <translation>Easter Monday of every year is a holiday too</translation>
    </message>
    <message>
        <source> Festivi</source>
        <translation> Holidays</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source> Limite di spesa mensile</source>
        <translation> Monthly spending limit</translation>
    </message>
    <message>
        <source> Bolletta</source>
        <translation> Bill</translation>
    </message>
    <message>
        <source>Mese solare</source>
        <translation>Cal. month</translation>
    </message>
    <message>
        <source>Mensile</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimestrale</source>
        <translation>Bimonthly</translation>
    </message>
    <message>
        <source>Il periodo che la bolletta addebita: il limite di spesa, la sua stima e il grafico contano quello invece del mese solare</source>
        <translation>The period the bill charges: the spending limit, its estimate and the chart count it instead of the calendar month</translation>
    </message>
    <message>
        <source>dal %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>dall&apos;ultimo</source>
        <translation>from last</translation>
    </message>
    <message>
        <source>Primo giorno del periodo della bolletta</source>
        <translation>First day of the bill&apos;s period</translation>
    </message>
    <message>
        <source>Il giorno del mese da cui parte ogni periodo, o l&apos;ultimo giorno del mese; il primo periodo parte in gennaio</source>
        <translation>The day of the month each period starts on, or the month&apos;s last day; the first period starts in January</translation>
    </message>
    <message>
        <source>In lire; vuoto per nessun limite. Quando la spesa del mese ne raggiunge l&apos;80, il 90 e il 100 %, Veltricanto lo dice una volta.</source>
        <translation>In lire; empty for no limit. When the month&apos;s spending reaches 80, 90 and 100 % of it, Veltricanto says so once.</translation>
    </message>
    <message>
        <source>Sceglie il programma %1 da avviare con la chiamata</source>
        <translation>Chooses program %1 to start with the call</translation>
    </message>
    <message>
        <source>Sfoglia programma %1</source>
        <translation>Browse program %1</translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>Avvia e ferma il conteggio con la connessione</source>
        <translation>Start and stop the count with the connection</translation>
    </message>
    <message>
        <source> Interfaccia</source>
        <translation> Interface</translation>
    </message>
    <message>
        <source>Per un collegamento che esiste solo durante la chiamata, come la «Connessione remota» di un modem o la connessione di una chiavetta USB. Una rete Wi-Fi o Ethernet, usata anche per altro, non è una chiamata.</source>
        <translation>For a link that exists only during the call, such as a modem&apos;s «Dial-up Connection» or a USB stick&apos;s connection. A Wi-Fi or Ethernet network, used for other things too, is not a call.</translation>
    </message>
    <message>
        <source>Per un collegamento che esiste solo durante la chiamata, come ppp0, wwan0 o l&apos;usb0 di un modem USB. Una rete Wi-Fi o locale, usata anche per altro, non è una chiamata.</source>
        <translation>For a link that exists only during the call, such as ppp0, wwan0 or a USB modem&apos;s usb0. A Wi-Fi or local network, used for other things too, is not a call.</translation>
    </message>
    <message>
        <source>Valore non valido: il contatore usa la durata predefinita. Serve la durata dello scatto in secondi, un numero maggiore di zero.</source>
        <translation>Value not valid: the meter uses the built-in length. It takes the pulse&apos;s length in seconds, a number above zero.</translation>
    </message>
    <message>
        <source>Valore non valido: serve il costo di uno scatto in lire, un numero maggiore di zero.</source>
        <translation>Value not valid: it takes the cost of one pulse in lire, a number above zero.</translation>
    </message>
    <message>
        <source>Valore non valido</source>
        <translation>Value not valid</translation>
    </message>
    <message>
        <source>Durante una chiamata i totali seguono il contatore: si possono modificare a chiamata ferma.</source>
        <translation>During a call the totals follow the meter: they can be changed once the call has stopped.</translation>
    </message>
    <message>
        <source>In elenco: %1</source>
        <translation>In the list: %1</translation>
    </message>
    <message>
        <source>Non contano come festivi:
%1</source>
        <translation>Not counted as holidays:
%1</translation>
    </message>
</context>
<context>
    <name>veltricanto::Cost</name>
    <message>
        <source>Durata Connessione</source>
        <translation>Connection Time</translation>
    </message>
    <message>
        <source>Totale dal</source>
        <translation>Total since</translation>
    </message>
    <message>
        <source>Rimanenza Scatto</source>
        <translation>Pulse Left</translation>
    </message>
    <message>
        <source>Costo Connessione</source>
        <translation>Call Cost</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Costo Totale</source>
        <translation>Total Cost</translation>
    </message>
    <message>
        <source>Chiamate Totali</source>
        <translation>Total Calls</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Scatti</source>
        <translation>Pulses</translation>
    </message>
    <message>
        <source>Rimanenza scatto</source>
        <translation>Pulse left</translation>
    </message>
    <message>
        <source>&amp;Configurazione</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Statistiche</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>&amp;Importa i dati di un&apos;altra copia…</source>
        <translation>&amp;Import another copy&apos;s data…</translation>
    </message>
    <message>
        <source>&amp;Guida</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Importa i dati di un&apos;altra copia</source>
        <translation>Import another copy&apos;s data</translation>
    </message>
    <message>
        <source>Nella cartella %1 non ci sono i file di un&apos;altra copia di Veltricanto (Cost.ini, costi.rec), o sono gli stessi che Veltricanto usa.</source>
        <translation>The folder %1 holds no files of another copy of Veltricanto (Cost.ini, costi.rec), or they are the ones Veltricanto uses.</translation>
    </message>
    <message>
        <source>

Per prenderli Veltricanto salva ciò che ha e si chiude; al prossimo avvio usa i file presi.</source>
        <translation>

To take them Veltricanto saves what it holds and closes; from its next start it uses the files taken.</translation>
    </message>
    <message>
        <source>Scatto %1, costo %2 lire</source>
        <translation>Pulse %1, cost so far %2 lire</translation>
    </message>
</context>
<context>
    <name>veltricanto::GraficoMese</name>
    <message>
        <source>Grafico delle spese del mese</source>
        <translation>Chart of the month&apos;s spending</translation>
    </message>
    <message>
        <source>Nessun mese scelto</source>
        <translation>No month chosen</translation>
    </message>
    <message>
        <source>%1: %2 lire</source>
        <translation>%1: %2 lire</translation>
    </message>
    <message>
        <source>Limite: %1 lire nel periodo, %2 al giorno</source>
        <translation>Limit: %1 lire in the period, %2 a day</translation>
    </message>
    <message>
        <source>Limite: %1 lire al mese, %2 al giorno</source>
        <translation>Limit: %1 lire a month, %2 a day</translation>
    </message>
    <message>
        <source>Ritmo: %1 lire al giorno, stima a fine periodo %2 lire</source>
        <translation>Pace: %1 lire a day, estimate at the period&apos;s end %2 lire</translation>
    </message>
    <message>
        <source>Ritmo: %1 lire al giorno, stima a fine mese %2 lire</source>
        <translation>Pace: %1 lire a day, estimate at the month&apos;s end %2 lire</translation>
    </message>
    <message>
        <source>Nessuna chiamata in %1</source>
        <translation>No calls in %1</translation>
    </message>
    <message>
        <source>Nessun mese scelto.</source>
        <translation>No month chosen.</translation>
    </message>
    <message>
        <source>%1 per giorno, in lire. %2. Totale: %3.</source>
        <translation>%1 by day, in lire. %2. Total: %3.</translation>
    </message>
    <message>
        <source> Limite: %1 nel periodo, %2 al giorno.</source>
        <translation> Limit: %1 in the period, %2 a day.</translation>
    </message>
    <message>
        <source> Limite: %1 al mese, %2 al giorno.</source>
        <translation> Limit: %1 a month, %2 a day.</translation>
    </message>
    <message>
        <source> Ritmo: %1 al giorno; stima a fine periodo: %2.</source>
        <translation> Pace: %1 a day; estimate at the period&apos;s end: %2.</translation>
    </message>
    <message>
        <source> Ritmo: %1 al giorno; stima a fine mese: %2.</source>
        <translation> Pace: %1 a day; estimate at the month&apos;s end: %2.</translation>
    </message>
    <message>
        <source>Nessun giorno passato</source>
        <translation>No day gone by</translation>
    </message>
    <message>
        <source>Spese %1</source>
        <translation>Spending %1</translation>
    </message>
    <message>
        <source>Spese di %1</source>
        <translation>Spending in %1</translation>
    </message>
    <message>
        <source>Nessuna chiamata %1</source>
        <translation>No calls %1</translation>
    </message>
</context>
<context>
    <name>veltricanto::Guida</name>
    <message>
        <source>Guida di Veltricanto</source>
        <translation>Veltricanto&apos;s guide</translation>
    </message>
    <message>
        <source>Indice della guida</source>
        <translation>Contents of the guide</translation>
    </message>
    <message>
        <source>&amp;Cerca:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Cerca nella guida</source>
        <translation>Search the guide</translation>
    </message>
    <message>
        <source>&amp;Trova</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Testo della guida</source>
        <translation>Text of the guide</translation>
    </message>
    <message>
        <source>La guida non è stata trovata nel programma: %1.</source>
        <translation>The guide was not found in the program: %1.</translation>
    </message>
    <message>
        <source>Non trovato</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>veltricanto::IconaVassoio</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Statistiche</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>&amp;Configurazione</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Veltricanto: chiamata in corso da %1, %2 lire</source>
        <translation>Veltricanto: call under way for %1, %2 lire</translation>
    </message>
    <message>
        <source>Veltricanto: nessuna chiamata in corso</source>
        <translation>Veltricanto: no call under way</translation>
    </message>
</context>
<context>
    <name>veltricanto::Piattaforma</name>
    <message>
        <source>I file di Veltricanto sono nella cartella %2, dove sono stati copiati quando la cartella del programma %1 non era scrivibile, ma ora la cartella %2 non è scrivibile: le chiamate non potrebbero essere annotate.</source>
        <translation>Veltricanto&apos;s files are in the folder %2, where they were copied when the program&apos;s folder %1 could not be written, but now the folder %2 cannot be written: the calls could not be recorded.</translation>
    </message>
    <message>
        <source>La cartella del programma %1 è di nuovo scrivibile, ma Veltricanto continua a usare i file della cartella %2, dove li ha copiati quando non lo era: lì ci sono tutte le chiamate. Per tornare alla cartella del programma, chiudete Veltricanto e spostatevi Cost.ini e costi.rec.</source>
        <translation>The program&apos;s folder %1 can be written again, but Veltricanto goes on using the files of the folder %2, where it copied them when it could not: all the calls are there. To go back to the program&apos;s folder, close Veltricanto and move Cost.ini and costi.rec there.</translation>
    </message>
    <message>
        <source>il file %1 è tenuto da un&apos;altra copia del programma in esecuzione</source>
        <translation>the file %1 is held by another copy of the program that is running</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è un collegamento simbolico a %2</source>
        <translation>in place of the file %1 there is a symbolic link to %2</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è un collegamento simbolico a %2, che non esiste</source>
        <translation>in place of the file %1 there is a symbolic link to %2, which does not exist</translation>
    </message>
    <message>
        <source>non è permesso creare il file %1</source>
        <translation>making the file %1 is not permitted</translation>
    </message>
    <message>
        <source>al posto del file %1 c&apos;è qualcos&apos;altro (una cartella?)</source>
        <translation>in place of the file %1 there is something else (a folder?)</translation>
    </message>
    <message>
        <source>impossibile creare il file %1 (disco pieno o non scrivibile?)</source>
        <translation>could not make the file %1 (a full disk, or one that cannot be written?)</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta documenti: il servizio di stampa la tiene a rifiutare i lavori</source>
        <translation>the printer %1 does not take documents: the print service keeps it rejecting jobs</translation>
    </message>
    <message>
        <source>la stampante %1 non c&apos;è più nel servizio di stampa</source>
        <translation>the printer %1 is no longer in the print service</translation>
    </message>
    <message>
        <source>il servizio di stampa non permette a questo utente di stampare sulla stampante %1</source>
        <translation>the print service does not let this user print on the printer %1</translation>
    </message>
    <message>
        <source>il servizio di stampa non risponde (%1)</source>
        <translation>the print service does not answer (%1)</translation>
    </message>
    <message>
        <source>il servizio di stampa ha rifiutato il documento per la stampante %1 (%2)</source>
        <translation>the print service rejected the document for the printer %1 (%2)</translation>
    </message>
    <message>
        <source>il servizio di stampa non ha preso il documento per la stampante %1: non ne ha fatto nessun lavoro</source>
        <translation>the print service did not take the document for the printer %1: it made no job of it</translation>
    </message>
    <message>
        <source>il servizio di stampa ha annullato il lavoro %1 della stampante %2</source>
        <translation>the print service cancelled job %1 of the printer %2</translation>
    </message>
    <message>
        <source>ma il lavoro %1 è fermo nel servizio di stampa</source>
        <translation>but job %1 is stopped in the print service</translation>
    </message>
    <message>
        <source>ma il lavoro %1 è trattenuto nel servizio di stampa</source>
        <translation>but job %1 is held in the print service</translation>
    </message>
    <message>
        <source>ma la stampante è ferma: il lavoro %1 attende che venga riattivata</source>
        <translation>but the printer is stopped: job %1 waits for it to be resumed</translation>
    </message>
    <message>
        <source>Le statistiche andranno alla stampante %1.</source>
        <translation>The statistics will go to the printer %1.</translation>
    </message>
    <message>
        <source>Non c&apos;è una stampante predefinita: le statistiche saranno salvate in un file PDF nella cartella %1.</source>
        <translation>There is no default printer: the statistics will be saved in a PDF file in the folder %1.</translation>
    </message>
    <message>
        <source>il modulo di stampa %1 non c&apos;è (cercato in %2)</source>
        <translation>the printing module %1 is not there (looked for in %2)</translation>
    </message>
    <message>
        <source>il modulo di stampa %1 %2</source>
        <translation>the printing module %1 %2</translation>
    </message>
    <message>
        <source>il modulo di stampa %1 non si carica (%2)</source>
        <translation>the printing module %1 does not load (%2)</translation>
    </message>
    <message>
        <source>il modulo di stampa %1 non è di questa versione di Veltricanto (%2)</source>
        <translation>the printing module %1 is not of this version of Veltricanto (%2)</translation>
    </message>
    <message>
        <source>impossibile scrivere il file «%1»: %2</source>
        <translation>could not write the file «%1»: %2</translation>
    </message>
    <message>
        <source>la stampante «%1» ha rifiutato il documento</source>
        <translation>the printer «%1» rejected the document</translation>
    </message>
    <message>
        <source>&amp;Apri il file</source>
        <translation>&amp;Open the file</translation>
    </message>
    <message>
        <source>Nessun programma del desktop ha aperto il file %1.</source>
        <translation>No program of the desktop opened the file %1.</translation>
    </message>
    <message>
        <source>La cartella del programma %1 è quella di un programma installato, dove Veltricanto non tiene i suoi file e i suoi file non possono essere copiati nella cartella %2.</source>
        <translation>The program&apos;s folder %1 belongs to an installed program, where Veltricanto does not keep its files, and its files cannot be copied into the folder %2.</translation>
    </message>
    <message>
        <source>La cartella del programma %1 non è scrivibile e i suoi file non possono essere copiati nella cartella %2.</source>
        <translation>The program&apos;s folder %1 cannot be written, and its files cannot be copied into the folder %2.</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>La cartella del programma %1 è quella di un programma installato, dove Veltricanto non tiene i suoi file: Veltricanto usa ora la cartella %2, dove sono stati copiati %3.</source>
        <translation>The program&apos;s folder %1 belongs to an installed program, where Veltricanto does not keep its files: Veltricanto now uses the folder %2, where %3 were copied.</translation>
    </message>
    <message>
        <source>La cartella del programma %1 non è scrivibile: Veltricanto usa ora la cartella %2, dove sono stati copiati %3.</source>
        <translation>The program&apos;s folder %1 cannot be written: Veltricanto now uses the folder %2, where %3 were copied.</translation>
    </message>
    <message>
        <source>La stampa non è disponibile: %1.</source>
        <translation>Printing is not available: %1.</translation>
    </message>
</context>
<context>
    <name>veltricanto::SceltaFile</name>
    <message>
        <source>Selezione Programma</source>
        <translation>Choice of a Program</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Cartelle</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Doppio clic o Invio su un file lo sceglie; Esc chiude senza cambiare nulla.</source>
        <translation>A double click or Enter on a file chooses it; Esc closes without changing anything.</translation>
    </message>
    <message>
        <source>%1 non è un programma che si possa avviare: scegline un altro.</source>
        <translation>%1 is not a program that can be started: choose another.</translation>
    </message>
</context>
<context>
    <name>veltricanto::StatColl</name>
    <message>
        <source>Spese Giornaliere</source>
        <translation>Daily Spending</translation>
    </message>
    <message>
        <source>Visualizza le Spese divise per Giorno</source>
        <translation>Shows the Spending by Day</translation>
    </message>
    <message>
        <source>Spese Mensili</source>
        <translation>Monthly Spending</translation>
    </message>
    <message>
        <source>Visualizza le Spese divise per Mese</source>
        <translation>Shows the Spending by Month</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Visualizza le Spese del Mese giorno per giorno in un Grafico</source>
        <translation>Shows the Month&apos;s Spending day by day in a Chart</translation>
    </message>
    <message>
        <source>Bollette</source>
        <translation>Bills</translation>
    </message>
    <message>
        <source>Confronta le Bollette di ogni periodo con le chiamate misurate</source>
        <translation>Compares each period&apos;s Bill with the calls metered</translation>
    </message>
    <message>
        <source>Statistiche sui Collegamenti</source>
        <translation>Statistics of the Connections</translation>
    </message>
    <message>
        <source>&amp;Giorno</source>
        <translation>&amp;Day</translation>
    </message>
    <message>
        <source>&amp;Mese</source>
        <translation>&amp;Month</translation>
    </message>
    <message>
        <source>&amp;Anno</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>Spese giornaliere</source>
        <translation>Daily spending</translation>
    </message>
    <message>
        <source>Spese mensili</source>
        <translation>Monthly spending</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Scatti &amp;bolletta</source>
        <translation>&amp;Bill pulses</translation>
    </message>
    <message>
        <source>&amp;Importo (lire)</source>
        <translation>&amp;Amount (lire)</translation>
    </message>
    <message>
        <source>Il totale in lire, IVA compresa, come la bolletta lo scrive</source>
        <translation>The total in lire, VAT included, as the bill states it</translation>
    </message>
    <message>
        <source>&amp;Registra</source>
        <translation>&amp;Enter</translation>
    </message>
    <message>
        <source>Registra la bolletta del periodo scelto; con le caselle vuote la toglie</source>
        <translation>Enters the bill of the chosen period; with the boxes empty it takes it away</translation>
    </message>
    <message>
        <source>La bolletta non è stata registrata: %1</source>
        <translation>The bill was not entered: %1</translation>
    </message>
    <message>
        <source>Impossibile stampare le statistiche di %1: %2.</source>
        <translation>Could not print the statistics for %1: %2.</translation>
    </message>
    <message>
        <source>Non c&apos;è una stampante predefinita: le statistiche di %1 sono state salvate nel file %2.</source>
        <translation>There is no default printer: the statistics for %1 were saved in the file %2.</translation>
    </message>
    <message>
        <source>Le statistiche di %1 sono state inviate alla stampante %2.</source>
        <translation>The statistics for %1 were sent to the printer %2.</translation>
    </message>
    <message>
        <source>Le statistiche di %1 sono state inviate alla stampante %2, %3.</source>
        <translation>The statistics for %1 were sent to the printer %2, %3.</translation>
    </message>
    <message>
        <source>Il mese di %1 non ha chiamate: non c&apos;è niente da stampare.</source>
        <translation>%1 has no calls: there is nothing to print.</translation>
    </message>
    <message>
        <source>Confermi la Stampa del Periodo %1 ?</source>
        <translation>Print the statistics for the period %1?</translation>
    </message>
    <message>
        <source>Impossibile stampare le statistiche del periodo %1: %2.</source>
        <translation>Could not print the statistics for the period %1: %2.</translation>
    </message>
    <message>
        <source>Non c&apos;è una stampante predefinita: le statistiche del periodo %1 sono state salvate nel file %2.</source>
        <translation>There is no default printer: the statistics for the period %1 were saved in the file %2.</translation>
    </message>
    <message>
        <source>Le statistiche del periodo %1 sono state inviate alla stampante %2.</source>
        <translation>The statistics for the period %1 were sent to the printer %2.</translation>
    </message>
    <message>
        <source>Le statistiche del periodo %1 sono state inviate alla stampante %2, %3.</source>
        <translation>The statistics for the period %1 were sent to the printer %2, %3.</translation>
    </message>
    <message>
        <source>Il periodo %1 non ha chiamate: non c&apos;è niente da stampare.</source>
        <translation>The period %1 has no calls: there is nothing to print.</translation>
    </message>
</context>
</TS>
