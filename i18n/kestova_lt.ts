<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Sekcija %1: įrenginys neturi kanalo %2 Kestova žinomoje vietoje; pirmiausia išsiųskite konfigūraciją.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Sekcija %1: nežinoma, kuriose vietose įrenginys laiko savo kanalus (įrašymas nebuvo baigtas arba įrenginys nebuvo nuskaitytas). Pirmiausia išsiųskite konfigūraciją.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Sekcija %1: įrenginio kanalus skiria tuščios vietos, todėl jų lygių negalima atskirti. Pirmiausia išsiųskite konfigūraciją: ji įrašo juos iš eilės.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Sekcija %1: rodomi kanalai nėra tie, kuriuos laiko įrenginys. Pirmiausia išsiųskite konfigūraciją.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>Šio įrenginio kanalai nėra iš eilės einančiose vietose (sekcija %1); kitas siuntimas įrašys juos iš eilės. Iki tol jų lygiai nematuojami.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Kanalų vietos</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>Kol Kestova ieško, televizija sekcijoje %1 bus nutraukta maždaug %2 s.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>Įrenginys neturi sekcijos įėjimui %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Nuskaitomi įrenginio kanalai</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Atšaukta.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n kanalas transliuojamas įėjime %1.</numerusform>
            <numerusform>%n kanalai transliuojami įėjime %1.</numerusform>
            <numerusform>%n kanalų transliuojama įėjime %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Ieškoti kanalų</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 Tęsti?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>Nuskenuota kanalų: %1 iš %2</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Nieko neįrašyta.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>Įrenginio ankstesni kanalai įrašyti atgal.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>Įrenginio kanalų nepavyko įrašyti atgal (%1): %3 sekcijos vietose nuo 0 iki %2 gali likti paieškos kanalai.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 reikia reikšmės</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1: aplanko pavadinimas %2 netinka sistemos koduotei</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles reikia aplanko</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Nežinoma parinktis: %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 turi būti skaičius nuo 0 iki 255: %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD turi būti šešioliktainių skaitmenų poros arba - (jokių duomenų): %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw reikia: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read priima tik --output FILE ir --description TEXT: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output reikia failo pavadinimo</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write reikia vieno profilio failo, pvz., write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list nepriima argumentų</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>Įrenginys atmetė įrašymą</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>po eilutę kiekvienam palaikomam įrenginiui: prievadas, VID, PID, serijos numeris, modelis</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>vienas skaitymo mainų ciklas; išveda duomenis šešioliktainiu pavidalu</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>vienas įrašymo mainų ciklas; išveda accepted arba refused</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>nuskaito įrenginį; išveda jo tapatybę ir temperatūrą</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>nuskaito įrenginį; išveda kiekvieno kanalo lygių diagramą</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>nuskaito įrenginį, tada pakeičia jo šalį (perrašo jį)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>išvalo aukščiausią įrenginio užfiksuotą temperatūrą</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>nuskaito įrenginį; jo profilio dokumentas į FILE arba standartinę išvestį (be galinės naujos eilutės)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>siunčia profilio dokumento FILE konfigūraciją į įrenginį; --verify ją nuskaito atgal ir nurodo pirmą kanalo vietą ar sekciją, kurios įrenginys neišlaikė</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>kiekvieno kanalo išmatuotą lygį priartina prie tikslo, keisdamas jo korekciją (daugiausia 4 ciklai); --dry-run tik parodo, ką pakeistų</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>suranda plano kanalus, kurie transliuojami kiekviename sekcijos įėjime; po to įrenginio kanalai įrašomi atgal</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>po eilutę kiekvienam išsaugotam profiliui: pavadinimas, data, aprašas (atskirta tabuliacija)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>nuskaito įrenginį ir išmatuoja jo lygius; instaliacijos ataskaita PDF formatu, išsaugoma kaip apsilankymas</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>užregistruoti apsilankymai: po eilutę kiekvienam įrenginiui arba kiekvienam įrenginio SERIAL apsilankymui</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>kuo profilis B skiriasi nuo profilio A (failas arba unit – įrenginio konfigūracija); išeities kodas 1, kai jie skiriasi</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>išsaugoti profiliai su kanalais, kurių nebėra plane, ir artimiausias laisvas kanalas; --apply šalia įrašo atnaujintas kopijas</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>įvertina lygius lizduose pagal taisyklių rinkinį (assets/rules), kiekvieną kanalą pagal jo signalo tipą (įsimenamas kiekvienam įrenginiui); išeina su 1, kai kuris nors neatitinka</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>montuotojo vadovas: jo temos arba puslapis TOPIC kaip tekstas</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 nepriima argumentų</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country reikia vieno šalies kodo, pvz., country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>Įrenginys atsisakė išvalyti temperatūros įrašą</translation>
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

