<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>Warte, um %1 zu öffnen</translation>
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
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>„%1“ (%2, im Rechtsklickmenü der Liste) schreibt die gewählten Namen in lateinischen Buchstaben.</translation>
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
</TS>
