<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Section %1 : l&apos;appareil n&apos;a le canal %2 dans aucun emplacement connu de Kestova ; envoyez d&apos;abord la configuration.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Section %1 : on ne sait pas dans quels emplacements l&apos;appareil garde ses canaux (une écriture ne s&apos;est pas terminée ou aucun appareil n&apos;a été lu). Envoyez d&apos;abord la configuration.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Section %1 : des emplacements vides séparent les canaux de l&apos;appareil, leurs niveaux ne peuvent donc pas être distingués. Envoyez d&apos;abord la configuration : elle les écrit dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Section %1 : les canaux affichés ne sont pas ceux de l&apos;appareil. Envoyez d&apos;abord la configuration.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>Les canaux de cet appareil ne sont pas dans des emplacements consécutifs (section %1) ; le prochain envoi les écrit dans l&apos;ordre. D&apos;ici là, leurs niveaux ne sont pas mesurés.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Emplacements de canaux</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>La télévision de la section %1 sera interrompue pendant environ %2 s pendant que Kestova recherche.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>L&apos;appareil n&apos;a pas de section pour %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Lecture des canaux de l&apos;appareil</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n canal en émission sur %1.</numerusform>
            <numerusform>%n canaux en émission sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Rechercher des canaux</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 Continuer ?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>%1 canaux sur %2 balayés</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>Les canaux d&apos;origine de l&apos;appareil ont été réécrits.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>Les canaux propres de l&apos;appareil n&apos;ont pas pu être réécrits (%1) : les emplacements 0 à %2 de la section %3 peuvent contenir des canaux de la recherche.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1 : le nom de dossier %2 n&apos;est pas valide dans l&apos;encodage du système</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles attend un dossier</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Option inconnue : %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 doit être un nombre de 0 à 255 : %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD doit être des paires de chiffres hexadécimaux, ou - pour aucune donnée : %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw attend : read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read n&apos;accepte que --output FILE et --description TEXT : %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output attend un nom de fichier</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write attend un fichier de profil, par ex. write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>L&apos;appareil a refusé l&apos;écriture</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>une ligne par appareil pris en charge : port, VID, PID, numéro de série, modèle</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>un échange de lecture ; affiche les données en hexadécimal</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>un échange d&apos;écriture ; affiche accepted ou refused</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>lit l&apos;appareil ; affiche son identité et sa température</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>lit l&apos;appareil ; affiche le graphique des niveaux de chaque canal</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>lit l&apos;appareil, puis change son pays (le réécrit)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>efface la température la plus haute enregistrée par l&apos;appareil</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>lit l&apos;appareil ; son document de profil dans FILE ou sur la sortie standard (sans saut de ligne final)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>envoie à l&apos;appareil la configuration du document de profil FILE ; --verify la relit et nomme le premier emplacement ou la première section que l&apos;appareil n&apos;a pas gardé</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>amène le niveau mesuré de chaque canal à sa cible en modifiant son réglage pas à pas (au plus 4 passes) ; --dry-run indique seulement ce qui changerait</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>recherche les canaux du plan diffusés sur chaque entrée d&apos;une section ; les canaux de l&apos;appareil sont ensuite réécrits</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>une ligne par profil enregistré : nom, date, description (séparés par des tabulations)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>lit l&apos;appareil et mesure ses niveaux ; le rapport d&apos;installation en PDF, enregistré comme intervention</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>les interventions enregistrées : une ligne par appareil, ou par intervention sur l&apos;appareil SERIAL</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>ce qui diffère du profil A au profil B (un fichier, ou unit pour la configuration de l&apos;appareil) ; code de sortie 1 s&apos;ils diffèrent</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>profils enregistrés dont des canaux ne sont plus dans le plan, et le canal libre le plus proche ; --apply écrit à côté des copies mises à jour</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>évalue les niveaux aux prises selon un jeu de règles (assets/rules), chaque canal selon son type de signal (mémorisé par appareil) ; code de sortie 1 si l&apos;un échoue</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>le manuel de l&apos;installateur : ses sujets, ou la page TOPIC en texte</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country attend un code de pays, par ex. country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>L&apos;appareil a refusé de réinitialiser son relevé de température</translation>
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

