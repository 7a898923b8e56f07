<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FileHandover</name>
    <message>
        <source>Waiting to open %1</source>
        <translation>En attente pour ouvrir %1</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Writing names in Latin letters</source>
        <translation>Écriture des noms en lettres latines</translation>
    </message>
    <message>
        <source>Latin names</source>
        <translation>Noms en lettres latines</translation>
    </message>
    <message>
        <source>Looking for header entries</source>
        <translation>Recherche des entrées d&apos;en-tête</translation>
    </message>
    <message>
        <source>No header entries found</source>
        <translation>Aucune entrée d&apos;en-tête trouvée</translation>
    </message>
    <message>
        <source>Header entries found : %1</source>
        <translation>Entrées d&apos;en-tête trouvées : %1</translation>
    </message>
</context>
<context>
    <name>ListSend</name>
    <message>
        <source>There are no services to send.</source>
        <translation>Il n&apos;y a aucun service à envoyer.</translation>
    </message>
    <message>
        <source>Send %1 to the receiver at %2 ?</source>
        <translation>Envoyer %1 au récepteur à l&apos;adresse %2 ?</translation>
    </message>
    <message>
        <source> Sending list to remote server .....</source>
        <translation> Envoi de la liste au serveur distant .....</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
Its earlier list is kept in %2</source>
        <translation>%1 envoyé au récepteur.
Sa liste précédente est conservée dans %2</translation>
    </message>
    <message>
        <source>%1 sent to the receiver.
It held no list before: there was nothing to back up.</source>
        <translation>%1 envoyé au récepteur.
Il n&apos;avait aucune liste auparavant : rien à sauvegarder.</translation>
    </message>
    <message>
        <source>The receiver did not tell the size of the file it stored: its list was left as it was.</source>
        <translation>Le récepteur n&apos;a pas indiqué la taille du fichier enregistré : sa liste est restée inchangée.</translation>
    </message>
    <message>
        <source>The receiver stored %1 bytes of the %2 sent: its list was left as it was.</source>
        <translation>Le récepteur a enregistré %1 octets sur les %2 envoyés : sa liste est restée inchangée.</translation>
    </message>
    <message>
        <source>The list on the receiver is too large to be a service list: it could not be backed up, and nothing was sent.</source>
        <translation>La liste du récepteur est trop grande pour être une liste de services : elle n&apos;a pas pu être sauvegardée, et rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The receiver&apos;s list could not be backed up in %1: nothing was sent.</source>
        <translation>La liste du récepteur n&apos;a pas pu être sauvegardée dans %1 : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The receiver did not answer within %1: the sending was stopped.</source>
        <translation>Le récepteur n&apos;a pas répondu dans un délai de %1 : l&apos;envoi a été arrêté.</translation>
    </message>
</context>
<context>
    <name>SaveLossBox</name>
    <message>
        <source>&quot;%1&quot; (%2, in the list&apos;s right-click menu) writes the selected names in Latin letters.</source>
        <translation>« %1 » (%2, dans le menu contextuel de la liste) écrit les noms sélectionnés en lettres latines.</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>No File Open</source>
        <translation>Aucun fichier ouvert</translation>
    </message>
    <message>
        <source> [Admin mode]</source>
        <translation> [Mode administrateur]</translation>
    </message>
    <message>
        <source>The settings store %1 can not be read</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu</translation>
    </message>
</context>
</TS>
