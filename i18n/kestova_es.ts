<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChannelLayout</name>
    <message>
        <source>Section %1: the unit does not hold channel %2 in a slot known to Kestova; send the configuration first.</source>
        <translation>Sección %1: el equipo no tiene el canal %2 en ninguna posición conocida por Kestova; envíe primero la configuración.</translation>
    </message>
    <message>
        <source>Section %1: where the unit holds its channels is not known (a write did not finish, or no unit was read). Send the configuration first.</source>
        <translation>Sección %1: no se sabe en qué posiciones tiene el equipo sus canales (una escritura no terminó o no se leyó ningún equipo). Envíe primero la configuración.</translation>
    </message>
    <message>
        <source>Section %1: the unit holds its channels with empty slots between them, so their levels cannot be told apart. Send the configuration first: it writes them in order.</source>
        <translation>Sección %1: entre los canales del equipo hay posiciones vacías, así que sus niveles no se pueden distinguir. Envíe primero la configuración: los escribe en orden.</translation>
    </message>
    <message>
        <source>Section %1: the channels shown are not those the unit holds. Send the configuration first.</source>
        <translation>Sección %1: los canales mostrados no son los que tiene el equipo. Envíe primero la configuración.</translation>
    </message>
    <message>
        <source>This unit&apos;s channels are not in consecutive slots (section %1); the next Send writes them in order. Until then their levels are not measured.</source>
        <extracomment>%1 lists the sections&apos; numbers.</extracomment>
        <translation>Los canales de este equipo no están en posiciones consecutivas (sección %1); el próximo envío los escribe en orden. Hasta entonces no se miden sus niveles.</translation>
    </message>
    <message>
        <source>Channel slots</source>
        <translation>Posiciones de canal</translation>
    </message>
</context>
<context>
    <name>ChannelScan</name>
    <message>
        <source>TV on section %1 will be interrupted for about %2 s while Kestova searches.</source>
        <extracomment>Said before a channel search starts (and by kestova-cli scan); %1 is the section&apos;s number, %2 seconds.</extracomment>
        <translation>La televisión de la sección %1 se interrumpirá durante unos %2 s mientras Kestova busca.</translation>
    </message>
</context>
<context>
    <name>ChannelScanModel</name>
    <message>
        <source>The unit has no section for %1</source>
        <translation>El equipo no tiene ninguna sección para %1</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s channels</source>
        <translation>Leyendo los canales del equipo</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) on air at %1.</source>
        <translation>
            <numerusform>%n canal en emisión en %1.</numerusform>
            <numerusform>%n canales en emisión en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before a channel search; %1 says which section&apos;s TV is interrupted and for how long.</extracomment>
        <translation>%1 ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>ChannelSearchJob</name>
    <message>
        <source>Scanned %1 of %2 channels</source>
        <extracomment>Progress of a channel search: %1 channels of %2 measured.</extracomment>
        <translation>Explorados %1 de %2 canales</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a channel search: the unit was left as it was.</extracomment>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <extracomment>The end of a channel search: the slots it used hold the unit&apos;s own channels again.</extracomment>
        <translation>Se han vuelto a escribir los canales propios del equipo.</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels could not be written back (%1): slots 0 to %2 of section %3 may hold channels of the scan.</source>
        <extracomment>The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.</extracomment>
        <translation>No se han podido volver a escribir los canales propios del equipo (%1): las posiciones 0 a %2 de la sección %3 pueden contener canales de la búsqueda.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--port, --assets, --profiles...).</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1: the folder name %2 is not valid in the system&apos;s encoding</source>
        <extracomment>%1 is the option (--assets, --profiles), %2 the folder name given.</extracomment>
        <translation>%1: el nombre de carpeta %2 no es válido en la codificación del sistema</translation>
    </message>
    <message>
        <source>--profiles needs a folder</source>
        <translation>--profiles necesita una carpeta</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>%1 must be a number from 0 to 255: %2</source>
        <extracomment>%1 is what the number stands for (CODE, DATABYTE), %2 the text given.</extracomment>
        <translation>%1 debe ser un número de 0 a 255: %2</translation>
    </message>
    <message>
        <source>HEXPAYLOAD must be pairs of hex digits, or - for none: %1</source>
        <translation>HEXPAYLOAD debe ser pares de dígitos hexadecimales, o - para ninguno: %1</translation>
    </message>
    <message>
        <source>raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</source>
        <translation>raw necesita: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]</translation>
    </message>
    <message>
        <source>read takes only --output FILE and --description TEXT: %1</source>
        <translation>read solo admite --output FILE y --description TEXT: %1</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>write needs one profile file, e.g. write living_room.json</source>
        <translation>write necesita un archivo de perfil, p. ej. write living_room.json</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>list takes no arguments</source>
        <translation>list no admite argumentos</translation>
    </message>
    <message>
        <source>The unit refused the write</source>
        <translation>El equipo rechazó la escritura</translation>
    </message>
    <message>
        <source>one line per supported unit: port, VID, PID, serial number, model</source>
        <translation>una línea por equipo compatible: puerto, VID, PID, número de serie, modelo</translation>
    </message>
    <message>
        <source>one read exchange; prints the payload in hex</source>
        <translation>un intercambio de lectura; muestra los datos en hexadecimal</translation>
    </message>
    <message>
        <source>one write exchange; prints accepted or refused</source>
        <extracomment>&quot;accepted&quot; and &quot;refused&quot; are printed as they are: keep them in English.</extracomment>
        <translation>un intercambio de escritura; muestra accepted o refused</translation>
    </message>
    <message>
        <source>reads the unit; prints its identity and temperature</source>
        <translation>lee el equipo; muestra su identidad y su temperatura</translation>
    </message>
    <message>
        <source>reads the unit; prints the level chart of every channel</source>
        <translation>lee el equipo; muestra el gráfico de niveles de cada canal</translation>
    </message>
    <message>
        <source>reads the unit, then changes its country (rewrites it)</source>
        <translation>lee el equipo y luego cambia su país (lo reescribe)</translation>
    </message>
    <message>
        <source>clears the unit&apos;s highest recorded temperature</source>
        <translation>borra la temperatura máxima registrada por el equipo</translation>
    </message>
    <message>
        <source>reads the unit; its profile document to FILE or standard output (no final newline)</source>
        <translation>lee el equipo; su documento de perfil en FILE o en la salida estándar (sin salto de línea final)</translation>
    </message>
    <message>
        <source>sends the configuration of profile document FILE to the unit; --verify reads it back and names the first slot or section the unit did not keep</source>
        <translation>envía al equipo la configuración del documento de perfil FILE; --verify la vuelve a leer e indica la primera posición de canal o sección que el equipo no conservó</translation>
    </message>
    <message>
        <source>brings every channel&apos;s measured level to its aim by stepping its trim (at most 4 rounds); --dry-run only says what it would change</source>
        <translation>lleva el nivel medido de cada canal a su objetivo ajustándolo paso a paso (como máximo 4 pasadas); --dry-run solo indica qué cambiaría</translation>
    </message>
    <message>
        <source>finds the plan&apos;s channels on air at each input of a section; the unit&apos;s channels are written back after</source>
        <translation>busca los canales del plan que se emiten en cada entrada de una sección; después se vuelven a escribir los canales del equipo</translation>
    </message>
    <message>
        <source>one line per saved profile: name, date, description (tab-separated)</source>
        <translation>una línea por perfil guardado: nombre, fecha, descripción (separados por tabuladores)</translation>
    </message>
    <message>
        <source>reads the unit and measures its levels; the installation report as a PDF, kept as a visit</source>
        <translation>lee el equipo y mide sus niveles; el informe de la instalación en PDF, guardado como visita</translation>
    </message>
    <message>
        <source>the recorded visits: one line per unit, or per visit of the unit SERIAL</source>
        <translation>las visitas registradas: una línea por equipo, o por visita al equipo SERIAL</translation>
    </message>
    <message>
        <source>what differs from profile A to profile B (a file, or unit for the unit&apos;s configuration); exit 1 when they differ</source>
        <extracomment>&quot;unit&quot; is typed as it is in place of a file name: keep it in English.</extracomment>
        <translation>qué cambia del perfil A al perfil B (un archivo, o unit para la configuración del equipo); salida 1 cuando difieren</translation>
    </message>
    <message>
        <source>saved profiles with channels no longer in the plan, and the nearest free channel; --apply writes updated copies beside them</source>
        <translation>perfiles guardados con canales que ya no están en el plan, y el canal libre más cercano; --apply escribe copias actualizadas junto a ellos</translation>
    </message>
    <message>
        <source>grades the levels at the outlets against a rule set (assets/rules), each channel by its signal type (remembered per unit); exit 1 when one fails</source>
        <translation>califica los niveles en las tomas según un conjunto de reglas (assets/rules), cada canal según su tipo de señal (recordado por equipo); sale con 1 si alguno no cumple</translation>
    </message>
    <message>
        <source>the installer&apos;s manual: its topics, or the page TOPIC as text</source>
        <translation>el manual del instalador: sus temas, o la página TOPIC como texto</translation>
    </message>