Įrašyti profilio „%2“ kopiją su šiais perkeltais kanalais? Pats profilis liks nepakeistas.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV blogiausiame lizde, mažiau nei minimalus %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV blogiausiame lizde, mažiau nei rekomenduojamas %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV geriausiame lizde, daugiau nei maksimalus %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV geriausiame lizde, daugiau nei rekomenduojamas %2</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB skirtumas nuo gretimo kanalo %2, daugiau nei %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) patenka į %3 mobiliojo ryšio juostą (%4)</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Sekcija %1: LTE filtras lieka išjungtas, kol %2 patenka į %3 mobiliojo ryšio juostą</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>%1 neturi paskelbto lango: vertinama kaip %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 šiame taisyklių rinkinyje neturi lango: vertinama kaip %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>įspėjimas %1 dB kiekvieno lango viduje</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>įspėjimas iki %1 dB virš kiekvieno minimumo</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>įspėjimas nuo %1 dB žemiau kiekvieno maksimumo</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>gretimi kanalai %1 dB ribose, visi kanalai %2 dB ribose</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 vertinama kaip %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>%1 langas</translation>
    </message>
</context>
<context>
    <name>InstallationCheckModel</name>
    <message>
        <source>pass</source>
        <translation>atitinka</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>ribinis</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>neatitinka</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Lygių skirtumas %1 dB (daugiausia %2): %3 · nuolydis %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Įrenginys matuoja tik lygius: MER, C/N ir BER reikia matuoti matuokliu prie lizdo.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Programos pačios pasirinkti dydžiai be paskelbto šaltinio: %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Puslapis %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Sekcija %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Išmatuota</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Tikslinis lygis</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Tikslinis lygis ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Instaliacijos ataskaita %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Kestova instaliacijos ataskaita · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>INSTALIACIJOS ATASKAITA</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>yyyy &apos;m&apos;. MMMM d &apos;d&apos;., HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · serijos numeris %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Įrenginys</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijos numeris</translation>
    </message>
    <message>
        <source>Software</source>
        <extracomment>The unit&apos;s firmware version.</extracomment>
        <translation>Programinė įranga</translation>
    </message>
    <message>
        <source>Broadcom</source>
        <extracomment>The version of the unit&apos;s Broadcom tuner chip&apos;s firmware (a brand name).</extracomment>
        <translation>Broadcom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <extracomment>The unit&apos;s hardware revision.</extracomment>
        <translation>Aparatinė įranga</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Šalis</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalų planas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>dabar %1, aukščiausia %2</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Heading of the report&apos;s part on the visit: who installed, when, where.</extracomment>
        <translation>Instaliacija</translation>
    </message>
    <message>
        <source>Installer</source>
        <extracomment>The person (or firm) who made the installation.</extracomment>
        <translation>Montuotojas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Objektas</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Sekcijos</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SEKCIJA</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>IŠĖJIMO LYGIS</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>EKVALAIZERIS</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>ĮĖJIMAS</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>DC MAITINIMAS</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>STIPRINIMAS</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Kanalai</translation>
    </message>
    <message>
        <source>SEC.</source>
        <extracomment>Column title (capitals, short): the section&apos;s number.</extracomment>
        <translation>SEK.</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <extracomment>Column title (capitals): the channel&apos;s name in the plan (&quot;21&quot;, &quot;D&quot;).</extracomment>
        <translation>KANALAS</translation>
    </message>
    <message>
        <source>IN MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s input frequency in MHz.</extracomment>
        <translation>ĮĖJIMAS MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>IŠĖJIMAS MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>KOREKCIJA dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>IŠMATUOTA dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>TIKSLINIS dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>ĮVERTINIMAS</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>Kanalų nepasirinkta.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Lygių diagrama</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Nuo ankstesnio apsilankymo</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>Ankstesnių šio įrenginio apsilankymų neužregistruota.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Nuo %1 apsilankymo pakeitimų nėra.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Pakeitimai nuo %1 apsilankymo:</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SIGNALAS</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Įvertinta pagal: %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Programos pačios pasirinkti dydžiai be paskelbto šaltinio: %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Įrenginys matuoja tik lygius: MER, C/N ir BER reikia matuoti matuokliu prie lizdo.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Instaliacijos patikra</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Nuostoliai iki lizdo</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>geriausias %1 dB, blogiausias %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Juosta</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Patikrinta</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Kol Kestova išlygina sekcijos %1 kanalus, žiūrovų vaizdas gali keistis iki %2 s.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Išmatuota: %1 iš %2 kanalų %3 dB ribose</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Ciklas %1 iš %2: %3 iš %4 kanalų %5 dB ribose</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>Nieko neįrašyta.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>Nieko neįrašyta; įrenginys išlaiko savo korekcijas.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>Įrenginyje yra %1 cikle įrašytos korekcijos (stulpelis „Korekcija po“).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>%1 ciklas įrašytas %2 iš %3 kanalų (%4); kiti išlaiko ankstesnio ciklo korekcijas.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>Nežinoma, ar %1 priėmė naują korekciją; išsiųskite konfigūraciją, kai įrenginys vėl atsakys.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Matuojami kanalai</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Atšaukta. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 iš %2 kanalų %3 dB ribose, ciklų: %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Išlyginti kanalus</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 Tęsti?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>Aukščiausia temperatūra atstatyta</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>Įrenginys atsisakė atstatyti aukščiausią temperatūrą</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>Šalis pakeista į %1; %2 perrašytas</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Klaida – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Įrenginys nerastas</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>USB ryšio klaida</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>Baigėsi USB laukimo laikas</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>Nepavyko įkelti kanalų plano</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>Nepavyko įrašyti DC maitinimo nustatymo</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>Nepavyko pakeisti šalies</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>Nepavyko sudaryti lygių diagramos</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>Nepavyko įkelti profilio iš failo</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>Nepavyko nuskaityti kanalų</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>Nepavyko nuskaityti įėjimo</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>Nepavyko nuskaityti įrenginio duomenų</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>Nepavyko nuskaityti sekcijos </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>Nepavyko nuskaityti temperatūros</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>Nepavyko atstatyti temperatūros </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>Nepavyko įrašyti kanalų</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>Nepavyko įrašyti sekcijų parametrų</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Profilis netinka šiam įrenginiui</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profilis išsaugotas</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Profilis įkeltas</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>Įrenginys nebeprijungtas</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>Įrenginys atmetė kanalo vietą</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>Įrenginio ankstesni kanalai įrašyti atgal.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Profilis išsaugotas kaip </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Netikėta klaida</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Nėra teisės atidaryti %1 prievade %2. Įdiekite kestova paketą (jo įrenginio taisyklė suteikia prisijungusiam naudotojui prieigą prie įrenginio) ir vėl prijunkite įrenginį arba prisijunkite prie dialout grupės (sudo usermod -aG dialout $USER) ir vėl prisijunkite prie sistemos.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>įėjimas %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>artimiausias laisvas: %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>jo juostoje neliko laisvo kanalo</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1: %2 nėra %3 kanalų plane; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1: tokio aplanko nėra</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 nėra JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 nėra profilio dokumentas: jame yra JSON %2, o ne objektas</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Nepavyksta rašyti į standartinę išvestį</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 nėra JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 nėra profilio dokumentas: jame yra JSON %2, o ne objektas</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Nepavyko įrašyti %1</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles nepriima argumentų</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>kanalas ties %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>kanalas %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>įrenginys</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelis</translation>
    </message>
    <message>
        <source>country</source>
        <translation>šalis</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sekcijos</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>tik antrojoje</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>tik pirmojoje</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 pridėtas, lygis %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 pašalintas</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 lygis %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 įjungtas</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 išjungtas</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 juostos plotis</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>sekcija %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>lygis</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>ekvalaizeris</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>kanalų vietos</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>įėjimai</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>žemiausias lygis</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>lygio diapazonas</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 įėjimas %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>DC maitinimas</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>didžiausias kanalų skaičius</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>DC parinktys</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>nežinomų įėjimų kanalai</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 pridėtas, korekcija %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 korekcija %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 reikia reikšmės</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 nepriima %2</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report reikia --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history priima daugiausia vieną serijos numerį</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>aplanke %2 neužregistruota jokių įrenginio %1 apsilankymų</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff reikia dviejų profilių, kiekvienas – failas arba &quot;unit&quot;: diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check priima vieną aplanką: plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country reikia dviejų raidžių šalies kodo, pvz., --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 nenurodo šalies; nurodykite ją su --country</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nėra aplankas</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>Į %1 negalima rašyti</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>įrašymas</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>patikrintas įrašymas</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>ataskaita</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>gerai</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>šalies keitimas</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>išlyginimas</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>bendras aplankas</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>šis kompiuteris</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>ACMA gairės antenų montuotojams (santrauka)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1: lygiai lizduose (santrauka)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Italija: Guida CEI 100-7, lygiai lizduose (kaip cituojama)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>JK: RA 415, lygiai nuleidžiamajame kabelyje</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Išj.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>Įj.</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalai</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Lygis:</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Stiprinimas</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Ekvalaizeris:</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Savybės:</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Pasirinkite įrenginį</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Įkelti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Tik raidės, skaitmenys ir _</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Profilių dar nėra: paspauskite +, kad išsaugotumėte šią konfigūraciją</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašymas</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Įrašyti: </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> Pakeitus šalį, kanalų sąrašas bus išvalytas!</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ieškoti...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>Šalis nerasta.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Palaukite ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>Įrenginys neprijungtas arba nepasirinkta kanalų</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 programuojamų kanalų filtrų</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 įėjimai: UHF ir VHF III juosta</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Perjungiamas DC maitinimas UHF įėjime stiebo stiprintuvui</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Plačiajuostė stiprinimo sekcija su 1 įėjimu</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Išėjimo lygis iki 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Reguliuojamas nuolydžio ekvalaizeris</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>LTE filtras</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Konfigūravimas per USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 programuojami kanalų filtrai</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 UHF įėjimas</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Perjungiamas DC maitinimas stiebo stiprintuvui</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Išėjimo lygis iki 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 programuojami kanalų filtrai (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 kanalų filtrų įėjimai (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Perjungiamas DC maitinimas stiebo stiprintuvams</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Kanalai, kurių nebėra kanalų plane:</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Neprijungta: lygiai, kaip išmatuota paskutinį kartą</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Neprijungta</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>Įrenginys neprijungtas: ekranai rodo, ką jis turėjo paskutinį kartą</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... ir dar %1</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>Nuskaičius įrenginį, ekrane rodoma konfigūracija bus pakeista. Šie pakeitimai nebuvo išsiųsti ir bus prarasti:
%1

Vis tiek nuskaityti?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>Siuntimas pakeis įrenginį, palyginti su paskutiniu nuskaitymu ar siuntimu:
%1

Siųsti šiuos pakeitimus?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Derinimas</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Dar neišsiųsti pakeitimai dabar įrašomi į %1, apie %2 s, kad matuojami lygiai juos apimtų. Tęsti?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1: %2 reikia reikšmės</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1: --section priima sekcijos numerį nuo 0 iki 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim: --tolerance priima dB nuo 0 iki 20, pvz., 1 arba 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim: nežinomas argumentas %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check: --loss priima BEST:WORST dB, geriausias ne didesnis už blogiausią, pvz., 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check: nežinomas argumentas %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan: nežinomas argumentas %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Bandomasis paleidimas: %1 iš %2 kanalų %3 dB ribose; pasikeistų korekcijų: %4; nieko neįrašyta.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 iš %2 kanalų %3 dB ribose, ciklų: %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>Tikslo nepasiekė (korekcija pasiekė ribą): %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>Ištekliuose nėra taisyklių rinkinio</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>nurodyta, įsiminta įrenginiui %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>įsiminta įrenginiui %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>nenurodyta: lygiai įrenginio išėjime (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Taisyklių rinkinys: %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, santrauka</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Signalas: %1, nuo %2 iki %3 dBuV lizde</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Nuostoliai iki lizdų: geriausio %1 dB, blogiausio %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Lygių skirtumas: %1 dB (daugiausia %2): %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Nuolydis: %1 dB nuo žemiausio iki aukščiausio kanalo</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Įspėjimas: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Rezultatas: %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>instaliacija neatitinka %1</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check: --signal reikia KANALAS=TIPAS, pvz., 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>Taisyklių rinkinyje %2 nėra signalo tipo &quot;%1&quot;; jame yra: %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Signalas: %1, vertinama kaip %2 (nuo %3 iki %4 dBuV): paskelbto lango nėra</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Programos pačios pasirinkti dydžiai be paskelbto šaltinio: %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Įrenginys matuoja tik lygius: MER, C/N ir BER reikia matuoti matuokliu prie lizdo.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Klaida: %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Naudojimas:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>arba:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Komandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Parinktys:</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>papildomai ieškomas virtualus įrenginys (VID, PID šešioliktainiai); galima kartoti</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>išteklių aplankas (katalogas, kanalų planai, numatytieji profiliai)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>bendras profilių ir apsilankymų įrašų aplankas
(numatytasis: KESTOVA_PROFILES, kitaip – pasirinktas lange)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>diagnostikos žurnalas į standartinį klaidų srautą</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>šis tekstas</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>versija</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>Įrenginių ieškoma tarp USB nuosekliųjų prievadų, virtualių įrenginių, nurodytų
KESTOVA_VIRTUAL_PORTS (atskirtų kableliais), ir --port įrašų.
Išeities kodas: 0 – pavyko, 1 – operacija nepavyko, 2 – naudojimo klaida.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Nežinoma komanda: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 nepavyko</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Vadovo temos (kestova-cli help TOPIC):</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help priima ne daugiau kaip vieną temą</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>Vadovas neįdiegtas</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>Vadove nėra temos %1</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Išlyginti kanalus</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Patikrinti instaliaciją</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>skaičiai: tikslas</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>skaičiai: išmatuota</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>išmatuota</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>tikslas</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Ieškoti kanalų: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanalas</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Lygis</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Transliuojamas</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Mobiliojo ryšio juosta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Naudoti rastus kanalus</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Atšaukiama: pirmiausia įrašomi atgal įrenginio ankstesni kanalai</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>transliuojamas</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>Skenavimas sustabdytas.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>Laisvų filtrų nebeliko</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Išvalyti viską</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Pasirinkta kanalų: </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Nėra kanalų plano</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>Kanalų planas neįkeltas, todėl nėra iš ko rinktis. Nuskaitykite įrenginį, įkelkite profilį arba meniu pasirinkite šalį.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Ieškoti kanalų</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ mobiliojo ryšio juostoje</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Konfigūracija</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Derinimas</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Nuskaityti parametrus</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Siųsti parametrus</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilių tvarkyklė</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Pagrindinė informacija</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Ieškoti kanalų</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Instaliacijos patikra</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Nuostoliai iki geriausio lizdo</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Nuostoliai iki blogiausio lizdo</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Taisyklės</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>blogiausio</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Tikrinti</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Lygiai lizduose: įrenginio išėjimo lygis atėmus kabelių tinklo nuostolius.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanalas</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Išėjimas</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Geriausias lizdas</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Blogiausias lizdas</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Įvertinimas</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Priežastis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Matuojami kanalai</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>Patikra nebaigta.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signalas</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>%1 signalo tipas</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Rezultatas: %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Išlyginti kanalus</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanalas</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Išmatuota prieš</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Korekcija prieš</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Korekcija po</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Išmatuota po</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>Raudonai pažymėti kanalai negali pasiekti tikslo: jų korekcija pasiekė ribą.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>Išlyginimas sustabdytas.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Atšaukiama: pirmiausia baigiami vykdomi įrašymai</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>Vadovas nerastas šalia programos.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Pirmyn</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Turinys</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Vadovas</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informacija:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Įrenginys: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Programinė įranga: </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Papildoma programinė įranga: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Aparatinės įrangos versija: </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>Serijos nr.: </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Įrenginio temperatūra: </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Aukščiausia temp.: </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Atstatyti aukščiausią temperatūrą</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Pasirinkite šalį:</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Kalba:</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Eksportuoti ataskaitą</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Bendras aplankas</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Prieš siunčiant rodyti pakeitimus</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Patikrinti po siuntimo</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Paskutiniai apsilankymai:</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Profiliai ir apsilankymai: šis kompiuteris</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Profiliai ir apsilankymai: %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>Apsilankymų neužregistruota</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Ataskaita %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Bendras profilių ir apsilankymų aplankas</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Profiliai ir apsilankymai saugomi bendrame aplanke</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>Pakeisti šalį į %1? Visų įėjimų kanalai bus išvalyti, o įrenginys iš karto perrašytas.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>Pakeisti šalį į %1? Visų įėjimų kanalai bus išvalyti.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Kartu bus įrašyti ir dar neišsiųsti pakeitimai.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>Pakeisti šalį?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Pagalba</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Kas pasikeis</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Perrašyti</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>Ar tikrai norite perrašyti šį profilį?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>Ar tikrai norite ištrinti šį profilį?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Yra pakeistų laukų, 
ar tikrai norite uždaryti?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>Ar tikrai norite išeiti?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Įrenginio prijungimas</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Prijungtas naujas įrenginys, 
ar nuskaityti jo parametrus?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalų planas</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>Atmesti neišsiųstus pakeitimus?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Eksportuoti ataskaitą</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Ataskaitai įrenginys nuskaitomas ir išmatuojami jo lygiai.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Montuotojas</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Objektas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Ataskaita išsaugota</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Atverti aplanką</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Atverti ataskaitą</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Ataskaita įrašyta, bet apsilankymo užregistruoti nepavyko: %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Čia ataskaitų sudaryti negalima</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Pirma nusiųskite arba nuskaitykite konfigūraciją: ataskaita rodo, kas įrašyta įrenginyje</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Nepavyko įrašyti %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>Išsiųsta į %1</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>Išsiųsta į %1 ir patikrinta</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>Patikra nepavyko: %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>Įrenginys įrašytas, bet apsilankymo užregistruoti nepavyko: %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>tuščia vieta</translation>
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
        <translation>%1 lygis %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>šalis: įrašyta %1, įrenginyje yra %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>sekcija %1: įrašyta, bet įrenginys tokios sekcijos nenurodo</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>sekcija %1: įrašytas lygis %2, įrenginyje yra %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>sekcija %1: įrašytas ekvalaizeris %2, įrenginyje yra %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>sekcija %1 vieta %2: įrašyta, bet įrenginys tokios vietos nenurodo</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>sekcija %1 vieta %2: įrašyta %3, įrenginyje yra %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>sekcija %1 įėjimas %2 „%3“</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1: įrašyta, bet įrenginys tokio įėjimo nenurodo</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1: įrašyta DC vertė %2, įrenginyje yra %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>konfigūracijos nepavyko nuskaityti atgal</translation>
    </message>
</context>
</TS>
