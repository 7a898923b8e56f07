<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutText</name>
    <message>
        <source>Kivora %1. Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty; see the LICENSE file.
Uses Qt %2, libcurl %3 and QtKeychain; the preview loads libvlc 3 when it first plays.</source>
        <translation>Kivora %1. Freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later), ohne jede Gewährleistung; siehe die Datei LICENSE.
Verwendet Qt %2, libcurl %3 und QtKeychain; die Vorschau lädt libvlc 3 beim ersten Abspielen.</translation>
    </message>
</context>
<context>
    <name>ActionTable</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Replaces the list with a .uiptv, .m3u, .cfg or .txt file</source>
        <translation>Ersetzt die Liste durch eine .uiptv-, .m3u-, .cfg- oder .txt-Datei</translation>
    </message>
    <message>
        <source>Syncronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Merges a file into the list: services of the same name are updated, the others added</source>
        <translation>Führt eine Datei in die Liste zusammen: Dienste gleichen Namens werden aktualisiert, die anderen hinzugefügt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Fetches the receiver&apos;s list over FTP and opens it</source>
        <translation>Holt die Liste des Receivers per FTP und öffnet sie</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver</source>
        <translation>Speichert die Liste für den Receiver Velta (.uiptv), TM210 oder TM260 (.cfg)</translation>
    </message>
    <message>
        <source>Add service</source>
        <translation>Dienst hinzufügen</translation>
    </message>
    <message>
        <source>Adds a service after the selected one</source>
        <translation>Fügt einen Dienst nach dem gewählten ein</translation>
    </message>
    <message>
        <source>Edit service</source>
        <translation>Dienst bearbeiten</translation>
    </message>
    <message>
        <source>Edits the selected service; a double-click on a row does the same</source>
        <translation>Bearbeitet den gewählten Dienst; ein Doppelklick auf eine Zeile tut dasselbe</translation>
    </message>
    <message>
        <source>Delete service</source>
        <translation>Dienst löschen</translation>
    </message>
    <message>
        <source>Deletes the selected services</source>
        <translation>Löscht die gewählten Dienste</translation>
    </message>
    <message>
        <source>Move Row Up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Moves the selected services up one row</source>
        <translation>Verschiebt die gewählten Dienste eine Zeile nach oben</translation>
    </message>
    <message>
        <source>Move Row Down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Moves the selected services down one row</source>
        <translation>Verschiebt die gewählten Dienste eine Zeile nach unten</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Großschreiben</translation>
    </message>
    <message>
        <source>Begins each word of the selected names with a capital</source>
        <translation>Beginnt jedes Wort der gewählten Namen mit einem Großbuchstaben</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Puts the selected names in capitals</source>
        <translation>Schreibt die gewählten Namen in Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Puts the selected names in small letters</source>
        <translation>Schreibt die gewählten Namen in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Selects the first service whose name begins with a text</source>
        <translation>Wählt den ersten Dienst, dessen Name mit einem Text beginnt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Plays the selected service&apos;s stream, with its picon</source>
        <translation>Spielt den Stream des gewählten Dienstes mit seinem Picon ab</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sets the receiver&apos;s FTP connection</source>
        <translation>Legt die FTP-Verbindung des Receivers fest</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Shows the splash screen; with Shift held, turns on admin mode</source>
        <translation>Zeigt den Startbildschirm; mit gedrückter Umschalttaste wird der Administratormodus eingeschaltet</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Closes Kivora</source>
        <translation>Schließt Kivora</translation>
    </message>
    <message>
        <source>Check streams</source>
        <translation>Streams prüfen</translation>
    </message>
    <message>
        <source>Probes every stream and picon URL of the list (also on the grid&apos;s right-click menu)</source>
        <translation>Prüft jede Stream- und Picon-URL der Liste (auch im Rechtsklickmenü der Tabelle)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Takes back the last change of the list</source>
        <translation>Nimmt die letzte Änderung der Liste zurück</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Makes the change taken back again</source>
        <translation>Führt die zurückgenommene Änderung erneut aus</translation>
    </message>
    <message>
        <source>Sort by name A-Z</source>
        <translation>Nach Name sortieren A-Z</translation>
    </message>
    <message>
        <source>Sorts the list by name, A to Z (numbers as numbers)</source>
        <translation>Sortiert die Liste nach Name, A bis Z (Zahlen als Zahlen)</translation>
    </message>
    <message>
        <source>Sort by name Z-A</source>
        <translation>Nach Name sortieren Z-A</translation>
    </message>
    <message>
        <source>Sorts the list by name, Z to A</source>
        <translation>Sortiert die Liste nach Name, Z bis A</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Duplikate finden</translation>
    </message>
    <message>
        <source>Selects the services whose name or stream URL an earlier service has</source>
        <translation>Wählt die Dienste, deren Name oder Stream-URL ein früherer Dienst hat</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Duplikate löschen</translation>
    </message>
    <message>
        <source>Deletes those services, keeping the first of each group</source>
        <translation>Löscht diese Dienste und behält den ersten jeder Gruppe</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Lateinische Namen</translation>
    </message>
    <message>
        <source>Writes the selected names in Latin letters, which every receiver shows</source>
        <translation>Schreibt die gewählten Namen in lateinischen Buchstaben, die jeder Receiver anzeigt</translation>
    </message>
    <message>
        <source>Find header entries</source>
        <translation>Überschrifteneinträge finden</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Shows only the services whose name, stream URL or group contains a text; Esc ends it</source>
        <translation>Zeigt nur die Dienste, deren Name, Stream-URL oder Gruppe einen Text enthält; Esc beendet es</translation>
    </message>
    <message>
        <source>Send to receiver</source>
        <translation>An den Receiver senden</translation>
    </message>
    <message>
        <source>Puts the list on the receiver over FTP as its QB.uiptv, backing up the list it held</source>
        <translation>Legt die Liste per FTP als QB.uiptv auf den Receiver und sichert die Liste, die er hatte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows this window</source>
        <translation>Zeigt dieses Fenster</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Puts the focus on the toolbar: Tab moves along it, Space presses a button</source>
        <translation>Setzt den Fokus auf die Werkzeugleiste: Tab bewegt sich darin, Leertaste drückt einen Knopf</translation>
    </message>
    <message>
        <source>Selects the services named by a word in a decoration, such as #### SPORTS ####; Delete removes them</source>
        <translation>Wählt die Dienste, deren Name ein Wort in einer Verzierung ist, etwa #### SPORTS ####; Entf löscht sie</translation>
    </message>