</context>
<context>
    <name>DeviceCommands</name>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>%1 is the command&apos;s name (info, levels, reset-temp).</extracomment>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>country needs one country code, e.g. country IT</source>
        <translation>country necesita un código de país, p. ej. country IT</translation>
    </message>
    <message>
        <source>The unit refused to reset its temperature record</source>
        <translation>El equipo rechazó restablecer su registro de temperatura</translation>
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

¿Escribir una copia de «%2» con estos canales movidos? El propio perfil no se modifica.</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>%1 dBuV at the worst outlet, below %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the worst outlet, below the rule set&apos;s minimum.</extracomment>
        <translation>%1 dBµV en la peor toma, por debajo del mínimo de %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the worst outlet, less than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV en la peor toma, menos de los %2 recomendados</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, above %2</source>
        <extracomment>Why a channel fails: its level (dBµV) at the best outlet, above the rule set&apos;s maximum.</extracomment>
        <translation>%1 dBµV en la mejor toma, por encima del máximo de %2</translation>
    </message>
    <message>
        <source>%1 dBuV at the best outlet, more than %2</source>
        <extracomment>Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set&apos;s comfortable level.</extracomment>
        <translation>%1 dBµV en la mejor toma, más de los %2 recomendados</translation>
    </message>
    <message>
        <source>%1 dB from its neighbour %2, more than %3</source>
        <extracomment>%1: level difference in dB, %2: the neighbouring channel&apos;s name, %3: the largest difference allowed (dB).</extracomment>
        <translation>%1 dB de diferencia con el canal adyacente %2, más de %3</translation>
    </message>
    <message>
        <source>%1 (%2 MHz) lies in the %3 mobile band in %4</source>
        <extracomment>%1: channel name, %2: its frequency, %3: the mobile band (&quot;LTE 800&quot;), %4: country code.</extracomment>
        <translation>%1 (%2 MHz) está en la banda móvil %3 en %4</translation>
    </message>
    <message>
        <source>Section %1: the LTE filter stays off while %2 lies in the %3 mobile band</source>
        <extracomment>%1: section number, %2: channel name, %3: the mobile band (&quot;LTE 800&quot;).</extracomment>
        <translation>Sección %1: el filtro LTE sigue desactivado mientras %2 esté en la banda móvil %3</translation>
    </message>
    <message>
        <source>no published window for %1: graded as %2</source>
        <extracomment>%1: a signal type with no published level window, %2: the type whose window it is graded against.</extracomment>
        <translation>no hay ventana publicada para %1: calificado como %2</translation>
    </message>
    <message>
        <source>%1 has no window in this rule set: graded as %2</source>
        <extracomment>%1: the signal type set for the channel, %2: the rule set&apos;s default type used instead.</extracomment>
        <translation>%1 no tiene ventana en estas reglas: calificado como %2</translation>
    </message>
    <message>
        <source>warn %1 dB inside each window</source>
        <extracomment>%1: dB; a warning when a level is less than this inside the window&apos;s ends.</extracomment>
        <translation>aviso %1 dB dentro de cada ventana</translation>
    </message>
    <message>
        <source>warn %1 dB above each minimum</source>
        <extracomment>%1: dB; a warning when a level is less than this above the window&apos;s minimum.</extracomment>
        <translation>aviso hasta %1 dB por encima de cada mínimo</translation>
    </message>
    <message>
        <source>warn %1 dB below each maximum</source>
        <extracomment>%1: dB; a warning when a level is less than this below the window&apos;s maximum.</extracomment>
        <translation>aviso desde %1 dB por debajo de cada máximo</translation>
    </message>
    <message>
        <source>neighbours within %1 dB, all channels within %2 dB</source>
        <extracomment>%1: largest difference between neighbouring channels, %2: over all channels (dB).</extracomment>
        <translation>vecinos dentro de %1 dB, todos los canales dentro de %2 dB</translation>
    </message>
    <message>
        <source>%1 graded as %2</source>
        <extracomment>%1: a signal type, %2: the signal type whose window it borrows.</extracomment>
        <translation>%1 calificado como %2</translation>
    </message>
    <message>
        <source>the window of %1</source>
        <extracomment>%1: a signal type whose window is the tool&apos;s own choice.</extracomment>
        <translation>la ventana de %1</translation>
    </message>
</context>
<context>
    <name>InstallationCheckModel</name>
    <message>
        <source>pass</source>
        <translation>apto</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>al límite</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no apto</translation>
    </message>
    <message>
        <source>Spread %1 dB (at most %2): %3 · tilt %4 dB</source>
        <translation>Dispersión %1 dB (como máximo %2): %3 · pendiente %4 dB</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Un equipo solo mide niveles: MER, C/N y BER necesitan un medidor en la toma.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1. %2</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice; %2 says what a unit cannot measure.</extracomment>
        <translation>Valores propios del programa, sin fuente publicada: %1. %2</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>Page %1</source>
        <extracomment>Footer of each page of the report; %1 is the page number.</extracomment>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Section %1</source>
        <extracomment>Title of a section&apos;s level chart; %1 is the section&apos;s number.</extracomment>
        <translation>Sección %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <extracomment>Legend of the level chart: the bars of the levels the unit measured.</extracomment>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Legend of the level chart: the outlined bars of the level each channel should reach.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Target ±1 dB</source>
        <extracomment>Legend of the level chart: the shaded band of ±1 dB around each target level.</extracomment>
        <translation>Objetivo ±1 dB</translation>
    </message>
    <message>
        <source>Installation report %1 %2</source>
        <extracomment>The PDF&apos;s document title; %1 is the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>Informe de instalación %1 %2</translation>
    </message>
    <message>
        <source>Kestova installation report · %1 %2 · %3</source>
        <extracomment>Footer of each page: %1 model, %2 serial number, %3 date and time of the visit.</extracomment>
        <translation>Informe de instalación Kestova · %1 %2 · %3</translation>
    </message>
    <message>
        <source>INSTALLATION REPORT</source>
        <extracomment>The report&apos;s title, drawn in capitals.</extracomment>
        <translation>INFORME DE INSTALACIÓN</translation>
    </message>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <extracomment>Qt date format of the visit&apos;s date under the report&apos;s title (d day, MMMM month&apos;s name, yyyy year, HH:mm time).</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy, HH:mm</translation>
    </message>
    <message>
        <source>%1 · serial number %2</source>
        <extracomment>Under the report&apos;s title: %1 the unit&apos;s model, %2 its serial number.</extracomment>
        <translation>%1 · número de serie %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <extracomment>Heading of the report&apos;s part on the amplifier itself.</extracomment>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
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
        <translation>País</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>The unit&apos;s inner temperature.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1 now, %2 highest</source>
        <extracomment>%1 the unit&apos;s temperature now, %2 the highest it recorded (both &quot;41 °C&quot;).</extracomment>
        <translation>%1 actual, %2 máxima</translation>
    </message>
    <message>
        <source>Installation</source>
        <extracomment>Heading of the report&apos;s part on the visit: who installed, when, where.</extracomment>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Installer</source>
        <extracomment>The person (or firm) who made the installation.</extracomment>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The place of the installation (address, building).</extracomment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>Heading of the table of the unit&apos;s sections (amplifier stages with their own output).</extracomment>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>%1 dBµV (%2)</source>
        <extracomment>A section&apos;s output level; %1 the level in dBµV, %2 the range it may be set in (&quot;100-120&quot;).</extracomment>
        <translation>%1 dBµV (%2)</translation>
    </message>
    <message>
        <source>SECTION</source>
        <extracomment>Column title (capitals): the section&apos;s number.</extracomment>
        <translation>SECCIÓN</translation>
    </message>
    <message>
        <source>OUTPUT LEVEL</source>
        <extracomment>Column title (capitals): the section&apos;s output level.</extracomment>
        <translation>NIVEL DE SALIDA</translation>
    </message>
    <message>
        <source>EQUALIZER</source>
        <extracomment>Column title (capitals): the section&apos;s slope equalizer setting.</extracomment>
        <translation>ECUALIZADOR</translation>
    </message>
    <message>
        <source>INPUT</source>
        <extracomment>Column title (capitals): the antenna input&apos;s name.
