<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Sekce %1: zařízení nemá kanál %2 na žádné pozici známé programu Kestova; nejprve odešlete konfiguraci.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Sekce %1: není známo, na kterých pozicích má zařízení své kanály (zápis nebyl dokončen nebo nebylo načteno žádné zařízení). Nejprve odešlete konfiguraci.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Sekce %1: mezi kanály zařízení jsou prázdné pozice, takže jejich úrovně nelze rozlišit. Nejprve odešlete konfiguraci: zapíše je popořadě.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Sekce %1: zobrazené kanály nejsou ty, které má zařízení. Nejprve odešlete konfiguraci.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>Kanály tohoto zařízení nejsou na po sobě jdoucích pozicích (sekce %1); příští odeslání je zapíše popořadě. Do té doby se jejich úrovně neměří.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Pozice kanálů</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>Televize v sekci %1 bude přerušena asi na %2 s, zatímco Kestova hledá.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>Zařízení nemá sekci pro %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Načítání kanálů zařízení</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Zrušeno.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n kanál vysílá na %1.</numerusform>
            <numerusform>%n kanály vysílají na %1.</numerusform>
            <numerusform>%n kanálů vysílá na %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Hledat kanály</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 Pokračovat?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>Prohledáno %1 z %2 kanálů</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>Do zařízení byly zapsány zpět jeho vlastní kanály.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>Vlastní kanály zařízení se nepodařilo zapsat zpět (%1): pozice 0 až %2 sekce %3 mohou obsahovat kanály z vyhledávání.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1: název složky %2 není platný v kódování systému</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles vyžaduje složku</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Neznámá volba: %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 musí být číslo od 0 do 255: %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD musí být dvojice šestnáctkových číslic, nebo - pro žádná data: %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw vyžaduje: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read přijímá jen --output FILE a --description TEXT: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output vyžaduje název souboru</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write vyžaduje jeden soubor profilu, např. write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list nepřijímá žádné argumenty</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>Zařízení odmítlo zápis</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>jeden řádek na podporované zařízení: port, VID, PID, sériové číslo, model</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>jedna čtecí výměna; vypíše data šestnáctkově</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>jedna zápisová výměna; vypíše accepted nebo refused</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>načte zařízení; vypíše jeho identifikaci a teplotu</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>načte zařízení; vypíše graf úrovní každého kanálu</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>načte zařízení a pak změní jeho zemi (přepíše je)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>vymaže nejvyšší teplotu zaznamenanou zařízením</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>načte zařízení; jeho dokument profilu do FILE nebo na standardní výstup (bez koncového odřádkování)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>odešle do zařízení konfiguraci z dokumentu profilu FILE; --verify ji načte zpět a uvede první pozici kanálu nebo sekci, kterou zařízení nepodrželo</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>přivede změřenou úroveň každého kanálu na cíl postupnou změnou jeho korekce (nejvýše 4 průchody); --dry-run jen řekne, co by změnil</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>najde kanály plánu vysílané na každém vstupu sekce; kanály zařízení se potom zapíší zpět</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>jeden řádek na uložený profil: název, datum, popis (oddělené tabulátory)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>načte zařízení a změří jeho úrovně; protokol o instalaci jako PDF, uložený jako návštěva</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>zaznamenané návštěvy: jeden řádek na zařízení, nebo na návštěvu u zařízení SERIAL</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>čím se liší profil B od profilu A (soubor, nebo unit pro konfiguraci zařízení); návratový kód 1, když se liší</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>uložené profily s kanály, které už nejsou v plánu, a nejbližší volný kanál; --apply vedle nich zapíše aktualizované kopie</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>hodnotí úrovně v zásuvkách podle sady pravidel (assets/rules), každý kanál podle jeho typu signálu (pamatovaného pro jednotku); končí kódem 1, když některý nevyhoví</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>příručka technika: její témata, nebo stránka TOPIC jako text</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 nepřijímá žádné argumenty</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country vyžaduje jeden kód země, např. country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>Zařízení odmítlo vynulovat svůj záznam teploty</translation>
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

