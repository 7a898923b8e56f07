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
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Opens one of the last ten files opened or synced</source>
        <translation>Öffnet eine der letzten zehn geöffneten oder synchronisierten Dateien</translation>
    </message>
    <message>
        <source>Groups pane</source>
        <translation>Gruppenbereich</translation>
    </message>
    <message>
        <source>Shows or hides the Groups pane: counts, ticks and a click to show one group (also on the grid header&apos;s menu)</source>
        <translation>Zeigt oder verbirgt den Gruppenbereich: Zahlen, Haken und ein Klick, um eine Gruppe zu zeigen (auch im Menü des Tabellenkopfs)</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Gruppe setzen</translation>
    </message>
    <message>
        <source>Puts the selected services in a group, new or existing (the box completes the names)</source>
        <translation>Legt die gewählten Dienste in eine neue oder bestehende Gruppe (das Feld ergänzt die Namen)</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Nach Gruppe sortieren</translation>
    </message>
    <message>
        <source>Sorts the list by group, then by name; the services without a group last</source>
        <translation>Sortiert die Liste nach Gruppe, dann nach Name; die Dienste ohne Gruppe zuletzt</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Angehakte Gruppen behalten</translation>
    </message>
    <message>
        <source>Deletes the services of the groups not ticked in the Groups pane</source>
        <translation>Löscht die Dienste der Gruppen, die im Gruppenbereich nicht angehakt sind</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Renames the group chosen in the Groups pane (F2 there); a name that exists merges the two</source>
        <translation>Benennt die im Gruppenbereich gewählte Gruppe um (dort F2); ein vorhandener Name führt beide zusammen</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>Gruppe nach oben</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services before the group above it (dragging in the pane does too)</source>
        <translation>Verschiebt die Dienste der gewählten Gruppe vor die Gruppe darüber (Ziehen im Bereich ebenso)</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>Gruppe nach unten</translation>
    </message>
    <message>
        <source>Moves the chosen group&apos;s services after the group below it</source>
        <translation>Verschiebt die Dienste der gewählten Gruppe hinter die Gruppe darunter</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>Replaces the list with one read from an http or https URL, such as a provider&apos;s playlist link</source>
        <translation>Ersetzt die Liste durch eine von einer http- oder https-URL gelesene, etwa den Wiedergabelisten-Link eines Anbieters</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>URL synchronisieren</translation>
    </message>
    <message>
        <source>Merges a list read from an http or https URL into the list, as Syncronize merges a file</source>
        <translation>Führt eine von einer http- oder https-URL gelesene Liste in die Liste zusammen, wie Synchronisieren eine Datei</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is not a regular file: only a file is replaced.</source>
        <translation>Das ist keine reguläre Datei: Nur eine Datei wird ersetzt.</translation>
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
    <name>CfgFile</name>
    <message>
        <source>Service(s)  saved: %1</source>
        <translation>Dienst(e) gespeichert: %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Service(s) not saved: %1</source>
        <translation><byte value="xd"/>
Nicht gespeicherte Dienst(e): %1</translation>
    </message>
    <message>
        <source>.cfg file</source>
        <translation>.cfg-Datei</translation>
    </message>
    <message>
        <source>The encoding of this file cannot hold some characters of %1 service(s): they were written as &quot;?&quot;.</source>
        <translation>Die Kodierung dieser Datei kann einige Zeichen von %1 Dienst(en) nicht aufnehmen: Sie wurden als „?“ geschrieben.</translation>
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
    <name>CheckDelegate</name>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Picon</translation>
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
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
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
    <name>FileWork</name>
    <message>
        <source>Reading &quot;%1&quot;</source>
        <translation>„%1“ wird gelesen</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;</source>
        <translation>„%1“ wird gespeichert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1
%2 of %3</source>
        <translation>%1
%2 von %3</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
Cancelling…</source>
        <translation>%1