----------
Column title (capitals): the antenna input the channel comes from.</extracomment>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>DC SUPPLY</source>
        <extracomment>Column title (capitals): the input&apos;s DC supply for a masthead amplifier (Off, On, Auto).</extracomment>
        <translation>ALIMENTACIÓN DC</translation>
    </message>
    <message>
        <source>GAIN</source>
        <extracomment>Column title (capitals): the input&apos;s gain range in dB.</extracomment>
        <translation>GANANCIA</translation>
    </message>
    <message>
        <source>Channels</source>
        <extracomment>Heading of the table of the selected channels.</extracomment>
        <translation>Canales</translation>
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
        <translation>ENTRADA MHz</translation>
    </message>
    <message>
        <source>OUT MHz</source>
        <extracomment>Column title (capitals): the channel&apos;s output frequency in MHz.</extracomment>
        <translation>SALIDA MHz</translation>
    </message>
    <message>
        <source>TRIM dB</source>
        <extracomment>Column title (capitals): the installer&apos;s level correction of the channel, dB.</extracomment>
        <translation>AJUSTE dB</translation>
    </message>
    <message>
        <source>MEASURED dBµV</source>
        <extracomment>Column title (capitals): the level the unit measured at its output.</extracomment>
        <translation>MEDIDO dBµV</translation>
    </message>
    <message>
        <source>TARGET dBµV</source>
        <extracomment>Column title (capitals): the level the channel should have.</extracomment>
        <translation>OBJETIVO dBµV</translation>
    </message>
    <message>
        <source>GRADE</source>
        <extracomment>Column title (capitals): the installation check&apos;s grade (pass, warn, fail).</extracomment>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>No channels selected.</source>
        <translation>No hay canales seleccionados.</translation>
    </message>
    <message>
        <source>Level chart</source>
        <extracomment>Heading of the charts of measured against target levels.</extracomment>
        <translation>Gráfico de niveles</translation>
    </message>
    <message>
        <source>Since the previous visit</source>
        <extracomment>Heading of the list of settings changed since the unit&apos;s previous recorded visit.</extracomment>
        <translation>Desde la visita anterior</translation>
    </message>
    <message>
        <source>No earlier visit of this unit is recorded.</source>
        <translation>No hay ninguna visita anterior registrada de este equipo.</translation>
    </message>
    <message>
        <source>No changes since the visit of %1.</source>
        <extracomment>%1 is the date and time of the previous visit.</extracomment>
        <translation>Sin cambios desde la visita del %1.</translation>
    </message>
    <message>
        <source>Changes since the visit of %1:</source>
        <extracomment>Followed by one line per change; %1 is the date and time of the previous visit.</extracomment>
        <translation>Cambios desde la visita del %1:</translation>
    </message>
    <message>
        <source>SIGNAL</source>
        <extracomment>Column title (capitals): the signal type a channel was graded as (DVB-T 64-QAM 2/3...).</extracomment>
        <translation>SEÑAL</translation>
    </message>
    <message>
        <source>Graded against: %1.</source>
        <extracomment>%1 is the rule set&apos;s title.</extracomment>
        <translation>Calificado según: %1.</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1.</source>
        <extracomment>%1 lists the figures the rule set marks as the tool&apos;s own choice.</extracomment>
        <translation>Valores propios del programa, sin fuente publicada: %1.</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <translation>Un equipo solo mide niveles: MER, C/N y BER necesitan un medidor en la toma.</translation>
    </message>
    <message>
        <source>Installation check</source>
        <extracomment>Heading of the installation check made last in the session.</extracomment>
        <translation>Comprobación de la instalación</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The check&apos;s overall grade (pass, warn, fail).</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Outlet loss</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet.</extracomment>
        <translation>Atenuación hasta las tomas</translation>
    </message>
    <message>
        <source>best %1 dB, worst %2 dB</source>
        <translation>mejor %1 dB, peor %2 dB</translation>
    </message>
    <message>
        <source>Band</source>
        <extracomment>The band&apos;s spread and tilt.</extracomment>
        <translation>Banda</translation>
    </message>
    <message>
        <source>Checked</source>
        <extracomment>When the check was made.</extracomment>
        <translation>Comprobado</translation>
    </message>
</context>
<context>
    <name>LevelTrim</name>
    <message>
        <source>While Kestova levels the channels on section %1, what viewers see may change for up to %2 s.</source>
        <extracomment>Said before levelling starts (and by kestova-cli trim); %1 is the sections&apos; numbers, %2 seconds.</extracomment>
        <translation>Mientras Kestova nivela los canales de la sección %1, lo que ven los espectadores puede cambiar durante hasta %2 s.</translation>
    </message>