Zapsat kopii „%2“ s těmito přesunutými kanály? Samotný profil zůstane beze změny.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV na nejhorší zásuvce, pod minimem %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV na nejhorší zásuvce, méně než doporučených %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV na nejlepší zásuvce, nad maximem %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV na nejlepší zásuvce, více než doporučených %2</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB rozdíl od sousedního kanálu %2, více než %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) leží v mobilním pásmu %3 v %4</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Sekce %1: filtr LTE zůstává vypnutý, dokud %2 leží v mobilním pásmu %3</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>pro %1 není zveřejněné okno: hodnoceno jako %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 nemá v této sadě pravidel okno: hodnoceno jako %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>varování %1 dB uvnitř každého okna</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>varování do %1 dB nad každým minimem</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>varování od %1 dB pod každým maximem</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>sousední do %1 dB, všechny kanály do %2 dB</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 hodnoceno jako %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>okno pro %1</translation>
    </message>
</context>
<context>
    <name>InstallationCheckModel</name>
    <message>
        <source>pass</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>na hraně</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Rozptyl %1 dB (nejvýše %2): %3 · sklon %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Jednotka měří jen úrovně: MER, C/N a BER vyžadují měřicí přístroj u zásuvky.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Vlastní hodnoty programu bez zveřejněného zdroje: %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Strana %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Sekce %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Změřeno</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Cíl ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Protokol o instalaci %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Protokol o instalaci Kestova · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>PROTOKOL O INSTALACI</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>d. MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · sériové číslo %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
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
        <translation>Země</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanálový plán</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>nyní %1, nejvyšší %2</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Heading of the report&apos;s part on the visit: who installed, when, where.</extracomment>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Installer</source>
        <extracomment>The person (or firm) who made the installation.</extracomment>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Sekce</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SEKCE</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>VÝSTUPNÍ ÚROVEŇ</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>EKVALIZÉR</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>VSTUP</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>NAPÁJENÍ DC</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>ZISK</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>SEC.</source>
        <extracomment>Column title (capitals, short): the section&apos;s number.</extracomment>
        <translation>SEK.</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <extracomment>Column title (capitals): the channel&apos;s name in the plan (&quot;21&quot;, &quot;D&quot;).</extracomment>
        <translation>KANÁL</translation>
    </message>
    <message>
        <source>IN MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s input frequency in MHz.</extracomment>
        <translation>VSTUP MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>VÝSTUP MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>KOREKCE dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>ZMĚŘENO dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>CÍL dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>HODNOCENÍ</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>Nejsou vybrány žádné kanály.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Graf úrovní</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Od předchozí návštěvy</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>Žádná dřívější návštěva tohoto zařízení není zaznamenána.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Od návštěvy %1 žádné změny.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Změny od návštěvy %1:</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SIGNÁL</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Hodnoceno podle: %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Vlastní hodnoty programu bez zveřejněného zdroje: %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Jednotka měří jen úrovně: MER, C/N a BER vyžadují měřicí přístroj u zásuvky.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Kontrola instalace</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Útlum k zásuvkám</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>nejlepší %1 dB, nejhorší %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Pásmo</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Zkontrolováno</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Zatímco Kestova vyrovnává kanály v sekci %1, obraz diváků se může měnit až %2 s.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Změřeno: %1 z %2 kanálů v rozmezí %3 dB</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Průchod %1 z %2: %3 z %4 kanálů v rozmezí %5 dB</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>Nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>Nic nebylo zapsáno; zařízení si ponechává své korekce.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>Zařízení má korekce zapsané v průchodu %1 (sloupec „Korekce potom“).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>Průchod %1 byl zapsán pro %2 z %3 kanálů (%4); ostatní si ponechávají korekce z předchozího průchodu.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>Není známo, zda %1 přijal novou korekci; odešlete konfiguraci, jakmile zařízení znovu odpoví.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Měření kanálů</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Zrušeno. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 z %2 kanálů v rozmezí %3 dB, průchodů: %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Vyrovnat kanály</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 Pokračovat?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>Nejvyšší teplota byla vynulována</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>Zařízení odmítlo vynulovat nejvyšší teplotu</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>Země změněna na %1; %2 bylo přepsáno</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Chyba – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Zařízení nenalezeno</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>Chyba komunikace USB</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>Vypršel časový limit USB</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>Nepodařilo se načíst kanálový plán</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>Nepodařilo se zapsat napájení DC</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>Nepodařilo se změnit zemi</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>Nepodařilo se vytvořit graf úrovní</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>Nepodařilo se načíst profil ze souboru</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>Nepodařilo se načíst kanály</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>Nepodařilo se načíst vstup</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>Nepodařilo se načíst údaje zařízení</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>Nepodařilo se načíst sekci </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>Nepodařilo se načíst teplotu</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>Nepodařilo se vynulovat teplotu </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>Nepodařilo se zapsat kanály</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>Nepodařilo se zapsat parametry sekcí</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Profil není kompatibilní se zařízením</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profil uložen</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Profil načten</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>Zařízení již není připojeno</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>Zařízení odmítlo pozici kanálu</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>Do zařízení byly zapsány zpět jeho vlastní kanály.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Profil uložen jako </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Neočekávaná chyba</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Chybí oprávnění otevřít %1 na %2. Nainstalujte balíček kestova (jeho pravidlo zařízení dává přihlášenému uživateli přístup k zařízení) a zařízení znovu připojte, nebo se přidejte do skupiny dialout (sudo usermod -aG dialout $USER) a znovu se přihlaste.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>vstup %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>nejbližší volný: %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>v jeho pásmu už nezbývá volný kanál</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1: %2 není v kanálovém plánu %3; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1: taková složka neexistuje</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 není JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 není dokument profilu: obsahuje JSON typu %2, ne objekt</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Nelze zapisovat na standardní výstup</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 není JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 není dokument profilu: obsahuje JSON typu %2, ne objekt</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>%1 nelze zapsat</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles nepřijímá žádné argumenty</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>kanál na %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>kanál %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>country</source>
        <translation>země</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sekce</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>jen ve druhé</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>jen v první</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 přidán, úroveň %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 odebrán</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 úroveň %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 zapnut</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 vypnut</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 šířka pásma</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>sekce %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>úroveň</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>ekvalizér</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>pozice kanálů</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>vstupy</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>nejnižší úroveň</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>rozsah úrovně</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 vstup %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>napájení DC</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>limit kanálů</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>možnosti napájení DC</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>kanály neznámých vstupů</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 přidán, korekce %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 korekce %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 nepřijímá %2</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report vyžaduje --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history přijímá nejvýše jedno sériové číslo</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>v %2 nejsou zaznamenány žádné návštěvy u %1</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff vyžaduje dva profily, každý soubor nebo &quot;unit&quot;: diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check přijímá jednu složku: plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country vyžaduje dvoupísmenný kód země, např. --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 neuvádí žádnou zemi; zadejte ji pomocí --country</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>Do %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>zápis</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>ověřený zápis</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>protokol</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>změna země</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>vyrovnání</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>sdílená složka</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>tento počítač</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>Pokyny ACMA pro montéry antén (souhrn)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1: úrovně na zásuvkách (souhrn)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Itálie: Guida CEI 100-7, úrovně na zásuvkách (dle citace)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>Spojené království: RA 415, úrovně na svodu</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanály</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Zisk</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Ekvalizér:</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Vlastnosti:</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Vyberte zařízení</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Pouze písmena, číslice a _</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Zatím žádné profily: stiskněte +, chcete-li uložit tuto konfiguraci</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Uložit: </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> Změna země vynuluje seznam kanálů!</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Hledat...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>Žádná země nenalezena.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Čekejte prosím ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>Není připojeno zařízení nebo nejsou vybrány kanály</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 programovatelných kanálových filtrů</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 vstupy: UHF a VHF pásmo III</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Přepínatelné napájení DC na vstupu UHF pro stožárový zesilovač</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Širokopásmová zesilovací sekce s 1 vstupem</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Výstupní úroveň až 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Nastavitelný ekvalizér sklonu</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>Filtr LTE</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Konfigurace přes USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 programovatelných kanálových filtrů</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 vstup UHF</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Přepínatelné napájení DC pro stožárový zesilovač</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Výstupní úroveň až 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 programovatelných kanálových filtrů (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 vstupů s kanálovými filtry (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Přepínatelné napájení DC pro stožárové zesilovače</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Kanály, které již nejsou v plánu:</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Offline: úrovně z posledního měření</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>Zařízení není připojeno: obrazovky ukazují jeho poslední stav</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... a dalších %1</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>Načtení zařízení nahradí konfiguraci na obrazovce. Tyto změny nebyly odeslány a budou ztraceny:
%1

Přesto načíst?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>Odeslání změní zařízení oproti poslednímu načtení nebo zápisu:
%1

Odeslat tyto změny?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Dosud neodeslané změny se nyní zapíší do %1, asi na %2 s, aby je měřené úrovně zahrnovaly. Pokračovat?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1: %2 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1: --section přijímá číslo sekce od 0 do 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim: --tolerance přijímá dB od 0 do 20, např. 1 nebo 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim: neznámý argument %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check: --loss přijímá BEST:WORST v dB, nejlepší nejvýše rovna nejhorší, např. 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check: neznámý argument %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan: neznámý argument %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Zkušební běh: %1 z %2 kanálů v rozmezí %3 dB; změnilo by se korekcí: %4; nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 z %2 kanálů v rozmezí %3 dB, průchodů: %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>Nedosáhly cíle (korekce na mezi): %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>V prostředcích není žádná sada pravidel</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>zadáno, uloženo pro %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>uloženo pro %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>nezadáno: úrovně na výstupu zařízení (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Sada pravidel: %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, shrnutí</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Signál: %1, %2 až %3 dBuV na zásuvce</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Útlum k zásuvkám: nejlepší %1 dB, nejhorší %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Rozptyl: %1 dB (nejvýše %2): %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Sklon: %1 dB od nejnižšího po nejvyšší kanál</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Upozornění: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Výsledek: %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>instalace nesplňuje %1</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check: --signal očekává KANÁL=TYP, např. 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>Typ signálu &quot;%1&quot; v sadě pravidel %2 není; zná: %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Signál: %1, hodnocen jako %2 (%3 až %4 dBuV): zveřejněné okno není</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Vlastní hodnoty programu bez zveřejněného zdroje: %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Jednotka měří jen úrovně: MER, C/N a BER vyžadují měřicí přístroj u zásuvky.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Chyba: %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>nebo:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Příkazy:</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>virtuální zařízení, které se má také hledat (VID, PID šestnáctkově); lze opakovat</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>složka prostředků (katalog, kanálové plány, výchozí profily)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>sdílená složka pro profily a záznamy návštěv
(výchozí: KESTOVA_PROFILES, jinak volba v okně)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>diagnostický protokol na standardní chybový výstup</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>tento text</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>verze</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>Zařízení se hledají mezi sériovými porty USB, virtuálními zařízeními uvedenými
v KESTOVA_VIRTUAL_PORTS (oddělenými čárkami) a položkami --port.
Návratový kód: 0 úspěch, 1 operace selhala, 2 chyba použití.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Neznámý příkaz: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 selhal</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Témata příručky (kestova-cli help TOPIC):</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help přijímá nejvýše jedno téma</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>Příručka není nainstalována</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>Téma %1 v příručce není</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Vyrovnat kanály</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Zkontrolovat instalaci</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>čísla: cíl</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>čísla: naměřeno</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>naměřeno</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>cíl</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Hledat kanály: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Vysílá</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Mobilní pásmo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Použít nalezené kanály</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Probíhá zrušení: nejprve se zpět zapíší vlastní kanály zařízení</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>vysílá</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>Hledání bylo zastaveno.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>Žádné další volné filtry</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Vybrané kanály: </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Žádný kanálový plán</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>Není načten žádný kanálový plán, proto není z čeho vybírat. Načtěte zařízení, profil nebo v nabídce zvolte zemi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Hledat kanály</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ v mobilním pásmu</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Načíst parametry</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Odeslat parametry</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správce profilů</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Hledat kanály</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Kontrola instalace</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Útlum k nejlepší zásuvce</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Útlum k nejhorší zásuvce</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>nejhorší</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Úrovně na zásuvkách: výstup zařízení minus útlum kabelového rozvodu.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Nejlepší zásuvka</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Nejhorší zásuvka</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Měření kanálů</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>Kontrola nebyla dokončena.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signál</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>Typ signálu %1</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Výsledek: %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Vyrovnat kanály</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Změřeno předtím</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Korekce předtím</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Korekce potom</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Změřeno potom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>Kanály označené červeně nemohou dosáhnout cíle: jejich korekce je na mezi.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>Vyrovnávání bylo zastaveno.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Probíhá zrušení: nejprve se dokončí probíhající zápisy</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>Příručka nebyla vedle programu nalezena.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Příručka</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informace:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Zařízení: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Vedlejší firmware: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Verze hardwaru: </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>Sériové číslo: </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Teplota zařízení: </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Nejvyšší teplota: </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Vynulovat nejvyšší teplotu</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Vyberte zemi:</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Exportovat protokol</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Sdílená složka</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Před odesláním zobrazit změny</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Po odeslání ověřit</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Poslední návštěvy:</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Profily a návštěvy: tento počítač</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Profily a návštěvy: %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>Žádné zaznamenané návštěvy</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Protokol %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Sdílená složka pro profily a návštěvy</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Profily a návštěvy se ukládají do sdílené složky</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>Změnit zemi na %1? Kanály všech vstupů se vymažou a zařízení se hned přepíše.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>Změnit zemi na %1? Kanály všech vstupů se vymažou.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Dosud neodeslané změny se zapíší zároveň.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>Změnit zemi?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Co se změní</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>Opravdu chcete přepsat tento profil?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>Opravdu chcete smazat tento profil?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Některá pole byla změněna, 
opravdu chcete zavřít?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>Opravdu chcete program ukončit?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Připojení zařízení</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Navázáno nové připojení, 
načíst parametry?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanálový plán</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>Zahodit neodeslané změny?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Exportovat protokol</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Pro protokol se zařízení načte a změří se jeho úrovně.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Protokol uložen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Otevřít protokol</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Protokol byl zapsán, ale návštěvu se nepodařilo zaznamenat: %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Zde nelze vytvářet protokoly</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Nejprve odešlete nebo načtěte konfiguraci: protokol ukazuje, co zařízení obsahuje</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>%1 nelze zapsat</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>Odesláno do %1</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>Odesláno do %1 a zkontrolováno</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>Ověření selhalo: %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>Zařízení bylo zapsáno, ale návštěvu se nepodařilo zaznamenat: %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>prázdná pozice</translation>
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
        <translation>%1 úroveň %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>země: zapsáno %1, zařízení má %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>sekce %1: zapsáno, ale zařízení takovou sekci nehlásí</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>sekce %1: zapsaná úroveň %2, zařízení má %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>sekce %1: zapsaný ekvalizér %2, zařízení má %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>sekce %1 pozice %2: zapsáno, ale zařízení takovou pozici nehlásí</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>sekce %1 pozice %2: zapsáno %3, zařízení má %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>sekce %1 vstup %2 „%3“</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1: zapsáno, ale zařízení takový vstup nehlásí</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1: zapsaná hodnota DC %2, zařízení má %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>konfiguraci se nepodařilo zpětně načíst</translation>
    </message>
</context>
</TS>
