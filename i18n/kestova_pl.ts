<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Sekcja %1: urządzenie nie ma kanału %2 w żadnym gnieździe znanym programowi Kestova; najpierw wyślij konfigurację.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Sekcja %1: nie wiadomo, w których gniazdach urządzenie trzyma swoje kanały (zapis się nie zakończył albo nie odczytano urządzenia). Najpierw wyślij konfigurację.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Sekcja %1: między kanałami urządzenia są puste gniazda, więc ich poziomów nie da się rozróżnić. Najpierw wyślij konfigurację: zapisze je po kolei.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Sekcja %1: pokazane kanały nie są tymi, które ma urządzenie. Najpierw wyślij konfigurację.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>Kanały tego urządzenia nie leżą w kolejnych gniazdach (sekcja %1); następne wysłanie zapisze je po kolei. Do tego czasu ich poziomy nie są mierzone.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Gniazda kanałów</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>Telewizja w sekcji %1 zostanie przerwana na około %2 s, gdy Kestova będzie szukać.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>Urządzenie nie ma sekcji dla %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Odczyt kanałów urządzenia</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n kanał nadawany na %1.</numerusform>
            <numerusform>%n kanały nadawane na %1.</numerusform>
            <numerusform>%n kanałów nadawanych na %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Wyszukaj kanały</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 Kontynuować?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>Przeskanowano %1 z %2 kanałów</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>Przywrócono własne kanały urządzenia.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>Nie udało się zapisać z powrotem własnych kanałów urządzenia (%1): gniazda od 0 do %2 sekcji %3 mogą zawierać kanały z wyszukiwania.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1: nazwa folderu %2 jest nieprawidłowa w kodowaniu systemu</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles wymaga folderu</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Nieznana opcja: %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 musi być liczbą od 0 do 255: %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD musi składać się z par cyfr szesnastkowych lub - dla braku danych: %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw wymaga: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read przyjmuje tylko --output FILE i --description TEXT: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write wymaga jednego pliku profilu, np. write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>Urządzenie odrzuciło zapis</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>jeden wiersz na obsługiwane urządzenie: port, VID, PID, numer seryjny, model</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>jedna wymiana odczytu; wypisuje dane szesnastkowo</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>jedna wymiana zapisu; wypisuje accepted lub refused</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>odczytuje urządzenie; wypisuje jego dane identyfikacyjne i temperaturę</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>odczytuje urządzenie; wypisuje wykres poziomów każdego kanału</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>odczytuje urządzenie, a następnie zmienia jego kraj (zapisuje je na nowo)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>kasuje najwyższą temperaturę zapisaną przez urządzenie</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>odczytuje urządzenie; jego dokument profilu do FILE lub na standardowe wyjście (bez końcowego znaku nowego wiersza)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>wysyła konfigurację z dokumentu profilu FILE do urządzenia; --verify odczytuje ją z powrotem i wskazuje pierwsze gniazdo kanału lub sekcję, których urządzenie nie zachowało</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>doprowadza zmierzony poziom każdego kanału do poziomu docelowego, zmieniając krokowo jego korektę (najwyżej 4 przebiegi); --dry-run tylko pokazuje, co by zmienił</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>wyszukuje kanały z planu nadawane na każdym wejściu sekcji; potem kanały urządzenia są przywracane</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>jeden wiersz na zapisany profil: nazwa, data, opis (rozdzielone tabulatorami)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>odczytuje urządzenie i mierzy jego poziomy; raport z instalacji w formacie PDF, zapisany jako wizyta</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>zarejestrowane wizyty: jeden wiersz na urządzenie albo na wizytę przy urządzeniu SERIAL</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>czym różni się profil B od profilu A (plik albo unit dla konfiguracji urządzenia); kod wyjścia 1, gdy się różnią</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>zapisane profile z kanałami, których nie ma już w planie, oraz najbliższy wolny kanał; --apply zapisuje obok zaktualizowane kopie</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>ocenia poziomy w gniazdach według zestawu reguł (assets/rules), każdy kanał według jego rodzaju sygnału (zapamiętywanego dla urządzenia); kod wyjścia 1, gdy któryś nie spełnia</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>podręcznik instalatora: jego tematy albo strona TOPIC jako tekst</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country wymaga jednego kodu kraju, np. country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>Urządzenie odmówiło wyzerowania zapisu temperatury</translation>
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

