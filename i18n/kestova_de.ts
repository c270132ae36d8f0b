<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Sektion %1: Das Gerät hat Kanal %2 in keinem Kestova bekannten Speicherplatz; senden Sie zuerst die Konfiguration.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Sektion %1: Es ist nicht bekannt, wo das Gerät seine Kanäle hält (ein Schreibvorgang wurde nicht beendet, oder es wurde kein Gerät gelesen). Senden Sie zuerst die Konfiguration.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Sektion %1: Das Gerät hält seine Kanäle mit leeren Speicherplätzen dazwischen, daher lassen sich ihre Pegel nicht zuordnen. Senden Sie zuerst die Konfiguration: Sie schreibt sie der Reihe nach.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Sektion %1: Die angezeigten Kanäle sind nicht die, die das Gerät hält. Senden Sie zuerst die Konfiguration.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>Die Kanäle dieses Geräts liegen nicht in aufeinanderfolgenden Speicherplätzen (Sektion %1); das nächste Senden schreibt sie der Reihe nach. Bis dahin werden ihre Pegel nicht gemessen.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Kanalspeicherplätze</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>Das Fernsehen auf Sektion %1 wird für etwa %2 s unterbrochen, während Kestova sucht.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>Das Gerät hat keine Sektion für %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Kanäle des Geräts werden gelesen</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n Kanal an %1 empfangbar.</numerusform>
            <numerusform>%n Kanäle an %1 empfangbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Kanäle suchen</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 Fortfahren?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>%1 von %2 Kanälen abgesucht</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>Die eigenen Kanäle des Geräts wurden zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>Die eigenen Kanäle des Geräts konnten nicht zurückgeschrieben werden (%1): Die Speicherplätze 0 bis %2 von Sektion %3 können noch Kanäle des Suchlaufs enthalten.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1: Der Ordnername %2 ist in der Zeichenkodierung des Systems ungültig</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles braucht einen Ordner</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 muss eine Zahl von 0 bis 255 sein: %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD muss aus Paaren von Hexadezimalziffern bestehen, oder - für keine Daten: %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw braucht: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read kennt nur --output FILE und --description TEXT: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write braucht eine Profildatei, z. B. write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list nimmt keine Argumente</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>Das Gerät hat das Schreiben abgelehnt</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>eine Zeile je unterstütztem Gerät: Port, VID, PID, Seriennummer, Modell</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>ein Leseaustausch; gibt die Nutzdaten hexadezimal aus</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>ein Schreibaustausch; gibt accepted oder refused aus</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>liest das Gerät; gibt seine Kennung und Temperatur aus</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>liest das Gerät; gibt das Pegeldiagramm jedes Kanals aus</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>liest das Gerät und ändert dann sein Land (schreibt es neu)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>löscht die höchste vom Gerät aufgezeichnete Temperatur</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>liest das Gerät; sein Profildokument nach FILE oder auf die Standardausgabe (ohne abschließenden Zeilenumbruch)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>sendet die Konfiguration des Profildokuments FILE an das Gerät; --verify liest sie zurück und nennt den ersten Kanalplatz oder die erste Sektion, die das Gerät nicht übernommen hat</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>bringt den gemessenen Pegel jedes Kanals durch schrittweisen Abgleich auf seinen Sollpegel (höchstens 4 Durchgänge); --dry-run sagt nur, was es ändern würde</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>sucht die Kanäle des Kanalrasters, die an jedem Eingang einer Sektion empfangen werden; danach werden die Kanäle des Geräts zurückgeschrieben</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>eine Zeile je gespeichertem Profil: Name, Datum, Beschreibung (durch Tabulatoren getrennt)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>liest das Gerät und misst seine Pegel; der Anlagenbericht als PDF, als Einsatz protokolliert</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>die protokollierten Einsätze: eine Zeile je Gerät oder je Einsatz am Gerät SERIAL</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>was sich von Profil A zu Profil B unterscheidet (eine Datei, oder unit für die Konfiguration des Geräts); Status 1, wenn sie sich unterscheiden</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>gespeicherte Profile mit Kanälen, die nicht mehr im Kanalraster stehen, und der nächste freie Kanal; --apply schreibt aktualisierte Kopien daneben</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>bewertet die Pegel an den Dosen nach einem Regelwerk (assets/rules), jeden Kanal nach seiner Signalart (pro Gerät gemerkt); Exit 1, wenn einer durchfällt</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>das Handbuch für Installateure: seine Themen oder die Seite TOPIC als Text</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 nimmt keine Argumente</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country braucht einen Ländercode, z. B. country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>Das Gerät hat das Zurücksetzen seiner Temperaturaufzeichnung abgelehnt</translation>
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

