<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Scanned %1 of %2 channels</source>
        <translation>%1 canaux sur %2 balayés</translation>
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
</context>
<context>
    <name>LevelTrimModel</name>
    <message>
        <source>Measuring the channels</source>
        <translation>Mesure des canaux</translation>
    </message>
    <message>
        <source>Measured: %1 of %2 channels within %3 dB</source>
        <translation>Mesuré : %1 canaux sur %2 à %3 dB près</translation>
    </message>
    <message>
        <source>Round %1 of %2: %3 of %4 channels within %5 dB</source>
        <translation>Passe %1 sur %2 : %3 canaux sur %4 à %5 dB près</translation>
    </message>
    <message>
        <source>Cancelled. %1</source>
        <translation>Annulé. %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels within %3 dB after %4 round(s).</source>
        <translation>%1 canaux sur %2 à %3 dB près, passes : %4.</translation>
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
        <source>Reports cannot be drawn here</source>
        <translation>Impossible de générer des rapports ici</translation>
    </message>
    <message>
        <source>Send or read the configuration first: the report shows what the unit holds</source>
        <translation>Envoyez ou lisez d&apos;abord la configuration : le rapport montre ce que contient l&apos;appareil</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The report was written, but the visit could not be recorded: %1</source>
        <translation>Le rapport a été écrit, mais l&apos;intervention n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Rapport enregistré</translation>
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
        <source>Output level up to 120 dBμV</source>
        <translation>Niveau de sortie jusqu&apos;à 120 dBμV</translation>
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
        <source>Output level up to 110 dBμV</source>
        <translation>Niveau de sortie jusqu&apos;à 110 dBμV</translation>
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
</context>
<context>
    <name>SendFlow</name>
    <message>
        <source>The unit was written, but the visit could not be recorded: %1</source>
        <translation>L&apos;appareil a été écrit, mais l&apos;intervention n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Sending changes the unit as it was last read:
%1

Send these changes?</source>
        <translation>L&apos;envoi modifie l&apos;appareil par rapport à la dernière lecture :
%1

Envoyer ces modifications ?</translation>
    </message>
    <message>
        <source>The unit does not hold what was written: %1</source>
        <translation>L&apos;appareil ne contient pas ce qui a été écrit : %1</translation>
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
        <source>%1: %2 at the outlet, %3 to %4 dBμV. Result: %5</source>
        <translation>%1 : %2 à la prise, de %3 à %4 dBμV. Résultat : %5</translation>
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
</TS>