Wird abgebrochen…</translation>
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
    <name>FtpRequest</name>
    <message>
        <source>The FTP host is empty: enter the receiver&apos;s address in Options.</source>
        <translation>Der FTP-Host ist leer: Geben Sie die Adresse des Receivers in den Optionen ein.</translation>
    </message>
    <message>
        <source>The FTP host &quot;%1&quot; is not a host name or an address: correct it in Options.</source>
        <translation>Der FTP-Host „%1“ ist kein Hostname und keine Adresse: Korrigieren Sie ihn in den Optionen.</translation>
    </message>
    <message>
        <source>The FTP port &quot;%1&quot; is not a whole number from 1 to 65535: correct it in Options.</source>
        <translation>Der FTP-Port „%1“ ist keine ganze Zahl von 1 bis 65535: Korrigieren Sie ihn in den Optionen.</translation>
    </message>
    <message>
        <source>The FTP user name or password holds a line break or another control character: correct it in Options.</source>
        <translation>Der FTP-Benutzername oder das Passwort enthält einen Zeilenumbruch oder ein anderes Steuerzeichen: Korrigieren Sie es in den Optionen.</translation>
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
    <name>GroupCommands</name>
    <message>
        <source>Tick the groups to keep in the Groups pane (Ctrl+G)</source>
        <translation>Haken Sie die zu behaltenden Gruppen im Gruppenbereich an (Strg+G)</translation>
    </message>
    <message>
        <source>Finding the services of the other groups</source>
        <translation>Suche nach den Diensten der anderen Gruppen</translation>
    </message>
    <message>
        <source>Every service is in a ticked group</source>
        <translation>Jeder Dienst ist in einer angehakten Gruppe</translation>
    </message>
    <message>
        <source>Delete the %1 services outside the ticked groups ?</source>
        <translation>Die %1 Dienste außerhalb der angehakten Gruppen löschen?</translation>
    </message>
    <message>
        <source>Keep ticked groups</source>
        <translation>Angehakte Gruppen behalten</translation>
    </message>
    <message>
        <source>Renaming the group</source>
        <translation>Gruppe wird umbenannt</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Moving the group</source>
        <translation>Gruppe wird verschoben</translation>
    </message>
    <message>
        <source>Move group</source>
        <translation>Gruppe verschieben</translation>
    </message>
    <message>
        <source>Finding the groups</source>
        <translation>Suche nach den Gruppen</translation>
    </message>
    <message>
        <source>Group of the %1 selected services </source>
        <translation>Gruppe der %1 gewählten Dienste </translation>
    </message>
    <message>
        <source>Setting the group</source>
        <translation>Gruppe wird gesetzt</translation>
    </message>
    <message>
        <source>Set group</source>
        <translation>Gruppe setzen</translation>
    </message>
    <message>
        <source>Sorting by group</source>
        <translation>Sortieren nach Gruppe</translation>
    </message>
    <message>
        <source>Sort by group</source>
        <translation>Nach Gruppe sortieren</translation>
    </message>
</context>
<context>
    <name>GroupRewrite</name>
    <message>
        <source>A group name can not hold a double quote</source>
        <translation>Ein Gruppenname darf kein doppeltes Anführungszeichen enthalten</translation>
    </message>
    <message>
        <source>A group name can not hold a line break or a tab</source>
        <translation>Ein Gruppenname darf keinen Zeilenumbruch und keinen Tabulator enthalten</translation>
    </message>
</context>
<context>
    <name>GroupsModel</name>
    <message>
        <source>(no group)</source>
        <translation>(keine Gruppe)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
</context>
<context>
    <name>GroupsPane</name>
    <message>
        <source>fits the %1</source>
        <translation>passt auf den %1</translation>
    </message>
    <message>
        <source>%1 over the %2</source>
        <translation>%1 über dem %2</translation>
    </message>
    <message>
        <source>Search groups</source>
        <translation>Gruppen suchen</translation>
    </message>
    <message>
        <source>%1 ticked: %2, %3</source>
        <translation>%1 angehakt: %2, %3</translation>
    </message>
