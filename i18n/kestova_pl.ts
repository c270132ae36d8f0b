<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <source>Scanned %1 of %2 channels</source>
        <translation>Przeskanowano %1 z %2 kanałów</translation>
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
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Nic nie zostało zapisane.</translation>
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
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Pomiar kanałów</translation>
    </message>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <translation>Zmierzono: %1 z %2 kanałów w granicach %3 dB</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <translation>Przebieg %1 z %2: %3 z %4 kanałów w granicach %5 dB</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Anulowano. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 z %2 kanałów w granicach %3 dB, przebiegi: %4.</translation>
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
        <source>Reports cannot be drawn here</source>
        <translation>Tutaj nie można tworzyć raportów</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Najpierw wyślij lub odczytaj konfigurację: raport pokazuje, co jest zapisane w urządzeniu</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Raport zapisano, ale nie udało się zarejestrować wizyty: %1</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Raport zapisany</translation>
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
        <source>Output level up to 120 dBμV</source>
        <translation>Poziom wyjściowy do 120 dBμV</translation>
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
        <source>Output level up to 110 dBμV</source>
        <translation>Poziom wyjściowy do 110 dBμV</translation>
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
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>Urządzenie zapisano, ale nie udało się zarejestrować wizyty: %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i jeszcze %1</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read:
%1

Send these changes?</source>
        <translation>Wysłanie zmieni urządzenie względem ostatniego odczytu:
%1

Wysłać te zmiany?</translation>
    </message>
    <message>
        <source>The unit does not hold what was written: %1</source>
        <translation>Urządzenie nie zawiera tego, co zapisano: %1</translation>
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
        <source>%1: %2 at the outlet, %3 to %4 dBμV. Result: %5</source>
        <translation>%1: %2 w gnieździe, od %3 do %4 dBμV. Wynik: %5</translation>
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
</TS>