Eine Kopie von „%2“ mit diesen verlegten Kanälen schreiben? Das Profil selbst bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV an der schlechtesten Dose, unter dem Mindestpegel %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV an der schlechtesten Dose, unter dem Richtwert %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV an der besten Dose, über dem Höchstpegel %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV an der besten Dose, über dem Richtwert %2</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB Unterschied zum Nachbarkanal %2, mehr als %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) liegt im Mobilfunkband %3 in %4</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Sektion %1: Das LTE-Filter bleibt aus, solange %2 im Mobilfunkband %3 liegt</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>kein veröffentlichtes Fenster für %1: bewertet als %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 hat in diesem Regelwerk kein Fenster: bewertet als %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>Warnung %1 dB innerhalb jedes Fensters</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>Warnung bis %1 dB über jedem Minimum</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>Warnung ab %1 dB unter jedem Maximum</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>Nachbarn innerhalb %1 dB, alle Kanäle innerhalb %2 dB</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 bewertet als %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>das Fenster von %1</translation>
    </message>
</context>
<context>
    <name>InstallationCheckModel</name>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>grenzwertig</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Pegelunterschied %1 dB (höchstens %2): %3 · Schräglage %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Ein Gerät misst nur Pegel: MER, C/N und BER brauchen ein Messgerät an der Dose.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Eigene Werte des Programms, ohne veröffentlichte Quelle: %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Sektion %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Sollpegel</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Sollpegel ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Installationsbericht %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Kestova-Installationsbericht · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>INSTALLATIONSBERICHT</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>d. MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · Seriennummer %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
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
        <translation>Land</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>%1 aktuell, %2 Höchstwert</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Heading of the report&apos;s part on the visit: who installed, when, where.</extracomment>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Installer</source>
        <extracomment>The person (or firm) who made the installation.</extracomment>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Sektionen</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SEKTION</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>AUSGANGSPEGEL</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>ENTZERRER</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>FERNSPEISUNG</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>VERSTÄRKUNG</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>SEC.</source>
        <extracomment>Column title (capitals, short): the section&apos;s number.</extracomment>
        <translation>SEK.</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <extracomment>Column title (capitals): the channel&apos;s name in the plan (&quot;21&quot;, &quot;D&quot;).</extracomment>
        <translation>KANAL</translation>
    </message>
    <message>
        <source>IN MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s input frequency in MHz.</extracomment>
        <translation>EINGANG MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>AUSGANG MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>ABGLEICH dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>GEMESSEN dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>SOLL dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>BEWERTUNG</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>Keine Kanäle ausgewählt.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Pegeldiagramm</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Seit dem letzten Einsatz</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>Kein früherer Einsatz an diesem Gerät protokolliert.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Keine Änderungen seit dem Einsatz vom %1.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Änderungen seit dem Einsatz vom %1:</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SIGNAL</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Bewertet nach: %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Eigene Werte des Programms, ohne veröffentlichte Quelle: %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Ein Gerät misst nur Pegel: MER, C/N und BER brauchen ein Messgerät an der Dose.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Anlagenprüfung</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Dämpfung bis zur Dose</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>beste %1 dB, schlechteste %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Band</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Geprüft</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Während Kestova die Kanäle auf Sektion %1 einpegelt, kann sich das Bild der Zuschauer bis zu %2 s lang ändern.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Gemessen: %1 von %2 Kanälen innerhalb von %3 dB</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Durchgang %1 von %2: %3 von %4 Kanälen innerhalb von %5 dB</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>Es wurde nichts geschrieben; das Gerät behält seinen Abgleich.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>Das Gerät hat den in Durchgang %1 geschriebenen Abgleich (Spalte „Abgleich nachher“).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>Durchgang %1 wurde für %2 von %3 Kanälen geschrieben (%4); die übrigen behalten den Abgleich des vorigen Durchgangs.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>Ob %1 den neuen Abgleich übernommen hat, ist unbekannt; senden Sie die Konfiguration, sobald das Gerät wieder antwortet.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Kanäle werden gemessen</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Abgebrochen. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 von %2 Kanälen innerhalb von %3 dB, Durchgänge: %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Kanäle einpegeln</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 Fortfahren?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>Die Höchsttemperatur wurde zurückgesetzt</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>Das Gerät hat das Zurücksetzen der Höchsttemperatur abgelehnt</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>Land auf %1 geändert; %2 wurde neu beschrieben</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Fehler – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>Fehler bei der USB-Kommunikation</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>USB-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>Kanalraster konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>DC-Speisung konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>Land konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>Pegeldiagramm konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>Profil konnte nicht aus der Datei geladen werden</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>Kanäle konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>Eingang konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>Gerätedaten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>Sektion konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>Temperatur konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>Temperatur konnte nicht zurückgesetzt werden </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>Kanäle konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>Sektionsparameter konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Profil passt nicht zu diesem Gerät</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profil gespeichert</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Profil geladen</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>Das Gerät ist nicht mehr angeschlossen</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>Das Gerät hat einen Kanalplatz abgelehnt</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>Die eigenen Kanäle des Geräts wurden zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Profil gespeichert als </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Keine Berechtigung, %1 an %2 zu öffnen. Installieren Sie das Paket kestova (seine Geräteregel gibt dem angemeldeten Benutzer Zugriff auf das Gerät) und stecken Sie das Gerät neu ein, oder treten Sie der Gruppe dialout bei (sudo usermod -aG dialout $USER) und melden Sie sich neu an.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>nächster freier: %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>kein freier Kanal mehr in seinem Band</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1: %2 ist nicht im Kanalraster von %3; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 ist kein JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 ist kein Profildokument: Es enthält ein JSON-%2, kein Objekt</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 ist kein JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 ist kein Profildokument: Es enthält ein JSON-%2, kein Objekt</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles nimmt keine Argumente</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>Kanal bei %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>Kanal %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>Sektionen</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>nur in der zweiten</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>nur in der ersten</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 hinzugefügt, Pegel %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 Pegel %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 eingeschaltet</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 ausgeschaltet</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 Bandbreite</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>Sektion %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>Entzerrer</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>Kanalplätze</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>niedrigster Pegel</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>Pegelbereich</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 Eingang %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>Fernspeisung</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>höchste Kanalzahl</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>Fernspeisungsoptionen</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>Kanäle unbekannter Eingänge</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 hinzugefügt, Abgleich %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 Abgleich %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 kennt %2 nicht</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report braucht --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history nimmt höchstens eine Seriennummer</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>in %2 sind keine Einsätze an %1 protokolliert</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff braucht zwei Profile, jedes eine Datei oder &quot;unit&quot;: diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check nimmt einen Ordner: plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country braucht einen zweibuchstabigen Ländercode, z. B. --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 nennt kein Land; geben Sie eines mit --country an</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>Senden</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>Senden mit Prüfung</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>Landeswechsel</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>Einpegeln</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>gemeinsamer Ordner</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>dieser Computer</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>ACMA-Leitfaden für Antenneninstallateure (Zusammenfassung)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1: Pegel an der Anschlussdose (Zusammenfassung)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Italien: Guida CEI 100-7, Pegel an der Anschlussdose (wie zitiert)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>Vereinigtes Königreich: RA 415, Pegel am Antennenkabel</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Entzerrer:</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Merkmale:</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Nur Buchstaben, Ziffern und _</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Noch keine Profile: + drücken, um diese Konfiguration zu speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Speichern: </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> Ein Wechsel des Landes setzt die Kanalliste zurück!</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>Kein Land gefunden.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>Kein Gerät angeschlossen oder keine Kanäle gewählt</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 programmierbare Kanalfilter</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 Eingänge: UHF und VHF Band III</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Schaltbare DC-Fernspeisung am UHF-Eingang für Mastverstärker</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Breitband-Verstärkerzug mit 1 Eingang</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Ausgangspegel bis 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Einstellbarer Schräglagenentzerrer</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>LTE-Filter</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Konfiguration über USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 programmierbare Kanalfilter</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 UHF-Eingang</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Schaltbare DC-Fernspeisung für Mastverstärker</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Ausgangspegel bis 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 programmierbare Kanalfilter (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 Eingänge mit Kanalfiltern (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Schaltbare DC-Fernspeisung für Mastverstärker</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Kanäle nicht mehr im Kanalraster:</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Offline: Pegel wie zuletzt gemessen</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>Das Gerät ist nicht angeschlossen: Die Anzeigen zeigen seinen letzten Stand</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>Das Lesen des Geräts ersetzt die angezeigte Konfiguration. Diese Änderungen wurden nicht gesendet und gehen verloren:
%1

Trotzdem lesen?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>Das Senden ändert das Gerät gegenüber dem zuletzt gelesenen oder gesendeten Stand:
%1

Diese Änderungen senden?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Einpegeln</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Die noch nicht gesendeten Änderungen werden jetzt etwa %2 s lang in %1 geschrieben, damit die gemessenen Pegel sie enthalten. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1: %2 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1: --section nimmt eine Sektionsnummer von 0 bis 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim: --tolerance nimmt dB von 0 bis 20, z. B. 1 oder 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim: unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check: --loss nimmt BEST:WORST in dB, beste höchstens so groß wie schlechteste, z. B. 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check: unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan: unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Probelauf: %1 von %2 Kanälen innerhalb von %3 dB; %4 Abgleichwerte würden sich ändern; nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 von %2 Kanälen innerhalb von %3 dB, Durchgänge: %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>Sollpegel nicht erreicht (Abgleich am Anschlag): %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>Kein Vorgabensatz in den Ressourcen</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>angegeben, gemerkt für %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>gemerkt für %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>keine angegeben: Pegel am Ausgang des Geräts (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Vorgabensatz: %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, eine Zusammenfassung</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Signal: %1, %2 bis %3 dBuV an der Dose</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Dämpfung bis zur Dose: beste %1 dB, schlechteste %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Pegelunterschied: %1 dB (höchstens %2): %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Schräglage: %1 dB vom niedrigsten zum höchsten Kanal</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>die Anlage erfüllt %1 nicht</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check: --signal erwartet KANAL=ART, z. B. 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>Keine Signalart &quot;%1&quot; im Regelwerk %2; es kennt: %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Signal: %1, bewertet als %2 (%3 bis %4 dBuV): kein veröffentlichtes Fenster</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Eigene Werte des Programms, ohne veröffentlichte Quelle: %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Ein Gerät misst nur Pegel: MER, C/N und BER brauchen ein Messgerät an der Dose.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>oder:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>ein zusätzlich zu suchendes virtuelles Gerät (VID, PID hexadezimal); wiederholbar</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>der Ressourcenordner (Katalog, Kanalraster, Standardprofile)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>ein gemeinsamer Ordner für die Profile und die Einsatzprotokolle
(Standard: KESTOVA_PROFILES, sonst die Wahl im Fenster)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>das Diagnoseprotokoll auf der Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>Geräte werden an den seriellen USB-Ports, unter den in KESTOVA_VIRTUAL_PORTS
genannten virtuellen Geräten (durch Kommas getrennt) und den --port-Angaben gesucht.
Exit-Status: 0 Erfolg, 1 der Vorgang ist fehlgeschlagen, 2 Aufruffehler.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Themen des Handbuchs (kestova-cli help TOPIC):</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help nimmt höchstens ein Thema</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>Das Handbuch ist nicht installiert</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>Kein Thema %1 im Handbuch</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Kanäle einpegeln</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Anlage prüfen</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>Zahlen: Soll</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>Zahlen: gemessen</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>Soll</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Kanäle suchen: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Empfangbar</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Mobilfunkband</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Gefundene Kanäle übernehmen</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Abbruch: Zuerst werden die eigenen Kanäle des Geräts zurückgeschrieben</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>empfangbar</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>Der Suchlauf wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>Keine Filter mehr frei</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Gewählte Kanäle: </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Kein Kanalraster</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>Es ist kein Kanalraster geladen, daher stehen keine Kanäle zur Auswahl. Lesen Sie ein Gerät, laden Sie ein Profil oder wählen Sie im Menü ein Land, um eines zu laden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Kanäle suchen</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ in einem Mobilfunkband</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Einpegeln</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Parameter senden</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Geräteinformationen</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Kanäle suchen</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Anlagenprüfung</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Dämpfung bis zur besten Dose</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Dämpfung bis zur schlechtesten Dose</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>schlechteste</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Pegel an den Dosen: Ausgangspegel des Geräts abzüglich der Dämpfung des Kabelnetzes.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Beste Dose</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Schlechteste Dose</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Kanäle werden gemessen</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>Die Prüfung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>Signalart von %1</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Ergebnis: %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Kanäle einpegeln</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Messwert vorher</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Abgleich vorher</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Abgleich nachher</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Messwert nachher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>Rot markierte Kanäle erreichen ihren Sollpegel nicht: Ihr Abgleich steht am Anschlag.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>Das Einpegeln wurde angehalten.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Abbruch: Laufende Schreibvorgänge werden zuerst abgeschlossen</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>Das Handbuch wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informationen:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Gerät: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Sub-Firmware: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Hardwareversion: </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Gerätetemperatur: </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Höchste Temperatur: </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Höchste Temperatur zurücksetzen</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Land wählen:</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Gemeinsamer Ordner</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Änderungen vor dem Senden zeigen</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Nach dem Senden prüfen</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Letzte Einsätze:</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Profile und Einsätze: dieser Computer</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Profile und Einsätze: %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>Keine Einsätze protokolliert</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Bericht %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Gemeinsamer Ordner für Profile und Einsätze</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Profile und Einsätze liegen im gemeinsamen Ordner</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>Land auf %1 ändern? Die Kanäle aller Eingänge werden gelöscht und das Gerät wird sofort neu beschrieben.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>Land auf %1 ändern? Die Kanäle aller Eingänge werden gelöscht.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Die noch nicht gesendeten Änderungen werden dabei mitgeschrieben.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>Land ändern?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Was sich ändert</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>Dieses Profil wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>Dieses Profil wirklich löschen?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Es gibt geänderte Felder, 
wirklich schließen?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Neues Gerät verbunden, 
Parameter laden?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalraster</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>Nicht gesendete Änderungen verwerfen?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Für den Bericht wird das Gerät gelesen und seine Pegel werden gemessen.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Der Bericht wurde geschrieben, aber der Einsatz konnte nicht protokolliert werden: %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Berichte können hier nicht erstellt werden</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Zuerst die Konfiguration senden oder lesen: Der Bericht zeigt, was im Gerät gespeichert ist</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>An %1 gesendet</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>An %1 gesendet und geprüft</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>Prüfung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>Das Gerät wurde beschrieben, aber der Einsatz konnte nicht protokolliert werden: %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>ein leerer Speicherplatz</translation>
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
        <translation>%1 Pegel %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>Land: geschrieben %1, das Gerät hat %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>Sektion %1: geschrieben, aber das Gerät meldet keine solche Sektion</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>Sektion %1: geschrieben Pegel %2, das Gerät hat %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>Sektion %1: geschrieben Entzerrer %2, das Gerät hat %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>Sektion %1 Platz %2: geschrieben, aber das Gerät meldet keinen solchen Platz</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>Sektion %1 Platz %2: geschrieben %3, das Gerät hat %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>Sektion %1 Eingang %2 „%3“</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1: geschrieben, aber das Gerät meldet keinen solchen Eingang</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1: geschrieben DC-Wert %2, das Gerät hat %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>die Konfiguration konnte nicht zurückgelesen werden</translation>
    </message>
</context>
</TS>