</context>
<context>
    <name>LevelTrimJob</name>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <extracomment>Progress of the trim: %1 channels of %2 are within %3 dB of their aim.</extracomment>
        <translation>Medido: %1 de %2 canales dentro de %3 dB</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <extracomment>Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.</extracomment>
        <translation>Pasada %1 de %2: %3 de %4 canales dentro de %5 dB</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <extracomment>The end of a trim that stopped before its first write.</extracomment>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Nothing was written; the unit keeps its trims.</source>
        <extracomment>The end of a trim that wrote nothing.</extracomment>
        <translation>No se ha escrito nada; el equipo conserva sus ajustes.</translation>
    </message>
    <message>
        <source>The unit holds the trims written in round %1 (the &quot;trim after&quot; column).</source>
        <extracomment>The end of a trim; %1 is the last round written. &quot;trim after&quot; names the result&apos;s column.</extracomment>
        <translation>El equipo tiene los ajustes escritos en la pasada %1 (columna «Ajuste después»).</translation>
    </message>
    <message>
        <source>Round %1 was written for %2 of %3 channels (%4); the others keep the trims of the round before.</source>
        <extracomment>A trim&apos;s round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.</extracomment>
        <translation>La pasada %1 se ha escrito para %2 de %3 canales (%4); los demás conservan los ajustes de la pasada anterior.</translation>
    </message>
    <message>
        <source>Whether %1 took its new trim is unknown; send the configuration once the unit answers again.</source>
        <extracomment>%1 is the channel whose write got no answer.</extracomment>
        <translation>No se sabe si %1 ha tomado su nuevo ajuste; envíe la configuración cuando el equipo vuelva a responder.</translation>
    </message>
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Midiendo los canales</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Cancelado. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 de %2 canales dentro de %3 dB, pasadas: %4.</translation>
    </message>
    <message>
        <source>Level channels</source>
        <translation>Nivelar canales</translation>
    </message>
    <message>
        <source>%1 Go on?</source>
        <extracomment>Before levelling; %1 says which channels change and for how long.</extracomment>
        <translation>%1 ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>MenuModel</name>
    <message>
        <source>The highest temperature was reset</source>
        <translation>Se ha restablecido la temperatura máxima</translation>
    </message>
    <message>
        <source>The unit refused to reset its highest temperature</source>
        <translation>El equipo rechazó restablecer su temperatura máxima</translation>
    </message>
    <message>
        <source>Country changed to %1; %2 was rewritten</source>
        <extracomment>%1 is the country&apos;s name, %2 the unit&apos;s model.</extracomment>
        <translation>País cambiado a %1; %2 se ha reescrito</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Error</source>
        <extracomment>Title of a notice that reports a failure.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Title of a notice that reports a success.</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error - </source>
        <extracomment>Title of a notice from the profile folder; the failed step (Read, Write, Delete...) follows.</extracomment>
        <translation>Error – </translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>Dispositivo no encontrado</translation>
    </message>
    <message>
        <source>Error USB communication</source>
        <translation>Error de comunicación USB</translation>
    </message>
    <message>
        <source>Error USB timeout</source>
        <translation>Tiempo de espera USB agotado</translation>
    </message>
    <message>
        <source>Failed to Load channel plan</source>
        <translation>No se pudo cargar el plan de canales</translation>
    </message>
    <message>
        <source>Failed to Load write DC Value</source>
        <translation>No se pudo escribir la alimentación DC</translation>
    </message>
    <message>
        <source>Failed to change Country</source>
        <translation>No se pudo cambiar el país</translation>
    </message>
    <message>
        <source>Failed to create Freaquency chart</source>
        <translation>No se pudo crear el gráfico de niveles</translation>
    </message>
    <message>
        <source>Failed to load device profile from file</source>
        <translation>No se pudo cargar el perfil desde el archivo</translation>
    </message>
    <message>
        <source>Failed to read Channels</source>
        <translation>No se pudieron leer los canales</translation>
    </message>
    <message>
        <source>Failed to read Input</source>
        <translation>No se pudo leer la entrada</translation>
    </message>
    <message>
        <source>Failed to read MainInfo</source>
        <translation>No se pudieron leer los datos del equipo</translation>
    </message>
    <message>
        <source>Failed to read Section </source>
        <extracomment>The section&apos;s number follows.</extracomment>
        <translation>No se pudo leer la sección </translation>
    </message>
    <message>
        <source>Failed to read Temperature</source>
        <translation>No se pudo leer la temperatura</translation>
    </message>
    <message>
        <source>Failed to reset Temperature </source>
        <translation>No se pudo restablecer la temperatura </translation>
    </message>
    <message>
        <source>Failed to write Channels</source>
        <translation>No se pudieron escribir los canales</translation>
    </message>
    <message>
        <source>Failed to write Sections Params</source>
        <translation>No se pudieron escribir los parámetros de las secciones</translation>
    </message>
    <message>
        <source>Profile not compatible with device</source>
        <translation>Perfil no compatible con el equipo</translation>
    </message>
    <message>
        <source>Profile saved</source>
        <translation>Perfil guardado</translation>
    </message>
    <message>
        <source>Profile loaded</source>
        <translation>Perfil cargado</translation>
    </message>
    <message>
        <source>The unit is no longer connected</source>
        <translation>El equipo ya no está conectado</translation>
    </message>
    <message>
        <source>The unit refused a slot</source>
        <translation>El equipo rechazó una posición de canal</translation>
    </message>
    <message>
        <source>The unit&apos;s own channels were written back.</source>
        <translation>Se han vuelto a escribir los canales propios del equipo.</translation>
    </message>
    <message>
        <source>Profile saved as </source>
        <translation>Perfil guardado como </translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>No permission to open %1 on %2. Install the kestova package (its device rule gives the logged-in user access to the unit) and plug the unit in again, or join the dialout group (sudo usermod -aG dialout $USER) and log in again.</source>
        <extracomment>%1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.</extracomment>
        <translation>Sin permiso para abrir %1 en %2. Instale el paquete kestova (su regla de dispositivo da acceso a la unidad al usuario conectado) y vuelva a conectar la unidad, o únase al grupo dialout (sudo usermod -aG dialout $USER) y vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>input %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>nearest free: %1 (%2)</source>
        <translation>libre más cercano: %1 (%2)</translation>
    </message>
    <message>
        <source>no free channel left in its band</source>
        <translation>no queda ningún canal libre en su banda</translation>
    </message>
    <message>
        <source>%1: %2 is not in the plan of %3; %4</source>
        <extracomment>%1 is where the channel is (section and input), %2 the channel, %3 the country&apos;s code, %4 the proposal.</extracomment>
        <translation>%1: %2 no está en el plan de canales de %3; %4</translation>
    </message>
</context>
<context>
    <name>PlanCheckJob</name>
    <message>
        <source>%1: No such folder</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>%1: no existe la carpeta</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 no es JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 no es un documento de perfil: contiene un JSON %2, no un objeto</translation>
    </message>
</context>
<context>
    <name>ProfileCommands</name>
    <message>
        <source>Cannot write to standard output</source>
        <translation>No se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>%1 is not JSON (%2)</source>
        <extracomment>%1 is a file name, %2 what is wrong with its JSON (in English).</extracomment>
        <translation>%1 no es JSON (%2)</translation>
    </message>
    <message>
        <source>%1 is not a profile document: it holds a JSON %2, not an object</source>
        <extracomment>%1 is a file name, %2 a JSON type (array, string, number...).</extracomment>
        <translation>%1 no es un documento de perfil: contiene un JSON %2, no un objeto</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>profiles takes no arguments</source>
        <translation>profiles no admite argumentos</translation>
    </message>