</context>
<context>
    <name>BackgroundQuery</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>Check streams</source>
        <translation>Streams prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>%1 von %2 geprüft</translation>
    </message>
    <message>
        <source>Delete dead streams</source>
        <translation>Tote Streams löschen</translation>
    </message>
    <message>
        <source>Streams checked : %1<byte value="xd"/>
Alive     : %2<byte value="xd"/>
Dead      : %3<byte value="xd"/>
Blocked   : %4<byte value="xd"/>
Unchecked : %5</source>
        <translation>Geprüfte Streams : %1<byte value="xd"/>
Erreichbar : %2<byte value="xd"/>
Tot        : %3<byte value="xd"/>
Blockiert  : %4<byte value="xd"/>
Ungeprüft  : %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Delete the %1 whose stream is dead ?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die %1 mit totem Stream löschen?</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Any service to edit</source>
        <translation>Kein Dienst zum Bearbeiten</translation>
    </message>
    <message>
        <source>Any services to delete</source>
        <translation>Keine Dienste zum Löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete selected IPTV service ? </source>
        <translation>Den gewählten IPTV-Dienst wirklich löschen? </translation>
    </message>
    <message>
        <source>Are you sure to delete the %1 selected IPTV services ? </source>
        <translation>Die %1 gewählten IPTV-Dienste wirklich löschen? </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Großschreiben</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Service name </source>
        <translation>Dienstname </translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Service not found</source>
        <translation>Dienst nicht gefunden</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>IPTV Service</source>
        <translation>IPTV-Dienst</translation>
    </message>
    <message>
        <source>IPTV service name</source>
        <translation>Name des IPTV-Dienstes</translation>
    </message>
    <message>
        <source>IPTV service URL</source>
        <translation>URL des IPTV-Dienstes</translation>
    </message>
    <message>
        <source>IPTV picon URL</source>
        <translation>URL des IPTV-Picons</translation>
    </message>
    <message>
        <source>IPTV adult flag</source>
        <translation>IPTV-Erwachsenenkennzeichen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IPTV Service %1</source>
        <translation>IPTV-Dienst %1</translation>
    </message>
    <message>
        <source>Error in field #%1#</source>
        <translation>Fehler im Feld #%1#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>All changes will be loose, proceed anyway ? </source>
        <translation>Alle Änderungen gehen verloren, trotzdem fortfahren? </translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. Only %2 files can be opened.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Nur %2-Dateien können geöffnet werden.</translation>
    </message>
    <message>
        <source>Any services to save</source>
        <translation>Keine Dienste zum Speichern</translation>
    </message>
</context>
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>Warte, um %1 zu öffnen</translation>
    </message>
    <message>
        <source>KIVORA is already running</source>
        <translation>KIVORA läuft bereits</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Name or stream URL</source>
        <translation>Name oder Stream-URL</translation>
    </message>