</context>
<context>
    <name>ImportFrame</name>
    <message>
        <source>Service added   : %1<byte value="xd"/>
Service updated : %2</source>
        <translation>Dienste hinzugefügt   : %1<byte value="xd"/>
Dienste aktualisiert : %2</translation>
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
    <name>LineExport</name>
    <message>
        <source>name</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>stream URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>%1 in the %2</source>
        <translation>%1 in der Angabe „%2“</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>ein Zeilenumbruch</translation>
    </message>
    <message>
        <source>a lone surrogate</source>
        <translation>ein einzelnes Surrogat</translation>
    </message>
    <message>
        <source>a blank or control character at an end of the %1</source>
        <translation>ein Leer- oder Steuerzeichen an einem Ende der Angabe „%1“</translation>
    </message>
    <message>
        <source><byte value="xd"/>
No. %1: &quot;%2&quot;</source>
        <translation><byte value="xd"/>
Nr. %1: „%2“</translation>
    </message>
    <message>
        <source><byte value="xd"/>
... and %1 more</source>
        <translation><byte value="xd"/>
... und %1 weitere</translation>
    </message>
    <message>
        <source>%1 service(s) not saved: a %2 cannot give them back as they are.</source>
        <translation>%1 Dienst(e) nicht gespeichert: Eine %2 kann sie nicht so wiedergeben, wie sie sind.</translation>
    </message>
    <message>
        <source>attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>picon URL</source>
        <translation>Picon-URL</translation>
    </message>
</context>
<context>
    <name>LineImport</name>
    <message>
        <source>Error in format: import stopped</source>
        <translation>Fehler im Format: Import abgebrochen</translation>
    </message>
</context>
<context>
    <name>LineStream</name>
    <message>
        <source>No temporary file for checking the encoding: %1</source>
        <translation>Keine temporäre Datei zum Prüfen der Kodierung: %1</translation>
    </message>
    <message>
        <source>Cannot keep the text read ahead: %1</source>
        <translation>Der vorausgelesene Text kann nicht behalten werden: %1</translation>
    </message>
    <message>
        <source>Cannot read back the text read ahead: %1</source>
        <translation>Der vorausgelesene Text kann nicht zurückgelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>The check stopped early: %1 for %2 of the %3 hosts tried, a fault on this machine&apos;s side, not the hosts&apos;.</source>
        <translation>Die Prüfung wurde vorzeitig beendet: %1 bei %2 der %3 versuchten Hosts, ein Fehler auf der Seite dieses Rechners, nicht der Hosts.</translation>
    </message>