</context>
<context>
    <name>ProfileDiff</name>
    <message>
        <source>channel at %1</source>
        <extracomment>%1 is the channel&apos;s name in the plan (&quot;21&quot;), %2 its frequency.</extracomment>
        <translation>canal en %1</translation>
    </message>
    <message>
        <source>channel %1 (%2)</source>
        <translation>canal %1 (%2)</translation>
    </message>
    <message>
        <source>unit</source>
        <extracomment>Where a difference lies: the unit as a whole.</extracomment>
        <translation>equipo</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>country</source>
        <translation>país</translation>
    </message>
    <message>
        <source>sections</source>
        <translation>secciones</translation>
    </message>
    <message>
        <source>only in the second</source>
        <extracomment>Something that one of the two configurations has and the other lacks.</extracomment>
        <translation>solo en la segunda</translation>
    </message>
    <message>
        <source>only in the first</source>
        <translation>solo en la primera</translation>
    </message>
    <message>
        <source>%1 added, level %2</source>
        <translation>%1 añadido, nivel %2</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>%1 level %2 -&gt; %3</source>
        <translation>%1 nivel %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 enabled</source>
        <translation>%1 activado</translation>
    </message>
    <message>
        <source>%1 disabled</source>
        <translation>%1 desactivado</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <translation>%1 ancho de banda</translation>
    </message>
    <message>
        <source>section %1</source>
        <translation>sección %1</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>equalizer</source>
        <translation>ecualizador</translation>
    </message>
    <message>
        <source>channel slots</source>
        <translation>posiciones de canal</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>lowest level</source>
        <translation>nivel mínimo</translation>
    </message>
    <message>
        <source>level range</source>
        <translation>rango de nivel</translation>
    </message>
    <message>
        <source>%1 input %2%3</source>
        <translation>%1 entrada %2%3</translation>
    </message>
    <message>
        <source>DC supply</source>
        <translation>alimentación DC</translation>
    </message>
    <message>
        <source>channel limit</source>
        <translation>límite de canales</translation>
    </message>
    <message>
        <source>DC options</source>
        <translation>opciones DC</translation>
    </message>
    <message>
        <source>channels of unknown inputs</source>
        <translation>canales de entradas desconocidas</translation>
    </message>
    <message>
        <source>%1 added, trim %2</source>
        <translation>%1 añadido, ajuste %2</translation>
    </message>
    <message>
        <source>%1 trim %2 -&gt; %3</source>
        <translation>%1 ajuste %2 -&gt; %3</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--output, --country...).</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <extracomment>%1 is the command&apos;s name, %2 the option given.</extracomment>
        <translation>%1 no admite %2</translation>
    </message>
    <message>
        <source>report needs --output FILE.pdf [--installer NAME] [--site TEXT]</source>
        <translation>report necesita --output FILE.pdf [--installer NAME] [--site TEXT]</translation>
    </message>
    <message>
        <source>history takes at most one serial number</source>
        <translation>history admite como máximo un número de serie</translation>
    </message>
    <message>
        <source>no visits of %1 are recorded in %2</source>
        <extracomment>%1 is a unit&apos;s serial number, %2 a folder.</extracomment>
        <translation>en %2 no hay visitas registradas de %1</translation>
    </message>
    <message>
        <source>diff needs two profiles, each a file or &quot;unit&quot;: diff A B</source>
        <translation>diff necesita dos perfiles, cada uno un archivo o &quot;unit&quot;: diff A B</translation>
    </message>
    <message>
        <source>plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]</source>
        <translation>plan-check admite una carpeta: plan-check [--country CC] [FOLDER] [--apply]</translation>
    </message>
    <message>
        <source>--country needs a two-letter country code, e.g. --country DE</source>
        <translation>--country necesita un código de país de dos letras, p. ej. --country DE</translation>
    </message>
    <message>
        <source>%1 names no country; give one with --country</source>
        <extracomment>%1 is a profile file&apos;s name.</extracomment>
        <translation>%1 no indica ningún país; indique uno con --country</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>write</source>
        <extracomment>A visit&apos;s event: the configuration was sent to the unit.</extracomment>
        <translation>envío</translation>
    </message>
    <message>
        <source>verified write</source>
        <extracomment>A visit&apos;s event: sent and read back to check it.</extracomment>
        <translation>envío verificado</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>A visit&apos;s event: the installation report was written.</extracomment>
        <translation>informe</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>country change</source>
        <extracomment>A visit&apos;s event: the unit&apos;s country was changed and the unit rewritten.</extracomment>
        <translation>cambio de país</translation>
    </message>
    <message>
        <source>levelling</source>
        <extracomment>A visit&apos;s event: &quot;Level channels&quot; trimmed the channels.</extracomment>
        <translation>nivelación</translation>
    </message>
    <message>
        <source>shared folder</source>
        <extracomment>Where a listed visit is kept: the shared folder chosen in the side menu.</extracomment>
        <translation>carpeta compartida</translation>
    </message>
    <message>
        <source>this computer</source>
        <extracomment>Where a listed visit is kept: this computer&apos;s own folder.</extracomment>
        <translation>este equipo</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>ACMA antenna-installer guidance (summary)</source>
        <translation>Guía de ACMA para instaladores de antenas (resumen)</translation>
    </message>
    <message>
        <source>EN 60728-1 outlet levels (summary)</source>
        <translation>EN 60728-1: niveles en las tomas (resumen)</translation>
    </message>
    <message>
        <source>Italy: Guida CEI 100-7 outlet levels (as quoted)</source>
        <translation>Italia: Guida CEI 100-7, niveles en las tomas (según la cita)</translation>
    </message>
    <message>
        <source>UK: RA 415 levels at the down lead</source>
        <translation>Reino Unido: RA 415, niveles en la bajada de antena</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message>
        <source>Off</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched off.</extracomment>
        <translation>Desact.</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>DC supply for a masthead amplifier on this input: switched on.</extracomment>
        <translation>Activ.</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>DC supply for a masthead amplifier on this input: on when a load is detected.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>A section&apos;s output level (dBµV); &quot;Gain&quot; where the section has no channel slots.</extracomment>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Equalizer:</source>
        <extracomment>The section&apos;s equalizer (slope) setting.</extracomment>
        <translation>Ecualizador:</translation>
    </message>
    <message>
        <source>Features:</source>
        <extracomment>Heading of a supported model&apos;s list of features in the model chooser.</extracomment>
        <translation>Características:</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleccione el equipo</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Tooltip: writes the current configuration into this profile file.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Tooltip: loads this profile into the tool (not yet into the unit).</extracomment>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Letters, digits and _ only</source>
        <extracomment>A profile&apos;s name: what it may hold.</extracomment>
        <translation>Solo letras, dígitos y _</translation>
    </message>
    <message>
        <source>No profiles yet: press + to save this configuration</source>
        <translation>Aún no hay perfiles: pulse + para guardar esta configuración</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Write: </source>
        <translation>Guardar: </translation>
    </message>
    <message>
        <source> Changing country will reset the channel list!</source>
        <translation> ¡Al cambiar de país se restablecerá la lista de canales!</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>No country found.</source>
        <translation>No se encontró ningún país.</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>The profile table&apos;s button that saves the configuration as a new profile.</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <extracomment>The loading overlay&apos;s text while the unit is read or written.</extracomment>
        <translation>Espere, por favor ...</translation>
    </message>
    <message>
        <source>No device connected or no Channels selected</source>
        <translation>No hay ningún equipo conectado o no se han elegido canales</translation>
    </message>
    <message>
        <source>16 programmable channel filters</source>
        <translation>16 filtros de canal programables</translation>
    </message>
    <message>
        <source>2 inputs: UHF and VHF band III</source>
        <translation>2 entradas: UHF y VHF banda III</translation>
    </message>
    <message>
        <source>Switchable DC on UHF input for masthead amplifier</source>
        <translation>Alimentación DC conmutable en la entrada UHF para amplificador de mástil</translation>
    </message>
    <message>
        <source>Broadband gain section with 1 input</source>
        <translation>Sección de ganancia de banda ancha con 1 entrada</translation>
    </message>
    <message>
        <source>Output level up to 120 dBµV</source>
        <translation>Nivel de salida hasta 120 dBµV</translation>
    </message>
    <message>
        <source>Adjustable slope equalizer</source>
        <translation>Ecualizador de pendiente ajustable</translation>
    </message>
    <message>
        <source>LTE filter</source>
        <translation>Filtro LTE</translation>
    </message>
    <message>
        <source>Configuration over USB</source>
        <translation>Configuración por USB</translation>
    </message>
    <message>
        <source>8 programmable channel filters</source>
        <translation>8 filtros de canal programables</translation>
    </message>
    <message>
        <source>1 UHF input</source>
        <translation>1 entrada UHF</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifier</source>
        <translation>Alimentación DC conmutable para amplificador de mástil</translation>
    </message>
    <message>
        <source>Output level up to 110 dBµV</source>
        <translation>Nivel de salida hasta 110 dBµV</translation>
    </message>
    <message>
        <source>48 programmable channel filters (32 + 16)</source>
        <translation>48 filtros de canal programables (32 + 16)</translation>
    </message>
    <message>
        <source>6 channel-filter inputs (4 + 2)</source>
        <translation>6 entradas con filtros de canal (4 + 2)</translation>
    </message>
    <message>
        <source>Switchable DC for masthead amplifiers</source>
        <translation>Alimentación DC conmutable para amplificadores de mástil</translation>
    </message>
    <message>
        <source>Channels no longer in the plan:</source>
        <extracomment>Tooltip of the mark on a profile whose channels left its country&apos;s channel plan; the channels follow.</extracomment>
        <translation>Canales que ya no están en el plan:</translation>
    </message>
    <message>
        <source>Offline: levels as last measured</source>
        <extracomment>Over the level chart once the unit was unplugged: the bars are old measurements.</extracomment>
        <translation>Sin conexión: niveles de la última medición</translation>
    </message>
    <message>
        <source>Offline</source>
        <extracomment>In the title bar once the unit was unplugged.</extracomment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>The unit is not connected: the screens show what it last held</source>
        <extracomment>Tooltip of &quot;Offline&quot; in the title bar.</extracomment>
        <translation>El equipo no está conectado: las pantallas muestran su último estado</translation>
    </message>
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Reading the unit replaces the configuration on screen. These changes were not sent and are lost:
%1

