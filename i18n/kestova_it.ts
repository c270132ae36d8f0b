<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Sezione %1: il dispositivo non ha il canale %2 in una posizione nota a Kestova; invia prima la configurazione.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Sezione %1: non si sa in quali posizioni il dispositivo tenga i suoi canali (una scrittura non è terminata o nessun dispositivo è stato letto). Invia prima la configurazione.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Sezione %1: tra i canali del dispositivo ci sono posizioni vuote, quindi i loro livelli non si possono distinguere. Invia prima la configurazione: li scrive in ordine.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Sezione %1: i canali mostrati non sono quelli del dispositivo. Invia prima la configurazione.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>I canali di questo dispositivo non sono in posizioni consecutive (sezione %1); il prossimo invio li scrive in ordine. Fino ad allora i loro livelli non vengono misurati.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Posizioni dei canali</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>La TV sulla sezione %1 sarà interrotta per circa %2 s mentre Kestova cerca.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>Il dispositivo non ha una sezione per %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Lettura dei canali del dispositivo</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n canale in onda su %1.</numerusform>
            <numerusform>%n canali in onda su %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Cerca canali</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 Continuare?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>Scansionati %1 di %2 canali</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>I canali originali del dispositivo sono stati riscritti.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>Non è stato possibile riscrivere i canali propri del dispositivo (%1): le posizioni da 0 a %2 della sezione %3 possono contenere canali della ricerca.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1: il nome della cartella %2 non è valido nella codifica del sistema</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles richiede una cartella</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 deve essere un numero da 0 a 255: %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD deve essere composto da coppie di cifre esadecimali, oppure - per nessun dato: %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw richiede: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read accetta solo --output FILE e --description TEXT: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output richiede un nome di file</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write richiede un file di profilo, ad es. write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list non accetta argomenti</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>Il dispositivo ha rifiutato la scrittura</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>una riga per ogni dispositivo supportato: porta, VID, PID, numero di serie, modello</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>uno scambio di lettura; stampa i dati in esadecimale</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>uno scambio di scrittura; stampa accepted o refused</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>legge il dispositivo; stampa la sua identità e la temperatura</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>legge il dispositivo; stampa il grafico dei livelli di ogni canale</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>legge il dispositivo, poi ne cambia il paese (lo riscrive)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>azzera la temperatura massima registrata dal dispositivo</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>legge il dispositivo; il suo documento di profilo in FILE o sullo standard output (senza a capo finale)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>invia al dispositivo la configurazione del documento di profilo FILE; --verify la rilegge e indica il primo slot o la prima sezione che il dispositivo non ha mantenuto</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>porta il livello misurato di ogni canale al suo obiettivo regolandolo a passi (al massimo 4 passaggi); --dry-run dice solo cosa cambierebbe</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>trova i canali del piano in onda a ogni ingresso di una sezione; poi i canali del dispositivo vengono riscritti</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>una riga per ogni profilo salvato: nome, data, descrizione (separati da tabulazioni)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>legge il dispositivo e ne misura i livelli; il rapporto dell&apos;impianto in PDF, registrato come intervento</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>gli interventi registrati: una riga per dispositivo, o per ogni intervento sul dispositivo SERIAL</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>cosa cambia dal profilo A al profilo B (un file, o unit per la configurazione del dispositivo); uscita 1 quando differiscono</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>profili salvati con canali non più nel piano, e il canale libero più vicino; --apply scrive accanto copie aggiornate</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>valuta i livelli alle prese secondo un insieme di regole (assets/rules), ogni canale secondo il suo tipo di segnale (ricordato per unità); esce con 1 se uno non è conforme</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>il manuale per l&apos;installatore: i suoi argomenti, o la pagina TOPIC come testo</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 non accetta argomenti</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country richiede un codice paese, ad es. country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>Il dispositivo ha rifiutato di azzerare la registrazione della temperatura</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>%1 MHz</source>
        <extracomment>A frequency; the number in megahertz comes first.</extracomment>
        <translation>%1 MHz</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>%1