</context>
<context>
    <name>GroupColumn</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Kivora - Keys and buttons</source>
        <translation>Kivora - Tasten und Knöpfe</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knopf</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was er tut</translation>
    </message>
    <message>
        <source>A file dropped on the window is opened as Open does. Shift- and Ctrl-click select several rows; dragging selected rows moves them.</source>
        <translation>Eine auf das Fenster gezogene Datei wird wie mit Öffnen geöffnet. Umschalt- und Strg-Klick wählen mehrere Zeilen; Ziehen gewählter Zeilen verschiebt sie.</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>Namen werden in lateinischen Buchstaben geschrieben</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Lateinische Namen</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>Suche nach Überschrifteneinträgen</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>Keine Überschrifteneinträge gefunden</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>Gefundene Überschrifteneinträge : %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Sorting by name</source>
        <translation>Sortieren nach Name</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sortierung Z-A</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sortierung A-Z</translation>
    </message>
    <message>
        <source>Looking for duplicates</source>
        <translation>Suche nach Duplikaten</translation>
    </message>
    <message>
        <source>No duplicate services found</source>
        <translation>Keine doppelten Dienste gefunden</translation>
    </message>
    <message>
        <source>Duplicate services found : %1</source>
        <translation>Gefundene doppelte Dienste : %1</translation>
    </message>
    <message>
        <source>Delete the %1 duplicate services ?</source>
        <translation>Die %1 doppelten Dienste löschen?</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Duplikate löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>ListDownload</name>
    <message>
        <source> Loading list from remote server .....</source>
        <translation> Liste wird vom entfernten Server geladen .....</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list; it was not loaded.</source>
        <translation>Die Liste auf dem Receiver ist zu groß für eine Dienstliste; sie wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The list received from the receiver was incomplete; it was not loaded and the earlier copy was kept.</source>
        <translation>Die vom Receiver empfangene Liste war unvollständig; sie wurde nicht geladen, und die frühere Kopie blieb erhalten.</translation>
    </message>
    <message>
        <source>FTP Error !</source>
        <translation>FTP-Fehler!</translation>
    </message>
</context>
<context>
    <name>ListHistory</name>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>Es gibt keine Dienste zum Senden.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>%1 an den Receiver unter %2 senden?</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> Liste wird an den entfernten Server gesendet .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 wurde an den Receiver gesendet.
Seine vorherige Liste ist in %2 gesichert</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 wurde an den Receiver gesendet.
Er hatte vorher keine Liste: Es gab nichts zu sichern.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>Der Receiver hat die Größe der gespeicherten Datei nicht gemeldet: Seine Liste blieb unverändert.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>Der Receiver hat %1 der %2 gesendeten Bytes gespeichert: Seine Liste blieb unverändert.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>Die Liste auf dem Receiver ist zu groß für eine Dienstliste: Sie konnte nicht gesichert werden, und nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>Die Liste des Receivers konnte nicht in %1 gesichert werden: Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>Der Receiver hat nicht innerhalb von %1 geantwortet: Das Senden wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>PlayCommand</name>
    <message>
        <source>VLC is not installed: preview not avaiable </source>
        <translation>VLC ist nicht installiert: Vorschau nicht verfügbar </translation>
    </message>
</context>
<context>
    <name>ReceiverTransfer</name>
    <message>
        <source>Error #%1</source>
        <translation>Fehler #%1</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>„%1“ (%2, im Rechtsklickmenü der Liste) schreibt die gewählten Namen in lateinischen Buchstaben.</translation>
    </message>
</context>
<context>
    <name>ShownCount</name>
    <message numerus="yes">
        <source>%n service(s)</source>
        <translation>
            <numerusform>%n Dienst</numerusform>
            <numerusform>%n Dienste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n Link</numerusform>
            <numerusform>%n Links</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>Keine Datei geöffnet</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [Administratormodus]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>Der Einstellungsspeicher %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TForm_VLC</name>
    <message>
        <source> (10 sec Preview)</source>
        <translation> (10 s Vorschau)</translation>
    </message>
    <message>
        <source>Error occours : please retry</source>
        <translation>Ein Fehler ist aufgetreten: bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Press any key, to leave full screen mode</source>
        <translation>Drücken Sie eine beliebige Taste, um den Vollbildmodus zu verlassen</translation>
    </message>
</context>
<context>
    <name>TForm_option</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Passive    </source>
        <translation>Passiv    </translation>
    </message>
    <message>
        <source>Kept only until Kivora closes</source>
        <translation>Nur bis Kivora schließt</translation>
    </message>
    <message>
        <source>No credential store is available: the password is kept only until Kivora closes.</source>
        <translation>Kein Anmeldedatenspeicher verfügbar: Das Passwort wird nur bis zum Schließen von Kivora behalten.</translation>
    </message>
    <message>
        <source>Kivora - Options</source>
        <translation>Kivora - Optionen</translation>
    </message>
    <message>
        <source>The settings store %1 can not be written</source>
        <translation>Der Einstellungsspeicher %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>(not open)</source>
        <translation>(nicht geöffnet)</translation>
    </message>
    <message>
        <source>The password can not be remembered: no credential store is available. Kivora keeps it until it closes.</source>
        <translation>Das Passwort kann nicht gespeichert werden: Kein Anmeldedatenspeicher ist verfügbar. Kivora behält es bis zum Schließen.</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
</TS>