Read anyway?</source>
        <translation>Leer el equipo sustituye la configuración de la pantalla. Estos cambios no se enviaron y se perderán:
%1

¿Leer de todos modos?</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read or written:
%1

Send these changes?</source>
        <translation>El envío cambia el equipo respecto a la última lectura o escritura:
%1

¿Enviar estos cambios?</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>The changes not yet sent are written to %1 now, for about %2 s, so that the levels measured include them. Go on?</source>
        <extracomment>Before the adjustment tab writes changes not yet sent; %1 is the unit (CA-3432), %2 seconds.</extracomment>
        <translation>Los cambios aún no enviados se escriben ahora en %1, durante unos %2 s, para que los niveles medidos los incluyan. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>SiteCommands</name>
    <message>
        <source>%1: %2 needs a value</source>
        <extracomment>%1 is the command (trim, check, scan), %2 its option.</extracomment>
        <translation>%1: %2 necesita un valor</translation>
    </message>
    <message>
        <source>%1: --section takes a section number from 0 to 255</source>
        <extracomment>%1 is the command (trim, scan).</extracomment>
        <translation>%1: --section admite un número de sección de 0 a 255</translation>
    </message>
    <message>
        <source>trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5</source>
        <translation>trim: --tolerance admite dB de 0 a 20, p. ej. 1 o 0.5</translation>
    </message>
    <message>
        <source>trim: unknown argument %1</source>
        <translation>trim: argumento desconocido %1</translation>
    </message>
    <message>
        <source>check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21</source>
        <translation>check: --loss admite BEST:WORST en dB, la mejor no mayor que la peor, p. ej. 8:21</translation>
    </message>
    <message>
        <source>check: unknown argument %1</source>
        <translation>check: argumento desconocido %1</translation>
    </message>
    <message>
        <source>scan: unknown argument %1</source>
        <translation>scan: argumento desconocido %1</translation>
    </message>
    <message>
        <source>Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.</source>
        <extracomment>The trim&apos;s --dry-run summary: %1 channels of %2 within %3 dB; %4 channels&apos; trims would change.</extracomment>
        <translation>Simulación: %1 de %2 canales dentro de %3 dB; ajustes que cambiarían: %4; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s). %5</source>
        <extracomment>The trim&apos;s summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.</extracomment>
        <translation>%1 de %2 canales dentro de %3 dB, pasadas: %4. %5</translation>
    </message>
    <message>
        <source>Could not reach their aim (trim at its limit): %1</source>
        <extracomment>The channels (labels or MHz) follow.</extracomment>
        <translation>No alcanzaron su objetivo (ajuste en el límite): %1</translation>
    </message>
    <message>
        <source>No rule set in the assets</source>
        <translation>No hay ningún conjunto de reglas en los recursos</translation>
    </message>
    <message>
        <source>given, remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>indicada, recordada para %1</translation>
    </message>
    <message>
        <source>remembered for %1</source>
        <extracomment>Where the outlet loss comes from; %1 is the unit&apos;s serial number.</extracomment>
        <translation>recordada para %1</translation>
    </message>
    <message>
        <source>none given: levels at the unit&apos;s output (--loss BEST:WORST)</source>
        <translation>no indicada: niveles en la salida del equipo (--loss BEST:WORST)</translation>
    </message>
    <message>
        <source>Rule set: %1 (%2)%3</source>
        <extracomment>%1 is the rule set&apos;s name, %2 its title, %3 empty or &quot;, a summary&quot;.</extracomment>
        <translation>Conjunto de reglas: %1 (%2)%3</translation>
    </message>
    <message>
        <source>, a summary</source>
        <translation>, un resumen</translation>
    </message>
    <message>
        <source>Signal: %1, %2 to %3 dBuV at the outlet</source>
        <extracomment>%1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.</extracomment>
        <translation>Señal: %1, de %2 a %3 dBuV en la toma</translation>
    </message>
    <message>
        <source>Outlet loss: best %1 dB, worst %2 dB (%3)</source>
        <extracomment>The cable network&apos;s loss to the best and the worst outlet; %3 says where it comes from.</extracomment>
        <translation>Atenuación hasta las tomas: mejor %1 dB, peor %2 dB (%3)</translation>
    </message>
    <message>
        <source>Spread: %1 dB (at most %2): %3</source>
        <extracomment>The band&apos;s spread; %3 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Dispersión: %1 dB (como máximo %2): %3</translation>
    </message>
    <message>
        <source>Tilt: %1 dB from the lowest to the highest channel</source>
        <translation>Pendiente: %1 dB del canal más bajo al más alto</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>%1 is the grade (pass, warn, fail), kept in English.</extracomment>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>the installation does not meet %1</source>
        <extracomment>%1 is the rule set&apos;s name (en60728-1...).</extracomment>
        <translation>la instalación no cumple %1</translation>
    </message>
    <message>
        <source>check: --signal takes CHANNEL=TYPE, e.g. 22=&quot;DVB-T2 256-QAM 2/3&quot;</source>
        <translation>check: --signal espera CANAL=TIPO, p. ej. 22=&quot;DVB-T2 256-QAM 2/3&quot;</translation>
    </message>
    <message>
        <source>No signal type &quot;%1&quot; in rule set %2; it knows: %3</source>
        <extracomment>%1 is the type typed, %2 the rule set, %3 the types it knows.</extracomment>
        <translation>No hay tipo de señal &quot;%1&quot; en las reglas %2; conoce: %3</translation>
    </message>
    <message>
        <source>Signal: %1, graded as %2 (%3 to %4 dBuV): no published window</source>
        <extracomment>%1 is a signal type with no published window, %2 the type whose window it is graded against.</extracomment>
        <translation>Señal: %1, calificada como %2 (de %3 a %4 dBuV): no hay ventana publicada</translation>
    </message>
    <message>
        <source>The tool&apos;s own figures, no published source: %1</source>
        <extracomment>%1 lists the figures the rule file marks as the tool&apos;s own choice.</extracomment>
        <translation>Valores propios del programa, sin fuente publicada: %1</translation>
    </message>
    <message>
        <source>A unit measures levels only: MER, C/N and BER need a meter at the outlet.</source>
        <extracomment>Said once per check: what a unit cannot measure.</extracomment>
        <translation>Un equipo solo mide niveles: MER, C/N y BER necesitan un medidor en la toma.</translation>
    </message>
</context>
<context>
    <name>kestova-cli</name>
    <message>
        <source>Error: %1</source>
        <extracomment>A failure on the terminal; the reason follows.</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>First line of the help text; the command line&apos;s form follows.</extracomment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>or:</source>
        <extracomment>The help text&apos;s second form of the command line, under &quot;Usage:&quot;.</extracomment>
        <translation>o:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>Heading of the list of commands in the help text.</extracomment>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in the help text.</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>a virtual unit to look for too (VID, PID in hex); repeatable</source>
        <translation>un equipo virtual que buscar también (VID, PID en hexadecimal); se puede repetir</translation>
    </message>
    <message>
        <source>the asset folder (catalogue, channel plans, default profiles)</source>
        <translation>la carpeta de recursos (catálogo, planes de canales, perfiles predeterminados)</translation>
    </message>
    <message>
        <source>a shared folder for the profiles and the visit records