</context>
<context>
    <name>LinkStatus</name>
    <message>
        <source>alive</source>
        <translation>erreichbar</translation>
    </message>
    <message>
        <source>dead</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>ungeprüft</translation>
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
    <name>ListDocument</name>
    <message>
        <source>Not enough memory to write it.</source>
        <translation>Nicht genug Speicher, um sie zu schreiben.</translation>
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
    <name>ListFormat</name>
    <message>
        <source>Quobe Velta format</source>
        <translation>Quobe-Velta-Format</translation>
    </message>
    <message>
        <source>.Uiptv (Quobe Velta)</source>
        <translation>.Uiptv (Quobe Velta)</translation>
    </message>
    <message>
        <source>Quobe Velta Kivora|*.uiptv</source>
        <translation>Quobe Velta Kivora|*.uiptv</translation>
    </message>
    <message>
        <source>M3u format</source>
        <translation>M3u-Format</translation>
    </message>
    <message>
        <source>Quobe TM210 format</source>
        <translation>Quobe-TM210-Format</translation>
    </message>
    <message>
        <source>.cfg (Quobe TM210)</source>
        <translation>.cfg (Quobe TM210)</translation>
    </message>
    <message>
        <source>Quobe TM210 Kivora|*.cfg</source>
        <translation>Quobe TM210 Kivora|*.cfg</translation>
    </message>
    <message>
        <source>Text format</source>
        <translation>Textformat</translation>
    </message>
    <message>
        <source>.cfg (Quobe TM260)</source>
        <translation>.cfg (Quobe TM260)</translation>
    </message>
    <message>
        <source>Quobe TM260 Kivora|*.cfg</source>
        <translation>Quobe TM260 Kivora|*.cfg</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U-Wiedergabeliste</translation>
    </message>
    <message>
        <source>M3U playlist|*.m3u;*.m3u8</source>
        <translation>M3U-Wiedergabeliste|*.m3u;*.m3u8</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>Textliste</translation>
    </message>
    <message>
        <source>Text list|*.txt</source>
        <translation>Textliste|*.txt</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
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
    <name>ListRead</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes, more than any list of its format holds.</source>
        <translation>Die Datei ist größer als %1 Bytes, mehr als jede Liste ihres Formats enthält.</translation>
    </message>
    <message>
        <source>The list would take more than %1 MiB of memory.</source>
        <translation>Die Liste würde mehr als %1 MiB Speicher belegen.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte at line %1: what follows it was not read.</source>
        <translation>Die Datei enthält in Zeile %1 ein NUL-Byte: Was danach folgt, wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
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
    <name>ListStatus</name>
    <message>
        <source>%1 services, %2 selected</source>
        <translation>%1 Dienste, %2 gewählt</translation>
    </message>
    <message>
        <source>, unsaved</source>
        <translation>, ungespeichert</translation>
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
    <name>M3uFile</name>
    <message>
        <source>an empty stream URL</source>
        <translation>eine leere Stream-URL</translation>
    </message>
    <message>
        <source>a double quote in the picon URL</source>
        <translation>ein doppeltes Anführungszeichen in der Picon-URL</translation>
    </message>
    <message>
        <source>attributes that would hide the name or the picon</source>
        <translation>Attribute, die den Namen oder das Picon verdecken würden</translation>
    </message>
    <message>
        <source>The M3u file holds no line at all: import abandoned</source>
        <translation>Die M3u-Datei enthält keine einzige Zeile: Import abgebrochen</translation>
    </message>
    <message>
        <source>The M3u file ends with an #EXTINF line without the URL line that must follow it: import abandoned, the services read before it are kept</source>
        <translation>Die M3u-Datei endet mit einer #EXTINF-Zeile ohne die URL-Zeile, die folgen muss: Import abgebrochen, die zuvor gelesenen Dienste bleiben erhalten</translation>
    </message>
    <message>
        <source>This is not a valid M3u file </source>
        <translation>Dies ist keine gültige M3u-Datei </translation>
    </message>
    <message>
        <source>playlist</source>
        <translation>Wiedergabeliste</translation>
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
    <name>ProbeVerdict</name>
    <message>
        <source>no data in time</source>
        <translation>keine Daten rechtzeitig</translation>
    </message>
    <message>
        <source>empty body</source>
        <translation>leerer Inhalt</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>name not found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>leere Antwort</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>fehlerhafte URL</translation>
    </message>
    <message>
        <source>redirected to a URL that is not checked</source>
        <translation>weitergeleitet an eine URL, die nicht geprüft wird</translation>
    </message>
    <message>
        <source>not an HTTP answer</source>
        <translation>keine HTTP-Antwort</translation>
    </message>
    <message>
        <source>header too large</source>
        <translation>Header zu groß</translation>
    </message>
    <message>
        <source>no scheme</source>
        <translation>kein Schema</translation>
    </message>
    <message>
        <source>redirect into the local network</source>
        <translation>Weiterleitung ins lokale Netz</translation>
    </message>
    <message>
        <source>host does not answer</source>
        <translation>Host antwortet nicht</translation>
    </message>
    <message>
        <source>host too slow</source>
        <translation>Host zu langsam</translation>
    </message>
    <message>
        <source>not reached in time</source>
        <translation>nicht rechtzeitig erreicht</translation>
    </message>
    <message>
        <source>local resource limit</source>
        <translation>lokale Ressourcengrenze</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>Netz nicht erreichbar</translation>
    </message>
    <message>
        <source>name lookup failed here</source>
        <translation>Namensauflösung hier fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ReadNotes</name>
    <message>
        <source>1 line belongs to no service and was passed over:</source>
        <translation>1 Zeile gehört zu keinem Dienst und wurde übergangen:</translation>
    </message>
    <message>
        <source>%1 lines belong to no service and were passed over</source>
        <translation>%1 Zeilen gehören zu keinem Dienst und wurden übergangen</translation>
    </message>
    <message>
        <source>; the first three:</source>
        <translation>; die ersten drei:</translation>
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
    <name>SaveLosses</name>
    <message>
        <source>characters of the name that the file cannot store</source>
        <translation>Zeichen des Namens, die die Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>the name cut to %1 characters</source>
        <translation>der Name auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>the stream URL cut to %1 characters</source>
        <translation>die Stream-URL auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>the picon URL cut to %1 characters</source>
        <translation>die Picon-URL auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>not saved: the file holds %1 services at most</source>
        <translation>nicht gespeichert: Die Datei fasst höchstens %1 Dienste</translation>
    </message>
    <message>
        <source>The file could not hold %1 service(s) as they are:</source>
        <translation>Die Datei konnte %1 Dienst(e) nicht so aufnehmen, wie sie sind:</translation>
    </message>