Écrire une copie de « %2 » avec ces canaux déplacés ? Le profil lui-même reste inchangé.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV à la pire prise, sous le minimum de %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV à la pire prise, moins que les %2 recommandés</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV à la meilleure prise, au-dessus du maximum de %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV à la meilleure prise, plus que les %2 recommandés</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB d&apos;écart avec le canal voisin %2, plus de %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) se trouve dans la bande mobile %3 en %4</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Section %1 : le filtre LTE reste désactivé tant que %2 se trouve dans la bande mobile %3</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>aucune fenêtre publiée pour %1 : évalué comme %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 n&apos;a pas de fenêtre dans ce jeu de règles : évalué comme %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>avertissement à %1 dB à l&apos;intérieur de chaque fenêtre</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>avertissement jusqu&apos;à %1 dB au-dessus de chaque minimum</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>avertissement dès %1 dB sous chaque maximum</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>voisins à %1 dB près, tous les canaux à %2 dB près</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 évalué comme %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>la fenêtre de %1</translation>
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
        <translation>limite</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Écart %1 dB (au plus %2) : %3 · pente %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Un appareil ne mesure que les niveaux : MER, C/N et BER demandent un mesureur à la prise.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Valeurs propres au programme, sans source publiée : %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Cible ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Rapport d&apos;installation %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Rapport d&apos;installation Kestova · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>RAPPORT D&apos;INSTALLATION</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · numéro de série %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Software</source>
        <extracomment>The unit&apos;s firmware version.</extracomment>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Broadcom</source>
        <extracomment>The version of the unit&apos;s Broadcom tuner chip&apos;s firmware (a brand name).</extracomment>
        <translation>Broadcom</translation>
    </message>
    <message>
        <source>Hardware</source>
        <extracomment>The unit&apos;s hardware revision.</extracomment>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canaux</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>%1 actuelle, %2 maximale</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Site</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Sections</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SECTION</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>NIVEAU DE SORTIE</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>ÉGALISEUR</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>TÉLÉALIMENTATION</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>SEC.</source>
        <extracomment>Column title (capitals, short): the section&apos;s number.</extracomment>
        <translation>SEC.</translation>
    </message>
    <message>
        <source>CHANNEL</source>
        <extracomment>Column title (capitals): the channel&apos;s name in the plan (&quot;21&quot;, &quot;D&quot;).</extracomment>
        <translation>CANAL</translation>
    </message>
    <message>
        <source>IN MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s input frequency in MHz.</extracomment>
        <translation>ENTRÉE MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>SORTIE MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>RÉGLAGE dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>MESURÉ dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>CIBLE dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>RÉSULTAT</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>Aucun canal sélectionné.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Graphique des niveaux</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Depuis l&apos;intervention précédente</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>Aucune intervention antérieure n&apos;est enregistrée pour cet appareil.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Aucun changement depuis l&apos;intervention du %1.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Changements depuis l&apos;intervention du %1 :</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SIGNAL</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Évalué selon : %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Valeurs propres au programme, sans source publiée : %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Un appareil ne mesure que les niveaux : MER, C/N et BER demandent un mesureur à la prise.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Vérification de l&apos;installation</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Atténuation jusqu&apos;aux prises</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>meilleure %1 dB, pire %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Vérifié</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Pendant que Kestova égalise les canaux de la section %1, l&apos;image des téléspectateurs peut changer pendant jusqu&apos;à %2 s.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Mesuré : %1 canaux sur %2 à %3 dB près</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Passe %1 sur %2 : %3 canaux sur %4 à %5 dB près</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>Rien n&apos;a été écrit ; l&apos;appareil garde ses réglages.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>L&apos;appareil a les réglages écrits lors de la passe %1 (colonne « Réglage après »).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>La passe %1 a été écrite pour %2 canaux sur %3 (%4) ; les autres gardent les réglages de la passe précédente.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>On ne sait pas si %1 a pris son nouveau réglage ; envoyez la configuration dès que l&apos;appareil répond de nouveau.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Mesure des canaux</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Annulé. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 canaux sur %2 à %3 dB près, passes : %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Égaliser les canaux</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 Continuer ?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>La température maximale a été remise à zéro</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>L&apos;appareil a refusé de remettre à zéro sa température maximale</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>Pays changé en %1 ; %2 a été réécrit</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Erreur – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Appareil introuvable</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>Erreur de communication USB</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>Délai USB dépassé</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>Impossible de charger le plan de canaux</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>Impossible d&apos;écrire la téléalimentation DC</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>Impossible de changer de pays</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>Impossible de créer le graphique des niveaux</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>Impossible de charger le profil depuis le fichier</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>Impossible de lire les canaux</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>Impossible de lire l&apos;entrée</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>Impossible de lire les informations de l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>Impossible de lire la section </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>Impossible de lire la température</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>Impossible de réinitialiser la température </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>Impossible d&apos;écrire les canaux</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>Impossible d&apos;écrire les paramètres des sections</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Profil incompatible avec l&apos;appareil</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Profil enregistré</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Profil chargé</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>L&apos;appareil n&apos;est plus connecté</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>L&apos;appareil a refusé un emplacement</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>Les canaux d&apos;origine de l&apos;appareil ont été réécrits.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Profil enregistré sous </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Pas d&apos;autorisation pour ouvrir %1 sur %2. Installez le paquet kestova (sa règle de périphérique donne à l&apos;utilisateur connecté l&apos;accès à l&apos;unité) et rebranchez l&apos;unité, ou rejoignez le groupe dialout (sudo usermod -aG dialout $USER) et reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>plus proche libre : %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>plus aucun canal libre dans sa bande</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1 : %2 n&apos;est pas dans le plan de canaux de %3 ; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1 : dossier introuvable</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 n&apos;est pas du JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 n&apos;est pas un document de profil : il contient un JSON %2, pas un objet</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 n&apos;est pas du JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 n&apos;est pas un document de profil : il contient un JSON %2, pas un objet</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles n&apos;accepte aucun argument</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>canal à %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>canal %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>appareil</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>country</source>
        <translation>pays</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>sections</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>seulement dans la seconde</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>seulement dans la première</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 ajouté, niveau %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 niveau %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 désactivé</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 largeur de bande</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>section %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>égaliseur</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>emplacements de canal</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>niveau minimal</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>plage de niveau</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 entrée %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>téléalimentation</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>limite de canaux</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>options de téléalimentation</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>canaux d&apos;entrées inconnues</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 ajouté, réglage %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 réglage %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 n&apos;accepte pas %2</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report attend --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history accepte au plus un numéro de série</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>aucune intervention sur %1 n&apos;est enregistrée dans %2</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff attend deux profils, chacun un fichier ou &quot;unit&quot; : diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check accepte un dossier : plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country attend un code de pays à deux lettres, par ex. --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 n&apos;indique aucun pays ; indiquez-en un avec --country</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>envoi</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>envoi vérifié</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>changement de pays</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>égalisation</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>dossier partagé</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>cet ordinateur</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>Guide ACMA pour les antennistes (résumé)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1 : niveaux aux prises (résumé)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Italie : Guida CEI 100-7, niveaux aux prises (tels que cités)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>Royaume-Uni : RA 415, niveaux sur le câble de descente</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Égaliseur :</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Caractéristiques :</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Lettres, chiffres et _ uniquement</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Aucun profil : appuyez sur + pour enregistrer cette configuration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Enregistrer : </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> Changer de pays réinitialisera la liste des canaux !</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>Aucun pays trouvé.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>Aucun appareil connecté ou aucun canal choisi</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 filtres de canal programmables</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 entrées : UHF et VHF bande III</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Téléalimentation DC commutable sur l&apos;entrée UHF pour préamplificateur de mât</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Section d&apos;amplification large bande avec 1 entrée</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Niveau de sortie jusqu&apos;à 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Égaliseur de pente réglable</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>Filtre LTE</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Configuration par USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 filtres de canal programmables</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 entrée UHF</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Téléalimentation DC commutable pour préamplificateur de mât</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Niveau de sortie jusqu&apos;à 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 filtres de canal programmables (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 entrées à filtres de canal (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Téléalimentation DC commutable pour préamplificateurs de mât</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Canaux qui ne sont plus dans le plan :</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Hors ligne : niveaux de la dernière mesure</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>L&apos;appareil n&apos;est pas connecté : les écrans montrent son dernier état</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>La lecture de l&apos;appareil remplace la configuration à l&apos;écran. Ces modifications n&apos;ont pas été envoyées et seront perdues :
%1

Lire quand même ?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>L&apos;envoi modifie l&apos;appareil par rapport à la dernière lecture ou écriture :
%1

Envoyer ces modifications ?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Les modifications pas encore envoyées sont écrites maintenant dans %1, pendant environ %2 s, pour que les niveaux mesurés en tiennent compte. Continuer ?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1 : %2 attend une valeur</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1 : --section attend un numéro de section de 0 à 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim : --tolerance attend des dB de 0 à 20, par ex. 1 ou 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim : argument inconnu %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check : --loss attend BEST:WORST en dB, la meilleure au plus égale à la pire, par ex. 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check : argument inconnu %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan : argument inconnu %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Essai à blanc : %1 canaux sur %2 à %3 dB près ; réglages qui changeraient : %4 ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 canaux sur %2 à %3 dB près, passes : %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>N&apos;ont pas atteint leur cible (réglage en butée) : %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>Aucun jeu de règles dans les ressources</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>indiquée, mémorisée pour %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>mémorisée pour %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>aucune indiquée : niveaux à la sortie de l&apos;appareil (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Jeu de règles : %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, un résumé</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Signal : %1, de %2 à %3 dBuV à la prise</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Atténuation jusqu&apos;aux prises : meilleure %1 dB, pire %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Écart : %1 dB (au plus %2) : %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Pente : %1 dB du canal le plus bas au plus haut</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Résultat : %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>l&apos;installation ne satisfait pas à %1</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check : --signal attend CANAL=TYPE, par ex. 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>Aucun type de signal &quot;%1&quot; dans le jeu de règles %2 ; il connaît : %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Signal : %1, évalué comme %2 (de %3 à %4 dBuV) : aucune fenêtre publiée</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Valeurs propres au programme, sans source publiée : %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Un appareil ne mesure que les niveaux : MER, C/N et BER demandent un mesureur à la prise.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>ou :</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Options :</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>un appareil virtuel à rechercher aussi (VID, PID en hexadécimal) ; répétable</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>le dossier des ressources (catalogue, plans de canaux, profils par défaut)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>un dossier partagé pour les profils et les relevés d&apos;intervention
(par défaut : KESTOVA_PROFILES, sinon le choix fait dans la fenêtre)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>le journal de diagnostic sur la sortie d&apos;erreur standard</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>Les appareils sont recherchés parmi les ports série USB, les appareils virtuels
nommés dans KESTOVA_VIRTUAL_PORTS (séparés par des virgules) et les entrées --port.
Code de sortie : 0 succès, 1 l&apos;opération a échoué, 2 erreur d&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Commande inconnue : %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 a échoué</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Sujets du manuel (kestova-cli help TOPIC) :</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help accepte au plus un sujet</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>Le manuel n&apos;est pas installé</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>Aucun sujet %1 dans le manuel</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Égaliser les canaux</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Vérifier l&apos;installation</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>chiffres : cible</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>chiffres : mesuré</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>cible</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Rechercher des canaux : %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>En émission</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Bande mobile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Utiliser les canaux trouvés</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Annulation : les canaux d&apos;origine de l&apos;appareil sont d&apos;abord réécrits</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>en émission</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>La recherche s&apos;est arrêtée.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>Plus aucun filtre disponible</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Canaux choisis : </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Aucun plan de canaux</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>Aucun plan de canaux n&apos;est chargé : il n&apos;y a donc aucun canal à choisir. Lisez un appareil, chargez un profil ou choisissez un pays dans le menu pour en charger un.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Rechercher des canaux</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ dans une bande mobile</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Lire les paramètres</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Envoyer les paramètres</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Rechercher des canaux</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Vérification de l&apos;installation</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Atténuation jusqu&apos;à la meilleure prise</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Atténuation jusqu&apos;à la pire prise</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>pire</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Niveaux aux prises : sortie de l&apos;appareil moins l&apos;atténuation du réseau de câbles.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Meilleure prise</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Pire prise</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Mesure des canaux</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>La vérification ne s&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>Type de signal de %1</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Résultat : %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Égaliser les canaux</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Mesuré avant</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Réglage avant</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Réglage après</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Mesuré après</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>Les canaux en rouge ne peuvent pas atteindre leur niveau cible : leur réglage est en butée.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>L&apos;égalisation s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Annulation : les écritures en cours sont d&apos;abord terminées</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>Le manuel est introuvable à côté du programme.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informations :</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Appareil : </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Micrologiciel : </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Micrologiciel secondaire : </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Version matérielle : </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>N° de série : </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Température de l&apos;appareil : </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Temp. maximale : </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Réinitialiser la température maximale</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Choisir le pays :</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Dossier partagé</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Afficher les modifications avant l&apos;envoi</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Vérifier après l&apos;envoi</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Dernières interventions :</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Profils et interventions : cet ordinateur</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Profils et interventions : %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>Aucune intervention enregistrée</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Rapport %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Dossier partagé pour les profils et interventions</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Les profils et interventions sont conservés dans le dossier partagé</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>Changer le pays en %1 ? Les canaux de toutes les entrées sont effacés et l&apos;appareil est réécrit immédiatement.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>Changer le pays en %1 ? Les canaux de toutes les entrées sont effacés.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Les modifications pas encore envoyées sont écrites en même temps.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>Changer de pays ?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Ce qui va changer</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>Voulez-vous vraiment écraser ce profil ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>Voulez-vous vraiment supprimer ce profil ?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Des champs ont été modifiés, 
voulez-vous vraiment fermer ?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Connexion de l&apos;appareil</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Nouvelle connexion établie, 
charger les paramètres ?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canaux</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>Abandonner les modifications non envoyées ?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Pour le rapport, l&apos;appareil est lu et ses niveaux mesurés.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Installateur</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Site</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Rapport enregistré</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Ouvrir le rapport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Le rapport a été écrit, mais l&apos;intervention n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Impossible de générer des rapports ici</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Envoyez ou lisez d&apos;abord la configuration : le rapport montre ce que contient l&apos;appareil</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>Envoyé à %1</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>Envoyé à %1 et vérifié</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>Échec de la vérification : %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>L&apos;appareil a été écrit, mais l&apos;intervention n&apos;a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>un emplacement vide</translation>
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
        <translation>%1 niveau %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>pays : écrit %1, l&apos;appareil a %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>section %1 : écrite, mais l&apos;appareil n&apos;indique pas cette section</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>section %1 : niveau écrit %2, l&apos;appareil a %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>section %1 : égaliseur écrit %2, l&apos;appareil a %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>section %1 emplacement %2 : écrit, mais l&apos;appareil n&apos;indique pas cet emplacement</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>section %1 emplacement %2 : écrit %3, l&apos;appareil a %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>section %1 entrée %2 « %3 »</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1 : écrit, mais l&apos;appareil n&apos;indique pas cette entrée</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1 : valeur DC écrite %2, l&apos;appareil a %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>la configuration n&apos;a pas pu être relue</translation>
    </message>
</context>
</TS>