(default: KESTOVA_PROFILES, else the window&apos;s choice)</source>
        <extracomment>The second line starts under the first; keep its line break.</extracomment>
        <translation>una carpeta compartida para los perfiles y los registros de visitas
(predeterminada: KESTOVA_PROFILES; si no, la elegida en la ventana)</translation>
    </message>
    <message>
        <source>the diagnostic log on standard error</source>
        <translation>el registro de diagnóstico en la salida de error estándar</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <source>Units are found among the USB serial ports, the virtual units named in
KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.
Exit status: 0 success, 1 the operation failed, 2 usage error.
</source>
        <extracomment>The end of the help text. Keep the variable&apos;s name, the option and the numbers.</extracomment>
        <translation>Los equipos se buscan entre los puertos serie USB, los equipos virtuales
indicados en KESTOVA_VIRTUAL_PORTS (separados por comas) y las entradas --port.
Estado de salida: 0 éxito, 1 la operación falló, 2 error de uso.
</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Orden desconocida: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>%1 is the command&apos;s name (read, write, trim...).</extracomment>
        <translation>%1 falló</translation>
    </message>
    <message>
        <source>Topics of the manual (kestova-cli help TOPIC):</source>
        <extracomment>Heading of `kestova-cli help`: the manual&apos;s pages follow, one per line.</extracomment>
        <translation>Temas del manual (kestova-cli help TOPIC):</translation>
    </message>
    <message>
        <source>help takes at most one topic</source>
        <translation>help admite como mucho un tema</translation>
    </message>
    <message>
        <source>The manual is not installed</source>
        <translation>El manual no está instalado</translation>
    </message>
    <message>
        <source>No topic %1 in the manual</source>
        <extracomment>%1 is what was typed after &quot;help&quot;.</extracomment>
        <translation>No hay ningún tema %1 en el manual</translation>
    </message>
</context>
<context>
    <name>kestova::Adjustment</name>
    <message>
        <source>Level channels</source>
        <translation>Nivelar canales</translation>
    </message>
    <message>
        <source>Check installation</source>
        <translation>Comprobar instalación</translation>
    </message>
    <message>
        <source>figures: target</source>
        <extracomment>Chart legend: the numbers over the bars are the target levels.</extracomment>
        <translation>cifras: objetivo</translation>
    </message>
    <message>
        <source>figures: measured</source>
        <extracomment>Chart legend: the numbers over the bars are the measured levels.</extracomment>
        <translation>cifras: medido</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>Chart legend: the bar of the level the unit measured.</extracomment>
        <translation>medido</translation>
    </message>
    <message>
        <source>target</source>
        <extracomment>Chart legend: the bar of the level the channel should have.</extracomment>
        <translation>objetivo</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelScanDialog</name>
    <message>
        <source>Find channels: %1</source>
        <translation>Buscar canales: %1</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>En emisión</translation>
    </message>
    <message>
        <source>Mobile band</source>
        <translation>Banda móvil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Use found channels</source>
        <translation>Usar los canales encontrados</translation>
    </message>
    <message>
        <source>Cancelling: the unit&apos;s own channels are written back first</source>
        <translation>Cancelando: primero se vuelven a escribir los canales propios del equipo</translation>
    </message>
    <message>
        <source>on air</source>
        <translation>en emisión</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>The scan stopped.</source>
        <translation>La exploración se detuvo.</translation>
    </message>
</context>
<context>
    <name>kestova::ChannelSelection</name>
    <message>
        <source>No more filters available</source>
        <translation>No quedan filtros libres</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Selected channels: </source>
        <extracomment>The number of channels chosen in the dialog follows.</extracomment>
        <translation>Canales elegidos: </translation>
    </message>
    <message>
        <source>No channel plan</source>
        <translation>Sin plan de canales</translation>
    </message>
    <message>
        <source>No channel plan is loaded, so there are no channels to choose from. Read a unit, load a profile or choose a country in the menu to load one.</source>
        <translation>No hay ningún plan de canales cargado, así que no hay canales para elegir. Lea un equipo, cargue un perfil o elija un país en el menú para cargar uno.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message>
        <source>▲ in a mobile band</source>
        <translation>▲ en una banda de telefonía móvil</translation>
    </message>
</context>
<context>
    <name>kestova::HomePage</name>
    <message>
        <source>Configuration</source>
        <extracomment>Tab: choosing channels, levels, equalizer and DC supply.</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Adjust</source>
        <extracomment>Tab: the measured channel levels against their targets.</extracomment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Read Parameters</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>Send Parameters</source>
        <translation>Enviar parámetros</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestor de perfiles</translation>
    </message>
    <message>
        <source>Main Info</source>
        <extracomment>Opens the side menu with the unit&apos;s information.</extracomment>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>kestova::InputView</name>
    <message>
        <source>Find channels</source>
        <translation>Buscar canales</translation>
    </message>
</context>
<context>
    <name>kestova::InstallationCheckDialog</name>
    <message>
        <source>Installation check</source>
        <translation>Comprobación de la instalación</translation>
    </message>
    <message>
        <source>Loss to the best outlet</source>
        <translation>Atenuación hasta la mejor toma</translation>
    </message>
    <message>
        <source>Loss to the worst outlet</source>
        <translation>Atenuación hasta la peor toma</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>worst</source>
        <translation>peor</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Levels at the outlets: the unit&apos;s output less the cable network&apos;s loss.</source>
        <translation>Niveles en las tomas: la salida del equipo menos la atenuación de la red de cable.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Best outlet</source>
        <translation>Mejor toma</translation>
    </message>
    <message>
        <source>Worst outlet</source>
        <translation>Peor toma</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Measuring the channels</source>
        <translation>Midiendo los canales</translation>
    </message>
    <message>
        <source>The check did not finish.</source>
        <translation>La comprobación no terminó.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Signal type of %1</source>
        <translation>Tipo de señal de %1</translation>
    </message>
    <message>
        <source>%1. Result: %2</source>
        <extracomment>%1 is the rule set&apos;s title, %2 the overall grade (pass, warn, fail).</extracomment>
        <translation>%1. Resultado: %2</translation>
    </message>
</context>
<context>
    <name>kestova::LevelTrimDialog</name>
    <message>
        <source>Level channels</source>
        <translation>Nivelar canales</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Measured before</source>
        <translation>Medido antes</translation>
    </message>
    <message>
        <source>Trim before</source>
        <translation>Ajuste antes</translation>
    </message>
    <message>
        <source>Trim after</source>
        <translation>Ajuste después</translation>
    </message>
    <message>
        <source>Measured after</source>
        <translation>Medido después</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Channels in red cannot reach their aim: their trim stands at its limit.</source>
        <translation>Los canales en rojo no pueden alcanzar su nivel objetivo: su ajuste está en el límite.</translation>
    </message>
    <message>
        <source>Levelling stopped.</source>
        <translation>Nivelación detenida.</translation>
    </message>
    <message>
        <source>Cancelling: the writes under way are finished first</source>
        <translation>Cancelando: primero se terminan las escrituras en curso</translation>
    </message>