</context>
<context>
    <name>ServiceList</name>
    <message>
        <source>Group: %1</source>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>Picon</source>
        <translation>Picon</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Erw.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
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
    <name>TxtFile</name>
    <message>
        <source>a &quot;#&quot; in the stream URL</source>
        <translation>ein „#“ in der Stream-URL</translation>
    </message>
    <message>
        <source>a U+FEFF at the start of the stream URL, read back as a byte-order mark</source>
        <translation>ein U+FEFF am Anfang der Stream-URL, das beim Lesen als Byte-Order-Mark gälte</translation>
    </message>
    <message>
        <source>text list</source>
        <translation>Textliste</translation>
    </message>
</context>
<context>
    <name>UrlCommands</name>
    <message>
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>Sync URL</source>
        <translation>URL synchronisieren</translation>
    </message>
</context>
<context>
    <name>UrlDialog</name>
    <message>
        <source>http or https URL of the list:</source>
        <translation>http- oder https-URL der Liste:</translation>
    </message>
    <message>
        <source>Type the password in place of &quot;…&quot;: no credential store kept it.</source>
        <translation>Geben Sie das Passwort an der Stelle von „…“ ein: Kein Anmeldedatenspeicher hat es behalten.</translation>
    </message>
</context>
<context>
    <name>VeltaFile</name>
    <message>
        <source>This is not a valid file </source>
        <translation>Dies ist keine gültige Datei </translation>
    </message>
    <message>
        <source>The %1 complete services were read.</source>
        <translation>Die %1 vollständigen Dienste wurden gelesen.</translation>
    </message>
    <message>
        <source>The 1 complete service was read.</source>
        <translation>Der 1 vollständige Dienst wurde gelesen.</translation>
    </message>
    <message>
        <source>No service was read.</source>
        <translation>Kein Dienst wurde gelesen.</translation>
    </message>
    <message>
        <source>The file is truncated: it announces %1 but holds only %2. %3</source>
        <translation>Die Datei ist abgeschnitten: Sie kündigt %1 an, enthält aber nur %2. %3</translation>
    </message>
    <message>
        <source>Some services where not saved (Max %1)</source>
        <translation>Einige Dienste wurden nicht gespeichert (max. %1)</translation>
    </message>
    <message>
        <source>You must put the saved file on a USB device<byte value="xd"/>
The USB device must be inserted during normal process</source>
        <translation>Sie müssen die gespeicherte Datei auf ein USB-Gerät legen<byte value="xd"/>
Das USB-Gerät muss im normalen Betrieb eingesteckt werden</translation>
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