Write a copy of &quot;%2&quot; with these channels moved? The profile itself stays as it is.</source>
        <translation>%1

Scrivere una copia di «%2» con questi canali spostati? Il profilo stesso resta invariato.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV alla presa peggiore, sotto il minimo di %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV alla presa peggiore, meno dei %2 consigliati</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV alla presa migliore, sopra il massimo di %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV alla presa migliore, più dei %2 consigliati</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB di differenza dal canale adiacente %2, più di %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) cade nella banda mobile %3 in %4</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Sezione %1: il filtro LTE resta disattivato finché %2 cade nella banda mobile %3</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>nessuna finestra pubblicata per %1: valutato come %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 non ha una finestra in queste regole: valutato come %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>avviso %1 dB all&apos;interno di ogni finestra</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>avviso fino a %1 dB sopra ogni minimo</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>avviso da %1 dB sotto ogni massimo</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>canali adiacenti entro %1 dB, tutti i canali entro %2 dB</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 valutato come %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>la finestra di %1</translation>
    </message>
</context>
<context>
    <name>InstallationCheckModel</name>
    <message>
        <source>pass</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>al limite</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Dislivello %1 dB (al massimo %2): %3 · pendenza %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Un&apos;unità misura solo i livelli: MER, C/N e BER richiedono un misuratore alla presa.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Valori scelti dal programma, senza fonte pubblicata: %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Sezione %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Misurato</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Obiettivo ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Rapporto di installazione %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Rapporto di installazione Kestova · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>RAPPORTO DI INSTALLAZIONE</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · numero di serie %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Software</source>
        <extracomment>The unit&apos;s firmware version.</extracomment>
        <translation>Software</translation>
    </message>
    <message>
        <source>Broadcom</source>
        <extracomment>The version of the unit&apos;s Broadcom tuner chip&apos;s firmware (a brand name).</extracomment>
        <translation>Broadcom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <extracomment>The unit&apos;s hardware revision.</extracomment>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Piano dei canali</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>%1 attuale, %2 massima</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Heading of the report&apos;s part on the visit: who installed, when, where.</extracomment>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Installer</source>
        <extracomment>The person (or firm) who made the installation.</extracomment>
        <translation>Installatore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Sezioni</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SEZIONE</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>LIVELLO DI USCITA</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>EQUALIZZATORE</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>INGRESSO</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>ALIMENTAZIONE DC</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>GUADAGNO</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Canali</translation>
    </message>
    <message>
        <source>SEC.</source>
        <extracomment>Column title (capitals, short): the section&apos;s number.</extracomment>
        <translation>SEZ.</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <extracomment>Column title (capitals): the channel&apos;s name in the plan (&quot;21&quot;, &quot;D&quot;).</extracomment>
        <translation>CANALE</translation>
    </message>
    <message>
        <source>IN MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s input frequency in MHz.</extracomment>
        <translation>INGRESSO MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>USCITA MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>REGOLAZIONE dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>MISURATO dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>OBIETTIVO dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>ESITO</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>Nessun canale selezionato.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Grafico dei livelli</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Dall&apos;intervento precedente</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>Nessun intervento precedente registrato per questo dispositivo.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Nessuna modifica dall&apos;intervento del %1.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Modifiche dall&apos;intervento del %1:</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SEGNALE</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Valutato secondo: %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Valori scelti dal programma, senza fonte pubblicata: %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Un&apos;unità misura solo i livelli: MER, C/N e BER richiedono un misuratore alla presa.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Verifica impianto</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Attenuazione verso le prese</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>migliore %1 dB, peggiore %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Verificato</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Mentre Kestova livella i canali della sezione %1, ciò che vedono gli spettatori può cambiare per un massimo di %2 s.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Misurati: %1 di %2 canali entro %3 dB</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Passaggio %1 di %2: %3 di %4 canali entro %5 dB</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>Non è stato scritto nulla; il dispositivo mantiene le sue regolazioni.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>Il dispositivo ha le regolazioni scritte nel passaggio %1 (colonna «Regolazione dopo»).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>Il passaggio %1 è stato scritto per %2 di %3 canali (%4); gli altri mantengono le regolazioni del passaggio precedente.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>Non si sa se %1 abbia preso la nuova regolazione; invia la configurazione quando il dispositivo risponde di nuovo.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Misura dei canali in corso</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Annullato. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 di %2 canali entro %3 dB, passaggi: %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Livella i canali</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 Continuare?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>La temperatura massima è stata azzerata</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>Il dispositivo ha rifiutato di azzerare la temperatura massima</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>Paese cambiato in %1; %2 è stato riscritto</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Errore – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Dispositivo non trovato</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>Errore di comunicazione USB</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>Timeout USB</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>Impossibile caricare il piano dei canali</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>Impossibile scrivere l&apos;alimentazione DC</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>Impossibile cambiare il paese</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>Impossibile creare il grafico dei livelli</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>Impossibile caricare il profilo dal file</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>Impossibile leggere i canali</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>Impossibile leggere l&apos;ingresso</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>Impossibile leggere i dati del dispositivo</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>Impossibile leggere la sezione </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>Impossibile leggere la temperatura</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>Impossibile azzerare la temperatura </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>Impossibile scrivere i canali</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>Impossibile scrivere i parametri delle sezioni</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Profilo non compatibile con il dispositivo</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profilo salvato</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Profilo caricato</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>Il dispositivo non è più collegato</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>Il dispositivo ha rifiutato uno slot</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>I canali originali del dispositivo sono stati riscritti.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Profilo salvato come </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Nessun permesso per aprire %1 su %2. Installa il pacchetto kestova (la sua regola di dispositivo dà accesso all&apos;unità all&apos;utente connesso) e ricollega l&apos;unità, oppure entra nel gruppo dialout (sudo usermod -aG dialout $USER) e accedi di nuovo.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>ingresso %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>più vicino libero: %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>nessun canale libero rimasto nella sua banda</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1: %2 non è nel piano dei canali di %3; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1: cartella inesistente</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 non è JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 non è un documento di profilo: contiene un JSON %2, non un oggetto</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 non è JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 non è un documento di profilo: contiene un JSON %2, non un oggetto</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles non accetta argomenti</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>canale a %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>canale %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modello</translation>
    </message>
    <message>
        <source>country</source>
        <translation>paese</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sezioni</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>solo nella seconda</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>solo nella prima</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 aggiunto, livello %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 rimosso</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 livello %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 attivato</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 disattivato</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 larghezza di banda</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>sezione %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>equalizzatore</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>slot dei canali</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>ingressi</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>livello minimo</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>intervallo di livello</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 ingresso %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>alimentazione DC</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>limite di canali</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>opzioni DC</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>canali di ingressi sconosciuti</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 aggiunto, regolazione %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 regolazione %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 non accetta %2</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report richiede --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history accetta al massimo un numero di serie</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>in %2 non è registrato alcun intervento su %1</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff richiede due profili, ciascuno un file o &quot;unit&quot;: diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check accetta una cartella: plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country richiede un codice paese di due lettere, ad es. --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 non indica alcun paese; indicane uno con --country</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>invio</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>invio verificato</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>rapporto</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>cambio di paese</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>livellamento</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>cartella condivisa</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>questo computer</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>Guida ACMA per antennisti (sintesi)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1: livelli alle prese (sintesi)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Italia: Guida CEI 100-7, livelli alle prese (come citati)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>Regno Unito: RA 415, livelli sulla discesa d&apos;antenna</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>On</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Equalizzatore:</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Caratteristiche:</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Solo lettere, cifre e _</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Nessun profilo: premi + per salvare questa configurazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Salva: </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> Cambiando paese l&apos;elenco dei canali verrà azzerato!</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>Nessun paese trovato.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Attendere ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>Nessun dispositivo collegato o nessun canale selezionato</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 filtri di canale programmabili</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 ingressi: UHF e VHF banda III</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Alimentazione DC commutabile sull&apos;ingresso UHF per amplificatore da palo</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Sezione di amplificazione a banda larga con 1 ingresso</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Livello di uscita fino a 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Equalizzatore di pendenza regolabile</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>Filtro LTE</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Configurazione via USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 filtri di canale programmabili</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 ingresso UHF</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Alimentazione DC commutabile per amplificatore da palo</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Livello di uscita fino a 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 filtri di canale programmabili (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 ingressi con filtri di canale (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Alimentazione DC commutabile per amplificatori da palo</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Canali non più nel piano:</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Offline: livelli dell&apos;ultima misura</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>Il dispositivo non è collegato: le schermate mostrano il suo ultimo stato</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... e altre %1</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>La lettura del dispositivo sostituisce la configurazione sullo schermo. Queste modifiche non sono state inviate e andranno perse:
%1

Leggere comunque?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>L&apos;invio modifica il dispositivo rispetto all&apos;ultima lettura o scrittura:
%1

Inviare queste modifiche?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Le modifiche non ancora inviate vengono scritte ora in %1, per circa %2 s, affinché i livelli misurati le includano. Continuare?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1: %2 richiede un valore</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1: --section accetta un numero di sezione da 0 a 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim: --tolerance accetta dB da 0 a 20, ad es. 1 o 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim: argomento sconosciuto %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check: --loss accetta BEST:WORST in dB, la migliore non oltre la peggiore, ad es. 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check: argomento sconosciuto %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan: argomento sconosciuto %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Prova: %1 di %2 canali entro %3 dB; regolazioni che cambierebbero: %4; nulla è stato scritto.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 di %2 canali entro %3 dB, passaggi: %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>Non hanno raggiunto l&apos;obiettivo (regolazione al limite): %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>Nessun insieme di regole nelle risorse</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>indicata, memorizzata per %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>memorizzata per %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>nessuna indicata: livelli all&apos;uscita del dispositivo (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Insieme di regole: %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, un riassunto</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Segnale: %1, da %2 a %3 dBuV alla presa</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Attenuazione verso le prese: migliore %1 dB, peggiore %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Dislivello: %1 dB (al massimo %2): %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Pendenza: %1 dB dal canale più basso al più alto</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Esito: %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>l&apos;impianto non soddisfa %1</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check: --signal vuole CANALE=TIPO, ad es. 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>Nessun tipo di segnale &quot;%1&quot; nelle regole %2; conosce: %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Segnale: %1, valutato come %2 (da %3 a %4 dBuV): nessuna finestra pubblicata</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Valori scelti dal programma, senza fonte pubblicata: %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Un&apos;unità misura solo i livelli: MER, C/N e BER richiedono un misuratore alla presa.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>oppure:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>un dispositivo virtuale da cercare in più (VID, PID in esadecimale); ripetibile</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>la cartella delle risorse (catalogo, piani dei canali, profili predefiniti)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>una cartella condivisa per i profili e le registrazioni degli interventi
(predefinita: KESTOVA_PROFILES, altrimenti la scelta fatta nella finestra)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>il registro diagnostico sullo standard error</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>questo testo</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versione</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>I dispositivi vengono cercati tra le porte seriali USB, i dispositivi virtuali
indicati in KESTOVA_VIRTUAL_PORTS (separati da virgole) e le voci --port.
Stato di uscita: 0 riuscito, 1 l&apos;operazione non è riuscita, 2 errore di utilizzo.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 non è riuscito</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Argomenti del manuale (kestova-cli help TOPIC):</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help accetta al massimo un argomento</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>Il manuale non è installato</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>Nessun argomento %1 nel manuale</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Livella i canali</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Verifica impianto</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>numeri: obiettivo</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>numeri: misurato</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>misurato</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>obiettivo</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Cerca canali: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>In onda</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Banda mobile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Usa i canali trovati</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Annullamento: prima vengono riscritti i canali originali del dispositivo</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>in onda</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>La scansione si è interrotta.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>Nessun filtro disponibile</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Canali selezionati: </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Nessun piano dei canali</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>Nessun piano dei canali caricato, quindi non ci sono canali da scegliere. Leggi un dispositivo, carica un profilo o scegli un paese nel menu per caricarne uno.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Cerca canali</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ in una banda di telefonia mobile</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Leggi parametri</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Invia parametri</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestione profili</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Cerca canali</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Verifica impianto</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Attenuazione verso la presa migliore</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Attenuazione verso la presa peggiore</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>peggiore</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Livelli alle prese: l&apos;uscita del dispositivo meno l&apos;attenuazione della rete di distribuzione.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Presa migliore</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Presa peggiore</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Misura dei canali in corso</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>La verifica non è stata completata.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Segnale</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>Tipo di segnale di %1</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Risultato: %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Livella i canali</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Misura prima</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Regolazione prima</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Regolazione dopo</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Misura dopo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>I canali in rosso non possono raggiungere il livello obiettivo: la loro regolazione è al limite.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>Livellamento interrotto.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Annullamento: prima vengono completate le scritture in corso</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>Il manuale non è stato trovato accanto al programma.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informazioni:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Firmware secondario: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Versione hardware: </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>N. di serie: </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Temperatura dispositivo: </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Temp. massima: </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Azzera la temperatura massima</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Scegli il paese:</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Cartella condivisa</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Mostra le modifiche prima dell&apos;invio</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Verifica dopo l&apos;invio</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Ultimi interventi:</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Profili e interventi: questo computer</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Profili e interventi: %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>Nessun intervento registrato</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Rapporto %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Cartella condivisa per profili e interventi</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Profili e interventi sono salvati nella cartella condivisa</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>Cambiare il paese in %1? I canali di tutti gli ingressi vengono cancellati e il dispositivo viene riscritto subito.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>Cambiare il paese in %1? I canali di tutti gli ingressi vengono cancellati.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Le modifiche non ancora inviate vengono scritte insieme.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>Cambiare paese?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Cosa cambierà</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>Sovrascrivere davvero questo profilo?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>Eliminare davvero questo profilo?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Alcuni campi sono stati modificati, 
chiudere davvero?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Connessione dispositivo</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Nuova connessione stabilita, 
caricare i parametri?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Piano dei canali</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>Scartare le modifiche non inviate?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Per il rapporto il dispositivo viene letto e i suoi livelli misurati.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installatore</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Rapporto salvato</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Apri rapporto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Il rapporto è stato scritto, ma l&apos;intervento non è stato registrato: %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Qui non è possibile creare rapporti</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Prima invia o leggi la configurazione: il rapporto mostra ciò che il dispositivo contiene</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>Inviato a %1</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>Inviato a %1 e verificato</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>Verifica non riuscita: %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>Il dispositivo è stato scritto, ma l&apos;intervento non è stato registrato: %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>uno slot vuoto</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1 (%2 MHz)</source>
        <translation>%1 (%2 MHz)</translation>
    </message>
    <message>
        <source>%1 level %2</source>
        <extracomment>A channel slot as written or as the unit holds it: &quot;24 (498 MHz) level 3&quot;.</extracomment>
        <translation>%1 livello %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>paese: scritto %1, l&apos;apparecchio ha %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>sezione %1: scritta, ma l&apos;apparecchio non riporta tale sezione</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>sezione %1: livello scritto %2, l&apos;apparecchio ha %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>sezione %1: equalizzatore scritto %2, l&apos;apparecchio ha %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>sezione %1 slot %2: scritto, ma l&apos;apparecchio non riporta tale slot</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>sezione %1 slot %2: scritto %3, l&apos;apparecchio ha %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>sezione %1 ingresso %2 «%3»</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1: scritto, ma l&apos;apparecchio non riporta tale ingresso</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1: valore DC scritto %2, l&apos;apparecchio ha %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>non è stato possibile rileggere la configurazione</translation>
    </message>
</context>
</TS>