</context>
<context>
    <name>kestova::ManualViewer</name>
    <message>
        <source>The manual was not found beside the program.</source>
        <extracomment>Shown in the help window when the manual&apos;s files cannot be found.</extracomment>
        <translation>No se encontró el manual junto al programa.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button: the page shown before.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button: the page shown after, once gone back.</extracomment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The help window&apos;s button: the manual&apos;s first page, with every page listed.</extracomment>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>kestova::MenuView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Equipo: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>Firmware: </translation>
    </message>
    <message>
        <source>Device sub-firmware: </source>
        <translation>Firmware secundario: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Versión de hardware: </translation>
    </message>
    <message>
        <source>Device S/N: </source>
        <translation>N.º de serie: </translation>
    </message>
    <message>
        <source>Device temperature: </source>
        <translation>Temperatura del equipo: </translation>
    </message>
    <message>
        <source>Highest Device temp.: </source>
        <extracomment>The highest temperature the unit has recorded; the reset button follows.</extracomment>
        <translation>Temp. máxima: </translation>
    </message>
    <message>
        <source>Reset the highest temperature</source>
        <translation>Restablecer la temperatura máxima</translation>
    </message>
    <message>
        <source>Choose country:</source>
        <translation>Elija el país:</translation>
    </message>
    <message>
        <source>Language:</source>
        <extracomment>The window&apos;s language, chosen in the side menu.</extracomment>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Export report</source>
        <extracomment>Button: writes the installation report (PDF).</extracomment>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <extracomment>Button: chooses a folder shared with colleagues for profiles and visits.</extracomment>
        <translation>Carpeta compartida</translation>
    </message>
    <message>
        <source>Show changes before Send</source>
        <translation>Mostrar cambios antes de enviar</translation>
    </message>
    <message>
        <source>Verify after Send</source>
        <translation>Verificar tras enviar</translation>
    </message>
    <message>
        <source>Last visits:</source>
        <translation>Últimas visitas:</translation>
    </message>
    <message>
        <source>Profiles and visits: this computer</source>
        <translation>Perfiles y visitas: este equipo</translation>
    </message>
    <message>
        <source>Profiles and visits: %1</source>
        <translation>Perfiles y visitas: %1</translation>
    </message>
    <message>
        <source>No visits recorded</source>
        <translation>No hay visitas registradas</translation>
    </message>
    <message>
        <source>Report %1.pdf</source>
        <translation>Informe %1.pdf</translation>
    </message>
    <message>
        <source>Shared folder for profiles and visits</source>
        <translation>Carpeta compartida para perfiles y visitas</translation>
    </message>
    <message>
        <source>Profiles and visits are kept in the shared folder</source>
        <translation>Los perfiles y las visitas se guardan en la carpeta compartida</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared and the unit is rewritten now.</source>
        <translation>¿Cambiar el país a %1? Se borran los canales de todas las entradas y el equipo se reescribe ahora.</translation>
    </message>
    <message>
        <source>Change the country to %1? Every input&apos;s channels are cleared.</source>
        <translation>¿Cambiar el país a %1? Se borran los canales de todas las entradas.</translation>
    </message>
    <message>
        <source>The changes not yet sent are written with it.</source>
        <translation>Los cambios aún no enviados se escriben a la vez.</translation>
    </message>
    <message>
        <source>Change the country?</source>
        <translation>¿Cambiar el país?</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button: opens the installer&apos;s manual.</extracomment>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>kestova::QuestionDialog</name>
    <message>
        <source>What will change</source>
        <translation>Qué cambiará</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Title of the question before a profile file is replaced.</extracomment>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Do you realy want to overwrite this profile?</source>
        <translation>¿Seguro que desea sobrescribir este perfil?</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Title of the question before a profile file is deleted.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you realy want to delete this profile?</source>
        <translation>¿Seguro que desea eliminar este perfil?</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Title of the question before the profile manager closes with edited cells.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>There is edited fields, 
do you realy want to close?</source>
        <translation>Hay campos modificados, 
¿seguro que desea cerrar?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the program ends.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you realy want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Device Connection</source>
        <extracomment>Title of the question when a unit has been plugged in.</extracomment>
        <translation>Conexión del equipo</translation>
    </message>
    <message>
        <source>New connection established, 
do you want to load parameters?</source>
        <translation>Nueva conexión establecida, 
¿cargar los parámetros?</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Plan de canales</translation>
    </message>
    <message>
        <source>Discard the changes not sent?</source>
        <translation>¿Descartar los cambios no enviados?</translation>
    </message>
</context>
<context>
    <name>kestova::ReportDialog</name>
    <message>
        <source>Export report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>The unit is read and its levels measured for the report.</source>
        <translation>Para el informe se lee el equipo y se miden sus niveles.</translation>
    </message>
    <message>
        <source>Installer</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The installation site (address or name) printed on the report.</extracomment>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>kestova::ReportSavedDialog</name>
    <message>
        <source>Report saved</source>
        <translation>Informe guardado</translation>
    </message>
    <message>
        <source>Open folder</source>
        <extracomment>Button: opens the folder that holds the report just saved.</extracomment>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open report</source>
        <extracomment>Button: opens the report just saved (PDF).</extracomment>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::ReportJob</name>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>El informe se ha escrito, pero no se pudo registrar la visita: %1</translation>
    </message>
    <message>
        <source>Reports cannot be drawn here</source>
        <translation>Aquí no se pueden generar informes</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Primero envíe o lea la configuración: el informe muestra lo que contiene el equipo</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file name and the reason.</extracomment>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::SendJob</name>
    <message>
        <source>Sent to %1</source>
        <extracomment>After a completed send; %1 is the unit&apos;s model (&quot;CA-3432&quot;).</extracomment>
        <translation>Enviado a %1</translation>
    </message>
    <message>
        <source>Sent to %1 and checked</source>
        <extracomment>%1 is the unit&apos;s model; the unit was read back and holds what was sent.</extracomment>
        <translation>Enviado a %1 y comprobado</translation>
    </message>
    <message>
        <source>Verification failed: %1</source>
        <extracomment>%1 says where the unit differs from what was written.</extracomment>
        <translation>La verificación falló: %1</translation>
    </message>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>El equipo se ha escrito, pero no se pudo registrar la visita: %1</translation>
    </message>
</context>
<context>
    <name>kestova::jobs::Verification</name>
    <message>
        <source>an empty slot</source>
        <translation>una posición vacía</translation>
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
        <translation>%1 nivel %2</translation>
    </message>
    <message>
        <source>country: written %1, the unit has %2</source>
        <translation>país: escrito %1, el equipo tiene %2</translation>
    </message>
    <message>
        <source>section %1: written, but the unit reports no such section</source>
        <translation>sección %1: escrita, pero el equipo no indica esa sección</translation>
    </message>
    <message>
        <source>section %1: written level %2, the unit has %3</source>
        <translation>sección %1: nivel escrito %2, el equipo tiene %3</translation>
    </message>
    <message>
        <source>section %1: written equalizer %2, the unit has %3</source>
        <translation>sección %1: ecualizador escrito %2, el equipo tiene %3</translation>
    </message>
    <message>
        <source>section %1 slot %2: written, but the unit reports no such slot</source>
        <translation>sección %1 posición %2: escrita, pero el equipo no indica esa posición</translation>
    </message>
    <message>
        <source>section %1 slot %2: written %3, the unit has %4</source>
        <translation>sección %1 posición %2: escrito %3, el equipo tiene %4</translation>
    </message>
    <message>
        <source>section %1 input %2 &quot;%3&quot;</source>
        <extracomment>Where a DC supply was written: section, input number and the input&apos;s title.</extracomment>
        <translation>sección %1 entrada %2 «%3»</translation>
    </message>
    <message>
        <source>%1: written, but the unit reports no such input</source>
        <translation>%1: escrita, pero el equipo no indica esa entrada</translation>
    </message>
    <message>
        <source>%1: written DC value %2, the unit has %3</source>
        <translation>%1: valor DC escrito %2, el equipo tiene %3</translation>
    </message>
    <message>
        <source>the configuration could not be read back</source>
        <translation>no se pudo volver a leer la configuración</translation>
    </message>
</context>
</TS>