Zapisać kopię „%2” z tymi przeniesionymi kanałami? Sam profil pozostanie bez zmian.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV w najgorszym gnieździe, poniżej minimum %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV w najgorszym gnieździe, poniżej zalecanych %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV w najlepszym gnieździe, powyżej maksimum %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV w najlepszym gnieździe, powyżej zalecanych %2</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB różnicy względem sąsiedniego kanału %2, więcej niż %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) leży w paśmie komórkowym %3 w %4</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Sekcja %1: filtr LTE pozostaje wyłączony, dopóki %2 leży w paśmie komórkowym %3</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>brak opublikowanego okna dla %1: oceniono jako %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 nie ma okna w tym zestawie reguł: oceniono jako %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>ostrzeżenie %1 dB wewnątrz każdego okna</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>ostrzeżenie do %1 dB powyżej każdego minimum</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>ostrzeżenie od %1 dB poniżej każdego maksimum</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>sąsiednie w granicach %1 dB, wszystkie kanały w granicach %2 dB</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 oceniany jako %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>okno dla %1</translation>
    </message>
</context>
<context>
    <name>InstallationCheckModel</name>
    <message>
        <source>pass</source>
        <translation>zgodny</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>na granicy</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>niezgodny</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Rozrzut %1 dB (maks. %2): %3 · nachylenie %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Urządzenie mierzy tylko poziomy: MER, C/N i BER wymagają miernika przy gnieździe.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Wartości przyjęte przez program, bez opublikowanego źródła: %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Strona %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Sekcja %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Zmierzony</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Docelowy</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Docelowy ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Raport z instalacji %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Raport z instalacji Kestova · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>RAPORT Z INSTALACJI</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · numer seryjny %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Software</source>
        <extracomment>The unit&apos;s firmware version.</extracomment>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Broadcom</source>
        <extracomment>The version of the unit&apos;s Broadcom tuner chip&apos;s firmware (a brand name).</extracomment>
        <translation>Broadcom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <extracomment>The unit&apos;s hardware revision.</extracomment>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan kanałów</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>obecnie %1, najwyższa %2</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Heading of the report&apos;s part on the visit: who installed, when, where.</extracomment>
        <translation>Instalacja</translation>
    </message>
    <message>
        <source>Installer</source>
        <extracomment>The person (or firm) who made the installation.</extracomment>
        <translation>Instalator</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Sekcje</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SEKCJA</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>POZIOM WYJŚCIOWY</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>KOREKTOR</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>WEJŚCIE</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>ZASILANIE DC</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>WZMOCNIENIE</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>SEC.</source>
        <extracomment>Column title (capitals, short): the section&apos;s number.</extracomment>
        <translation>SEK.</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <extracomment>Column title (capitals): the channel&apos;s name in the plan (&quot;21&quot;, &quot;D&quot;).</extracomment>
        <translation>KANAŁ</translation>
    </message>
    <message>
        <source>IN MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s input frequency in MHz.</extracomment>
        <translation>WEJŚCIE MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>WYJŚCIE MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>KOREKTA dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>ZMIERZONY dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>DOCELOWY dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>OCENA</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>Nie wybrano kanałów.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Wykres poziomów</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Od poprzedniej wizyty</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>Brak zarejestrowanej wcześniejszej wizyty przy tym urządzeniu.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Brak zmian od wizyty z %1.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Zmiany od wizyty z %1:</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SYGNAŁ</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Oceniono według: %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Wartości przyjęte przez program, bez opublikowanego źródła: %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Urządzenie mierzy tylko poziomy: MER, C/N i BER wymagają miernika przy gnieździe.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Sprawdzenie instalacji</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Tłumienie do gniazda</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>najlepsze %1 dB, najgorsze %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Pasmo</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Sprawdzono</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Gdy Kestova wyrównuje poziomy kanałów w sekcji %1, obraz u widzów może się zmieniać przez maksymalnie %2 s.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Zmierzono: %1 z %2 kanałów w granicach %3 dB</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Przebieg %1 z %2: %3 z %4 kanałów w granicach %5 dB</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>Nic nie zostało zapisane; urządzenie zachowuje swoje korekty.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>Urządzenie ma korekty zapisane w przebiegu %1 (kolumna „Korekta po”).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>Przebieg %1 zapisano dla %2 z %3 kanałów (%4); pozostałe zachowują korekty z poprzedniego przebiegu.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>Nie wiadomo, czy %1 przyjął nową korektę; wyślij konfigurację, gdy urządzenie znów odpowie.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Pomiar kanałów</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Anulowano. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 z %2 kanałów w granicach %3 dB, przebiegi: %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Wyrównaj poziomy kanałów</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 Kontynuować?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>Najwyższa temperatura została wyzerowana</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>Urządzenie odmówiło wyzerowania najwyższej temperatury</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>Kraj zmieniony na %1; %2 zapisano na nowo</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Błąd – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Nie znaleziono urządzenia</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>Błąd komunikacji USB</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>Przekroczono czas oczekiwania USB</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>Nie udało się wczytać planu kanałów</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>Nie udało się zapisać zasilania DC</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>Nie udało się zmienić kraju</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>Nie udało się utworzyć wykresu poziomów</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>Nie udało się wczytać profilu z pliku</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>Nie udało się odczytać kanałów</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>Nie udało się odczytać wejścia</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>Nie udało się odczytać danych urządzenia</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>Nie udało się odczytać sekcji </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>Nie udało się odczytać temperatury</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>Nie udało się wyzerować temperatury </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>Nie udało się zapisać kanałów</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>Nie udało się zapisać parametrów sekcji</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Profil nie pasuje do tego urządzenia</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profil zapisany</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Profil wczytany</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>Urządzenie nie jest już podłączone</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>Urządzenie odrzuciło gniazdo kanału</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>Przywrócono własne kanały urządzenia.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Profil zapisany jako </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Brak uprawnień do otwarcia %1 na %2. Zainstaluj pakiet kestova (jego reguła urządzenia daje zalogowanemu użytkownikowi dostęp do urządzenia) i podłącz urządzenie ponownie albo dołącz do grupy dialout (sudo usermod -aG dialout $USER) i zaloguj się ponownie.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>wejście %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>najbliższy wolny: %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>w jego paśmie nie ma już wolnego kanału</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1: %2 nie występuje w planie kanałów %3; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1: nie ma takiego folderu</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 nie jest plikiem JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 nie jest dokumentem profilu: zawiera JSON typu %2, a nie obiekt</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 nie jest plikiem JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 nie jest dokumentem profilu: zawiera JSON typu %2, a nie obiekt</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles nie przyjmuje argumentów</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>kanał na %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>kanał %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>country</source>
        <translation>kraj</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sekcje</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>tylko w drugiej</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>tylko w pierwszej</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 dodany, poziom %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 usunięty</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 poziom %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 włączony</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 wyłączony</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 szerokość pasma</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>sekcja %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziom</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>korektor</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>gniazda kanałów</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>wejścia</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>najniższy poziom</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>zakres poziomu</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 wejście %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>zasilanie DC</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>limit kanałów</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>opcje zasilania DC</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>kanały nieznanych wejść</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 dodany, korekta %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 korekta %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 nie przyjmuje %2</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report wymaga --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history przyjmuje najwyżej jeden numer seryjny</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>w %2 nie zarejestrowano żadnych wizyt przy %1</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff wymaga dwóch profili, każdy to plik albo &quot;unit&quot;: diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check przyjmuje jeden folder: plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country wymaga dwuliterowego kodu kraju, np. --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 nie podaje kraju; podaj go przez --country</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>Nie można zapisywać w %1</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>zapis</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>zapis z weryfikacją</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>raport</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>zmiana kraju</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>wyrównanie poziomów</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>folder wspólny</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>ten komputer</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>Wytyczne ACMA dla instalatorów anten (streszczenie)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1: poziomy w gniazdach (streszczenie)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Włochy: Guida CEI 100-7, poziomy w gniazdach (według cytatu)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>Wielka Brytania: RA 415, poziomy na kablu zejściowym</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Korektor:</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Funkcje:</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Tylko litery, cyfry i _</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Brak profili: naciśnij +, aby zapisać tę konfigurację</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Zapisz: </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> Zmiana kraju wyczyści listę kanałów!</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>Nie znaleziono kraju.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Proszę czekać ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>Brak podłączonego urządzenia lub nie wybrano kanałów</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 programowalnych filtrów kanałowych</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 wejścia: UHF i VHF pasmo III</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Przełączane zasilanie DC na wejściu UHF dla przedwzmacniacza masztowego</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Szerokopasmowa sekcja wzmocnienia z 1 wejściem</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Poziom wyjściowy do 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Regulowany korektor nachylenia</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>Filtr LTE</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Konfiguracja przez USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 programowalnych filtrów kanałowych</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 wejście UHF</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Przełączane zasilanie DC dla przedwzmacniacza masztowego</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Poziom wyjściowy do 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 programowalnych filtrów kanałowych (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 wejść z filtrami kanałowymi (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Przełączane zasilanie DC dla przedwzmacniaczy masztowych</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Kanały, których nie ma już w planie:</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Offline: poziomy z ostatniego pomiaru</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>Urządzenie nie jest podłączone: ekrany pokazują jego ostatni stan</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... i jeszcze %1</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>Odczyt urządzenia zastąpi konfigurację na ekranie. Te zmiany nie zostały wysłane i przepadną:
%1

Odczytać mimo to?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>Wysłanie zmieni urządzenie względem ostatniego odczytu lub zapisu:
%1

Wysłać te zmiany?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regulacja</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Zmiany jeszcze niewysłane zostaną teraz zapisane w %1, przez około %2 s, aby mierzone poziomy je uwzględniały. Kontynuować?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1: %2 wymaga wartości</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1: --section przyjmuje numer sekcji od 0 do 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim: --tolerance przyjmuje dB od 0 do 20, np. 1 lub 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim: nieznany argument %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check: --loss przyjmuje BEST:WORST w dB, najlepsze nie większe niż najgorsze, np. 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check: nieznany argument %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan: nieznany argument %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Próba: %1 z %2 kanałów w granicach %3 dB; zmieniłyby się korekty: %4; nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 z %2 kanałów w granicach %3 dB, przebiegi: %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>Nie osiągnęły poziomu docelowego (korekta na końcu zakresu): %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>Brak zestawu wymagań w zasobach</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>podane, zapamiętane dla %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>zapamiętane dla %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>nie podano: poziomy na wyjściu urządzenia (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Zestaw wymagań: %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, skrót</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Sygnał: %1, od %2 do %3 dBuV w gnieździe</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Tłumienie do gniazd: najlepsze %1 dB, najgorsze %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Rozrzut: %1 dB (maks. %2): %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Nachylenie: %1 dB od najniższego do najwyższego kanału</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>instalacja nie spełnia %1</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check: --signal przyjmuje KANAŁ=RODZAJ, np. 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>Brak rodzaju sygnału &quot;%1&quot; w zestawie reguł %2; zna: %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Sygnał: %1, oceniany jako %2 (od %3 do %4 dBuV): brak opublikowanego okna</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Wartości przyjęte przez program, bez opublikowanego źródła: %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Urządzenie mierzy tylko poziomy: MER, C/N i BER wymagają miernika przy gnieździe.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>lub:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>dodatkowo wyszukiwane urządzenie wirtualne (VID, PID szesnastkowo); można powtarzać</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>folder zasobów (katalog, plany kanałów, profile domyślne)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>folder wspólny dla profili i zapisów wizyt
(domyślnie: KESTOVA_PROFILES, w przeciwnym razie wybór z okna)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>dziennik diagnostyczny na standardowe wyjście błędów</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ten tekst</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>Urządzenia są wyszukiwane wśród portów szeregowych USB, urządzeń wirtualnych
wymienionych w KESTOVA_VIRTUAL_PORTS (rozdzielonych przecinkami) i wpisów --port.
Kod wyjścia: 0 powodzenie, 1 operacja nie powiodła się, 2 błąd użycia.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Nieznane polecenie: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 nie powiodło się</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Tematy podręcznika (kestova-cli help TOPIC):</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help przyjmuje najwyżej jeden temat</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>Podręcznik nie jest zainstalowany</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>Brak tematu %1 w podręczniku</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Wyrównaj poziomy kanałów</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Sprawdź instalację</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>liczby: cel</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>liczby: zmierzone</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>zmierzone</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>cel</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Wyszukaj kanały: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Nadawany</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Pasmo komórkowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Użyj znalezionych kanałów</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Anulowanie: najpierw przywracane są własne kanały urządzenia</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>nadawany</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>Skanowanie zatrzymane.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>Brak wolnych filtrów</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Wybrane kanały: </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Brak planu kanałów</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>Nie wczytano planu kanałów, więc nie ma z czego wybierać. Odczytaj urządzenie, wczytaj profil lub wybierz kraj w menu, aby go wczytać.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Wyszukaj kanały</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ w paśmie komórkowym</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Regulacja</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Odczytaj parametry</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Wyślij parametry</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Informacje o urządzeniu</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Wyszukaj kanały</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Kontrola instalacji</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Tłumienie do najlepszego gniazda</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Tłumienie do najgorszego gniazda</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Wymagania</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>najgorszego</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Poziomy w gniazdach: poziom wyjściowy urządzenia minus tłumienie sieci kablowej.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Najlepsze gniazdo</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Najgorsze gniazdo</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Powód</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Pomiar kanałów</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>Kontrola nie została ukończona.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sygnał</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>Rodzaj sygnału %1</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Wynik: %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Wyrównaj poziomy kanałów</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Pomiar przed</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Korekta przed</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Korekta po</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Pomiar po</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>Kanały zaznaczone na czerwono nie osiągną poziomu docelowego: ich korekta jest na końcu zakresu.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>Wyrównywanie zatrzymane.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Anulowanie: najpierw kończone są rozpoczęte zapisy</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>Nie znaleziono podręcznika obok programu.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informacje:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Urządzenie: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Oprogramowanie: </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Oprogramowanie pomocnicze: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Wersja sprzętu: </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>Nr seryjny: </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Temperatura urządzenia: </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Najwyższa temp.: </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Wyzeruj najwyższą temperaturę</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Wybierz kraj:</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Folder wspólny</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Pokaż zmiany przed wysłaniem</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Sprawdź po wysłaniu</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Ostatnie wizyty:</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Profile i wizyty: ten komputer</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Profile i wizyty: %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>Brak zarejestrowanych wizyt</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Raport %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Folder wspólny dla profili i wizyt</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Profile i wizyty są przechowywane w folderze wspólnym</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>Zmienić kraj na %1? Kanały wszystkich wejść zostaną wyczyszczone, a urządzenie od razu zapisane na nowo.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>Zmienić kraj na %1? Kanały wszystkich wejść zostaną wyczyszczone.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Niewysłane jeszcze zmiany zostaną przy tym zapisane.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>Zmienić kraj?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Co się zmieni</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>Czy na pewno nadpisać ten profil?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>Czy na pewno usunąć ten profil?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Niektóre pola zostały zmienione, 
czy na pewno zamknąć?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Połączenie z urządzeniem</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Nawiązano nowe połączenie, 
czy wczytać parametry?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan kanałów</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>Odrzucić niewysłane zmiany?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Na potrzeby raportu urządzenie zostanie odczytane, a jego poziomy zmierzone.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalator</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Raport zapisany</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Otwórz raport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Raport zapisano, ale nie udało się zarejestrować wizyty: %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Tutaj nie można tworzyć raportów</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Najpierw wyślij lub odczytaj konfigurację: raport pokazuje, co jest zapisane w urządzeniu</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Nie można zapisać %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>Wysłano do %1</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>Wysłano do %1 i sprawdzono</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>Weryfikacja nie powiodła się: %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>Urządzenie zapisano, ale nie udało się zarejestrować wizyty: %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>pusty slot</translation>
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
        <translation>%1 poziom %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>kraj: zapisano %1, urządzenie ma %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>sekcja %1: zapisano, ale urządzenie nie zgłasza takiej sekcji</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>sekcja %1: zapisano poziom %2, urządzenie ma %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>sekcja %1: zapisano korektor %2, urządzenie ma %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>sekcja %1 slot %2: zapisano, ale urządzenie nie zgłasza takiego slotu</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>sekcja %1 slot %2: zapisano %3, urządzenie ma %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>sekcja %1 wejście %2 „%3”</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1: zapisano, ale urządzenie nie zgłasza takiego wejścia</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1: zapisano wartość DC %2, urządzenie ma %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>nie udało się ponownie odczytać konfiguracji</translation>
    </message>
</context>
</TS>
